#pragma once

#include <functional>

class QObject;

// Whether assistive technology is at work: Qt's accessibility bridge is active, because a
// screen reader runs (or the bridge is kept on, as QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 does).
// Followed as the bridge reports it (QAccessible's activation observers).
//
// What the layer adds for the keyboard of a screen reader's user, and what a user without one
// would meet - texts that take the focus (the cells of a result grid), the main window's
// toolbar buttons as Tab stops, a caret in the help topic - exists only while it is, so that
// without assistive technology the keyboard moves as it always has. The texts told as they
// change (SpokenChanges.h) are only gathered while it is: nobody listens otherwise.
bool AssistiveTechnologyActive();

// Calls onChange(active) at once and then each time the state changes, for as long as context
// lives.
void FollowAssistiveTechnology(QObject* context, std::function<void(bool active)> onChange);

// Tests: assistive technology active for the life of the object, as the bridge would report it
// (the offscreen platform has no bridge); then the state before comes back.
class CAssistiveTechnologyOn {
public:
    CAssistiveTechnologyOn();
    ~CAssistiveTechnologyOn();
    CAssistiveTechnologyOn(const CAssistiveTechnologyOn&) = delete;
    CAssistiveTechnologyOn& operator=(const CAssistiveTechnologyOn&) = delete;

private:
    bool m_before;
};
