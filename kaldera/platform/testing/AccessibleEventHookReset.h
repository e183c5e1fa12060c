#pragma once

#include "AccessibleEvents.h"

#include <gtest/gtest.h>

// Removes the accessible event hook (AccessibleEvents.h) after every test of the program: a
// test that stopped early, at a failed assertion, would otherwise leave behind a hook that
// refers to its own variables, gone by then, for the next test's events. Called once, by the
// test program's main.
inline void RemoveAccessibleEventHookAfterEachTest() {
    class CHookRemover : public ::testing::EmptyTestEventListener {
        void OnTestEnd(const ::testing::TestInfo&) override { SetAccessibleEventHook({}); }
    };
    ::testing::UnitTest::GetInstance()->listeners().Append(new CHookRemover);
}
