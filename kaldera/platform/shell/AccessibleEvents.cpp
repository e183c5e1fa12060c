#include "AccessibleEvents.h"

#include <QAccessible>

#include <utility>

namespace {

std::function<void(QWidget*, int)>& EventHook() {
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

void SetAccessibleEventHook(std::function<void(QWidget*, int)> hook) {
    EventHook() = std::move(hook);
}
