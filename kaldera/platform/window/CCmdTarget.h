#pragma once

#include "MessageMap.h"

// Something that handles notifications, commands and messages through its message map:
// windows, dialogs and the application object.
class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // The class's map; classes with handlers override this (see MessageMap.h).
    virtual const MessageMap* GetMessageMap() const { return &s_messageMap; }

    // Calls the handler mapped to (code, id); false when no entry matches.
    bool DispatchNotify(unsigned code, int id);
    // Calls the handler mapped to message; false (and result 0) when no entry matches.
    bool DispatchMessage(unsigned message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    static const MessageMap s_messageMap;
};

// A number for a message known by name, the same for every call with the same name (starting
// at 0xC000 as on the old system).
unsigned RegisterWindowMessage(const char* name);
