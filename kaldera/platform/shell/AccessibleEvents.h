#pragma once

#include <functional>

class QAccessibleEvent;
class QWidget;

// Sends an accessibility event of the layer's own (to the bridge, and to the tests' hook).
void SendAccessibleEvent(QWidget* widget, QAccessibleEvent& event);
// Whether an event sent now reaches anyone: assistive technology is active, or a test's hook
// is set. Where making an event costs (on the path of every text the program sets), it is
// made only then.
bool AccessibleEventsHeard();
// Tests: sees every event AnnounceTextChange, SetIndicatorState, SetClientObjectTexts and
// FocusClientElement send (the QAccessible::Event number), also where no accessibility bridge
// would pass it on. An empty hook removes it.
void SetAccessibleEventHook(std::function<void(QWidget* widget, int event)> hook);
