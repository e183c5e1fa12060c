/*
 * Joins the back end, the desktop, the status line and an optional message box into one screen and
 * one event loop. Run redraws, waits for an event and passes it to HandleEvent, which offers keys
 * to the status line before the desktop and sends mouse events on by position. MessageBox runs a
 * nested loop on the same back end, with m_modal set so that Layout and Draw include the box. Both
 * loops end through m_quit, so a box left with Quit stops Run as well.
 */
#include "textwin/TApplication.h"

namespace textwin {

TApplication::TApplication(TBackend& backend) : m_backend(backend) {}

void TApplication::Init() {
    m_screenSize = m_backend.ScreenSize();
    // InitStatusLine is virtual, so this cannot move into the constructor, where an override in a
    // derived class would not be reached.
    m_statusLine = InitStatusLine({0, m_screenSize.y - 1, m_screenSize.x, m_screenSize.y});
    Layout(m_screenSize);
}

std::unique_ptr<TStatusLine> TApplication::InitStatusLine(const TRect& bounds) {
    return std::make_unique<TStatusLine>(
        bounds, std::vector<TStatusItem>{{"~Alt-X~ Exit", TKey::AltX, TCommand::Quit}});
}

TRect TApplication::DesktopBounds() const {
    // An 80 by 25 screen gives rows 1 to 23, as the lower edge is exclusive; the max keeps the
    // height at 0, not negative, on a one-row screen.
    return {0, 1, m_screenSize.x, std::max(1, m_screenSize.y - 1)};
}

void TApplication::Layout(TPoint screenSize) {
    m_screenSize = screenSize;
    if (m_statusLine)
        m_statusLine->SetBounds({0, screenSize.y - 1, screenSize.x, screenSize.y});
    m_desktop.SetSize(DesktopBounds().Size());
    if (m_modal)
        m_modal->Layout(DesktopBounds());
}

void TApplication::Draw(TCellGrid& grid) const {
    grid.Resize(m_screenSize);
    TCanvas screen(grid, {0, 0}, TRect({0, 0}, m_screenSize));
    screen.Fill({0, 0, m_screenSize.x, 1}, U' ', TColorRole::MenuBar);
    TCanvas desktop = screen.Sub(DesktopBounds());
    m_desktop.Draw(desktop);
    if (m_statusLine)
        m_statusLine->Draw(screen);
    // The box is drawn last to lie over the desktop and the bars, and on the whole-screen canvas
    // because its bounds are screen coordinates.
    if (m_modal)
        m_modal->Draw(screen);
}

void TApplication::Redraw() {
    Draw(m_screen);
    m_backend.Show(m_screen);
}

void TApplication::Run() {
    while (!m_quit) {
        Redraw();
        const std::optional<TEvent> event = m_backend.WaitEvent();
        if (!event) {
            m_quit = true;
            break;
        }
        HandleEvent(*event);
    }
}

void TApplication::HandleCommand(TCommand command) {
    if (command == TCommand::Quit)
        m_quit = true;
    else
        m_desktop.HandleCommand(command);
}

void TApplication::HandleMouse(const TMouseEvent& mouse) {
    // The desktop counts from its own corner, so its offset is subtracted before a position is
    // passed on: screen row 1 becomes desktop row 0.
    const TRect desktop = DesktopBounds();
    if (mouse.action == TMouseAction::Press && m_statusLine &&
        m_statusLine->Bounds().Contains(mouse.where)) {
        HandleCommand(m_statusLine->CommandAt(mouse.where.x));
        return;
    }
    // Drags and releases go to the desktop wherever they are, so a window being moved
    // follows the mouse over the bars too.
    if (desktop.Contains(mouse.where) || mouse.action == TMouseAction::Drag ||
        mouse.action == TMouseAction::Release)
        m_desktop.HandleMouse(mouse.action, mouse.where - desktop.a);
}

void TApplication::HandleEvent(const TEvent& event) {
    switch (event.type) {
    case TEvent::Type::Key: {
        // A key bound in the status line is taken here and does not reach the focused window.
        const TCommand command =
            m_statusLine ? m_statusLine->CommandForKey(event.key) : TCommand::None;
        if (command != TCommand::None)
            HandleCommand(command);
        else
            m_desktop.HandleKey(event.key);
        break;
    }
    case TEvent::Type::Mouse:
        HandleMouse(event.mouse);
        break;
    case TEvent::Type::Resize:
        Layout(event.size);
        break;
    case TEvent::Type::Terminate:
        m_signal = event.signal;
        m_quit = true;
        break;
    }
}

TCommand TApplication::MessageBox(std::string text, TMessageBox::TKind kind) {
    TMessageBox box(std::move(text), kind);
    box.Layout(DesktopBounds());
    m_modal = &box;
    TCommand result = TCommand::None;
    while (result == TCommand::None) {
        Redraw();
        const std::optional<TEvent> event = m_backend.WaitEvent();
        if (!event) {
            result = TCommand::Quit;
            m_quit = true;
            break;
        }
        switch (event->type) {
        case TEvent::Type::Key:
            result = box.HandleKey(event->key);
            break;
        case TEvent::Type::Mouse:
            result = box.HandleMouse(event->mouse.action, event->mouse.where);
            break;
        case TEvent::Type::Resize:
            // Layout centres the box again through m_modal; the result stays None, so the loop
            // goes on.
            Layout(event->size);
            break;
        case TEvent::Type::Terminate:
            m_signal = event->signal;
            result = TCommand::Quit;
            break;
        }
    }
    if (result == TCommand::Quit)
        m_quit = true;
    // The box is a local object, so the pointer must be cleared before returning, or the next Draw
    // or Layout would use a destroyed box.
    m_modal = nullptr;
    return result;
}

} // namespace textwin
