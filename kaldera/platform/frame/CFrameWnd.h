#pragma once

#include "CWnd.h"

#include <cstdint>
#include <string_view>

class CStatusBar;
class CToolBar;

// The main frame: a top-level window with a menu bar, optional toolbar and status bar over an
// empty client area. LoadFrame(resource) takes the menu template, the accelerator table,
// the icon and the title (the part of string resource before the first '\n') of that id.
//
// Commands of the menu, the accelerators and the toolbar go to OnCommand: the frame's message
// map first, then the application's (CWinApp). Closing the window ends the program's event
// loop. Like the old class library, the frame deletes itself once its window is gone
// (PostNcDestroy), so it is created with new and never deleted by its creator.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    bool LoadFrame(int resourceId, std::uint32_t style = WS_OVERLAPPEDWINDOW,
                   CWnd* parent = nullptr);
    // Called while LoadFrame creates the window, before it is shown; -1 fails LoadFrame.
    virtual int OnCreate();

    bool OnCommand(unsigned code, int id) override;
    void PostNcDestroy() override;

    // The message pane of the status bar (if there is one).
    void SetMessageText(std::string_view text);
    // The message pane's idle text again (the context-help prompt in that mode), after a
    // message the program showed there.
    void ShowIdlePrompt();
    // Context-help mode (toolbar button ID_CONTEXT_HELP): the help cursor shows, and the next
    // menu item or toolbar button chosen opens help for its command instead of running it;
    // Escape or a click elsewhere leaves the mode.
    void EnterContextHelpMode();
    bool InContextHelpMode() const { return m_contextHelp; }
    // The help context of a command in context-help mode; the program may map its commands to
    // their topics (the help viewer shows the index for contexts it has no topic for).
    virtual unsigned long GetCommandHelpContext(int id) const;

private:
    friend class CToolBar;
    friend class CStatusBar;
    friend class CFrameWidget;
    void ShowPrompt(int commandId);
    void LeaveContextHelpMode();

    CStatusBar* m_statusBar = nullptr;
    bool m_contextHelp = false;
};

// Closes the program's event loop with exitCode once control returns to it.
void PostQuitMessage(int exitCode);
