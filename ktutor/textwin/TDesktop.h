#pragma once

#include "textwin/TCommand.h"
#include "textwin/TWindow.h"

#include <memory>
#include <vector>

namespace textwin {

// The area between the menu bar and the status line: a shaded background and the windows on
// it, the last one on top and focused. Coordinates start at its own top-left corner.
class TDesktop {
public:
    TPoint Size() const { return m_size; }
    TRect Extent() const { return {{0, 0}, m_size}; }
    // Changes the size and re-lays the windows.
    void SetSize(TPoint size);

    TWindow* Insert(std::unique_ptr<TWindow> window);
    TWindow* Current() const { return m_windows.empty() ? nullptr : m_windows.back().get(); }
    std::size_t WindowCount() const { return m_windows.size(); }
    void Close(TWindow* window);

    void Draw(TCanvas& canvas) const;
    bool HandleKey(const TKeyEvent& key);
    bool HandleCommand(TCommand command);
    // `where` in desktop coordinates.
    void HandleMouse(TMouseAction action, TPoint where);

private:
    TPoint m_size;
    std::vector<std::unique_ptr<TWindow>> m_windows;
    TWindow* m_captured = nullptr;
};

} // namespace textwin
