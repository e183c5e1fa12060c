#pragma once

#include "AccessibleEvents.h"
#include "SpokenChanges.h"

#include <QAccessible>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

// What the announcer (SpokenChanges.h) tells a screen reader while this lives, one message
// each time it is told. It holds the accessible event hook, and removes it as it goes.
class CAnnouncementLog {
public:
    CAnnouncementLog() {
        SetAccessibleEventHook([this](QWidget* widget, int event) {
            if (widget == Announcer() && event == QAccessible::ObjectShow) {
                m_messages.push_back(QAccessible::queryAccessibleInterface(widget)
                                         ->text(QAccessible::Name)
                                         .toStdString());
            }
        });
    }
    ~CAnnouncementLog() { SetAccessibleEventHook({}); }
    CAnnouncementLog(const CAnnouncementLog&) = delete;
    CAnnouncementLog& operator=(const CAnnouncementLog&) = delete;

    const std::vector<std::string>& Messages() const { return m_messages; }
    // The messages told since the last Take.
    std::vector<std::string> Take() { return std::exchange(m_messages, {}); }

private:
    std::vector<std::string> m_messages;
};
