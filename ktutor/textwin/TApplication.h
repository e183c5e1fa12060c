#pragma once

#include "textwin/TBackend.h"
#include "textwin/TDesktop.h"
#include "textwin/TMessageBox.h"
#include "textwin/TStatusLine.h"

#include <memory>
#include <string>

namespace textwin {

// The text-mode application: an empty menu bar on the top row, the desktop in between and
// the status line on the bottom row, and the event loop that runs until the quit command.
class TApplication {
public:
    explicit TApplication(TBackend& backend);
    virtual ~TApplication() = default;

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Lays out the screen and builds the status line; call once before anything else.
    void Init();

    TDesktop& Desktop() { return m_desktop; }
    const TStatusLine* StatusLine() const { return m_statusLine.get(); }
    // The desktop's rectangle on the screen.
    TRect DesktopBounds() const;
    TPoint ScreenSize() const { return m_screenSize; }

    // Runs the event loop until the quit command, a terminating signal or the end of input.
    void Run();
    void HandleEvent(const TEvent& event);
    bool QuitRequested() const { return m_quit; }
    // The signal that ended the loop, or 0.
    int TerminatingSignal() const { return m_signal; }

    // Shows a modal message box until it is answered; returns its command (Quit when Alt-X
    // or a signal ended it).
    TCommand MessageBox(std::string text, TMessageBox::TKind kind);

    void Draw(TCellGrid& grid) const;
    // Draws the screen and shows it.
    void Redraw();
    const TCellGrid& Screen() const { return m_screen; }

protected:
    // Builds the status line for `bounds`, the bottom row of the screen.
    virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds);

private:
    void Layout(TPoint screenSize);
    void HandleCommand(TCommand command);
    void HandleMouse(const TMouseEvent& mouse);

    TBackend& m_backend;
    TPoint m_screenSize;
    TDesktop m_desktop;
    std::unique_ptr<TStatusLine> m_statusLine;
    TMessageBox* m_modal = nullptr;
    TCellGrid m_screen;
    bool m_quit = false;
    int m_signal = 0;
};

} // namespace textwin
