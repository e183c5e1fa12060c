/*
 * Adds a listener to GoogleTest that restores the default settings as each test starts, before its
 * fixture is built.
 */
#include "RunSettingsReset.h"

#include "RunSettings.h"

#include <gtest/gtest.h>

namespace {

class CRunSettingsResetter : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetRunSettings(); }
};

} // namespace

// GoogleTest's listener list takes ownership of the new object.
bool ResetRunSettingsBeforeEachTest() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CRunSettingsResetter);
    return true;
}
