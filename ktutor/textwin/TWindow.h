#pragma once

#include "textwin/TScrollBar.h"
#include "textwin/TView.h"

#include <memory>
#include <string>
#include <vector>

namespace textwin {

// A framed window on the desktop: title centred on the top edge, close icon at the top left,
// zoom icon at the top right, resize corner at the bottom right. Moved by dragging the top
// edge, resized by dragging the corner, zoomed between filling the desktop and its previous
// bounds. Its bounds are in desktop coordinates; its views' bounds are relative to it.
class TWindow {
public:
    static constexpr TPoint kMinimumSize{16, 6};

    enum class TMouseResult { Ignored, Used, Captured, CloseRequested };

    TWindow(const TRect& bounds, std::string title, int number);
    virtual ~TWindow() = default;

    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    const TRect& Bounds() const { return m_bounds; }
    const std::string& Title() const { return m_title; }
    int Number() const { return m_number; }

    // Places the window and lays out its views again.
    void Locate(const TRect& bounds);
    // Toggles between filling `desktopExtent` and the bounds it had before.
    void Zoom(const TRect& desktopExtent);
    bool IsZoomed(const TRect& desktopExtent) const { return m_bounds == desktopExtent; }
    // Follows a change of the desktop's size: a zoomed window fills the new desktop, any other
    // is kept on it.
    void DesktopResized(const TRect& oldExtent, const TRect& newExtent);

    template <class TViewType> TViewType* Insert(std::unique_ptr<TViewType> view) {
        TViewType* raw = view.get();
        raw->OwnerResized(m_bounds.Size());
        m_views.push_back(std::move(view));
        return raw;
    }
    // A scroll bar in its standard place on the frame.
    TScrollBar* StandardScrollBar(TScrollBar::TOrientation orientation);
    // The window's inside: its extent less one cell on every side, relative to the window.
    TRect Interior() const { return {1, 1, m_bounds.Width() - 1, m_bounds.Height() - 1}; }

    // `canvas` is the desktop's.
    void Draw(TCanvas& desktopCanvas, const TRect& desktopExtent) const;
    bool HandleKey(const TKeyEvent& key);
    // `where` in desktop coordinates.
    TMouseResult HandleMouse(TMouseAction action, TPoint where, const TRect& desktopExtent);

private:
    enum class TDrag { None, Move, Resize, View };

    void DrawFrame(TCanvas& canvas, bool zoomed) const;
    TView* ViewAt(TPoint local) const;

    TRect m_bounds;
    std::string m_title;
    int m_number;
    TRect m_zoomRect;
    std::vector<std::unique_ptr<TView>> m_views;

    TDrag m_drag = TDrag::None;
    TPoint m_dragOffset;
    TView* m_capturedView = nullptr;
};

} // namespace textwin
