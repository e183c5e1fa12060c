/*
 * Keeps the windows in a vector ordered from bottom to top, where the last one is current and
 * receives keys and commands. Drawing goes forward through it and mouse hits are searched
 * backward, so the window seen on top gets the click. A window that answers a mouse event with
 * Captured gets the following drags until the release.
 */
#include "textwin/TDesktop.h"

#include <algorithm>

namespace textwin {

void TDesktop::SetSize(TPoint size) {
    // The old extent must be read before m_size changes, because windows are given both.
    const TRect oldExtent = Extent();
    m_size = {std::max(size.x, 0), std::max(size.y, 0)};
    for (auto& window : m_windows)
        window->DesktopResized(oldExtent, Extent());
}

TWindow* TDesktop::Insert(std::unique_ptr<TWindow> window) {
    m_windows.push_back(std::move(window));
    return m_windows.back().get();
}

void TDesktop::Close(TWindow* window) {
    // Without this a later drag would go to a destroyed window.
    if (m_captured == window)
        m_captured = nullptr;
    std::erase_if(m_windows, [window](const auto& w) { return w.get() == window; });
}

void TDesktop::Draw(TCanvas& canvas) const {
    canvas.Fill(Extent(), U'\u2591', TColorRole::Desktop);
    for (const auto& window : m_windows)
        window->Draw(canvas, Extent());
}

bool TDesktop::HandleKey(const TKeyEvent& key) {
    TWindow* current = Current();
    return current && current->HandleKey(key);
}

bool TDesktop::HandleCommand(TCommand command) {
    TWindow* current = Current();
    if (!current)
        return false;
    switch (command) {
    case TCommand::Zoom:
        current->Zoom(Extent());
        return true;
    case TCommand::Close:
        Close(current);
        return true;
    default:
        return false;
    }
}

void TDesktop::HandleMouse(TMouseAction action, TPoint where) {
    if (m_captured && (action == TMouseAction::Drag || action == TMouseAction::Release)) {
        TWindow* window = m_captured;
        // The capture ends before the call, and the window still receives the release through the
        // local pointer.
        if (action == TMouseAction::Release)
            m_captured = nullptr;
        window->HandleMouse(action, where, Extent());
        return;
    }
    if (action == TMouseAction::Drag || action == TMouseAction::Release)
        return;
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
        TWindow* window = it->get();
        if (!window->Bounds().Contains(where))
            continue;
        if (action == TMouseAction::Press && window != Current()) {
            // A click brings the window to the top.
            auto owned = std::move(*it);
            // The base of the next reverse iterator points at the same element as `it`: for the
            // last window it is end() - 1. The move leaves `it` unusable, but `window` stays valid
            // since only its owner moves.
            m_windows.erase(std::next(it).base());
            m_windows.push_back(std::move(owned));
        }
        switch (window->HandleMouse(action, where, Extent())) {
        case TWindow::TMouseResult::Captured:
            m_captured = window;
            break;
        case TWindow::TMouseResult::CloseRequested:
            Close(window);
            break;
        default:
            break;
        }
        // Only the topmost window under the mouse is asked; going on would also use an iterator
        // that the changes above may have invalidated.
        return;
    }
}

} // namespace textwin
