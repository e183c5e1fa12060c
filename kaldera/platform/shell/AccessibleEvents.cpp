/*
 * Routes the layer's own accessibility events through one optional process-wide hook and then on
 * to Qt; a set hook also counts as a listener.
 */
#include "AccessibleEvents.h"

#include "AssistiveTechnology.h"

#include <QAccessible>

#include <utility>

namespace {

std::function<void(QWidget*, int)>& EventHook() {
    // A function-local static is constructed at first use, whichever caller comes first.
    static std::function<void(QWidget*, int)> hook;
    return hook;
}

} // namespace

void SendAccessibleEvent(QWidget* widget, QAccessibleEvent& event) {
    if (EventHook()) {
        EventHook()(widget, event.type());
    }
    QAccessible::updateAccessibility(&event);
}

bool AccessibleEventsHeard() {
    return EventHook() || AssistiveTechnologyActive();
}

void SetAccessibleEventHook(std::function<void(QWidget*, int)> hook) {
    EventHook() = std::move(hook);
}
