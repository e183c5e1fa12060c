/*
 * Keeps a window's rectangle, paints its shadow, frame and views, and sorts mouse events between
 * the views and the frame. Changes of the bounds after construction go through Locate, which has
 * the views lay themselves out again. A press picks the drag mode in m_drag; later Drag events act
 * on that mode until Release resets it. The caller passes the desktop's extent in, since being
 * zoomed is not stored but means that the bounds equal that extent.
 */
#include "textwin/TWindow.h"

#include "textwin/TTextDecoder.h"

#include <algorithm>

namespace textwin {

TWindow::TWindow(const TRect& bounds, std::string title, int number)
    : m_bounds(bounds), m_title(std::move(title)), m_number(number), m_zoomRect(bounds) {}

void TWindow::Locate(const TRect& bounds) {
    m_bounds = bounds;
    for (auto& view : m_views)
        view->OwnerResized(m_bounds.Size());
}

void TWindow::Zoom(const TRect& desktopExtent) {
    if (m_bounds != desktopExtent) {
        // Saved just when leaving unzoomed bounds, so restoring does not overwrite it. A window
        // created at the desktop's size has that size saved as well, and zooming leaves it as it
        // is.
        m_zoomRect = m_bounds;
        Locate(desktopExtent);
    } else {
        Locate(m_zoomRect);
    }
}

namespace {

// The rectangle moved and shrunk as little as needed to lie within `extent`.
TRect KeptWithin(const TRect& r, const TRect& extent) {
    // The size comes first, as the limit for the position depends on it: on a desktop of columns 0
    // to 79 a window 20 wide at 70 moves to 60. The std::max calls keep the upper limit from
    // falling below the lower one, which std::clamp does not allow.
    const int w = std::clamp(r.Width(), 1, std::max(1, extent.Width()));
    const int h = std::clamp(r.Height(), 1, std::max(1, extent.Height()));
    const int x = std::clamp(r.a.x, extent.a.x, std::max(extent.a.x, extent.b.x - w));
    const int y = std::clamp(r.a.y, extent.a.y, std::max(extent.a.y, extent.b.y - h));
    return TRect::FromSize({x, y}, {w, h});
}

} // namespace

void TWindow::DesktopResized(const TRect& oldExtent, const TRect& newExtent) {
    m_zoomRect = KeptWithin(m_zoomRect, newExtent);
    // Compared with the old extent, since m_bounds still dates from before the change.
    if (IsZoomed(oldExtent))
        Locate(newExtent);
    else
        Locate(KeptWithin(m_bounds, newExtent));
}

TScrollBar* TWindow::StandardScrollBar(TScrollBar::TOrientation orientation) {
    return Insert(std::make_unique<TScrollBar>(orientation));
}

void TWindow::DrawFrame(TCanvas& canvas, bool zoomed) const {
    const int w = m_bounds.Width();
    const int h = m_bounds.Height();
    const bool dragging = m_drag == TDrag::Move || m_drag == TDrag::Resize;
    const TColorRole role = dragging ? TColorRole::WindowFrameDrag : TColorRole::WindowFrame;
    // Double lines for the active window, single ones while it is being moved or resized.
    const char32_t horizontal = dragging ? U'\u2500' : U'\u2550';
    const char32_t vertical = dragging ? U'\u2502' : U'\u2551';
    canvas.Fill({0, 0, w, h}, U' ', TColorRole::TerminalText);
    for (int x = 1; x < w - 1; ++x) {
        canvas.Put({x, 0}, horizontal, role);
        canvas.Put({x, h - 1}, horizontal, role);
    }
    for (int y = 1; y < h - 1; ++y) {
        canvas.Put({0, y}, vertical, role);
        canvas.Put({w - 1, y}, vertical, role);
    }
    canvas.Put({0, 0}, dragging ? U'\u250C' : U'\u2554', role);
    canvas.Put({w - 1, 0}, dragging ? U'\u2510' : U'\u2557', role);
    canvas.Put({0, h - 1}, dragging ? U'\u2514' : U'\u255A', role);
    canvas.Put({w - 1, h - 1}, dragging ? U'\u2518' : U'\u255D', role);

    // The title, cut to leave room for the icons, centred with a space on either side.
    std::u32string title;
    int length = 0;
    for (char32_t ch : Utf8ToCodePoints(m_title)) {
        // At w = 30 a title may take 20 cells, columns 5 to 24, just between the icons at 2 to 4
        // and 25 to 27. At 10 columns or fewer no title is drawn.
        if (length + CharWidth(ch) > w - 10)
            break;
        title += ch;
        length += CharWidth(ch);
    }
    if (length > 0) {
        const int x = (w - length) / 2;
        canvas.Put({x - 1, 0}, U' ', role);
        int column = x;
        for (char32_t ch : title) {
            canvas.Put({column, 0}, ch, role);
            column += CharWidth(ch);
        }
        canvas.Put({column, 0}, U' ', role);
    }
    if (dragging)
        return;
    // HandleMouse repeats this width test and these columns; change both together.
    if (w >= 8) {
        canvas.PutText({2, 0}, "[", role);
        canvas.Put({3, 0}, U'\u25A0', TColorRole::WindowFrameIcon);
        canvas.PutText({4, 0}, "]", role);
        canvas.PutText({w - 5, 0}, "[", role);
        canvas.Put({w - 4, 0}, zoomed ? U'\u2195' : U'\u2191', TColorRole::WindowFrameIcon);
        canvas.PutText({w - 3, 0}, "]", role);
    }
    canvas.Put({w - 2, h - 1}, U'\u2500', TColorRole::WindowFrameIcon);
    canvas.Put({w - 1, h - 1}, U'\u2518', TColorRole::WindowFrameIcon);
}

void TWindow::Draw(TCanvas& desktopCanvas, const TRect& desktopExtent) const {
    // The shadow: two columns to the right and one row below.
    desktopCanvas.Shade({m_bounds.b.x, m_bounds.a.y + 1, m_bounds.b.x + 2, m_bounds.b.y + 1});
    // Ends where the first strip begins, so no cell is darkened twice: for a window on columns 10
    // to 49 and rows 5 to 14, the strips are columns 50 to 51 in rows 6 to 15 and columns 12 to 49
    // in row 15.
    desktopCanvas.Shade({m_bounds.a.x + 2, m_bounds.b.y, m_bounds.b.x, m_bounds.b.y + 1});
    TCanvas canvas = desktopCanvas.Sub(m_bounds);
    DrawFrame(canvas, IsZoomed(desktopExtent));
    for (const auto& view : m_views) {
        TCanvas sub = canvas.Sub(view->Bounds());
        view->Draw(sub);
    }
}

bool TWindow::HandleKey(const TKeyEvent& key) {
    for (auto& view : m_views)
        if (view->HandleKey(key))
            return true;
    return false;
}

TView* TWindow::ViewAt(TPoint local) const {
    // Backwards, because views inserted later are drawn over earlier ones.
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        if ((*it)->Bounds().Contains(local))
            return it->get();
    return nullptr;
}

TWindow::TMouseResult TWindow::HandleMouse(TMouseAction action, TPoint where,
                                           const TRect& desktopExtent) {
    const TPoint local = where - m_bounds.a;
    const int w = m_bounds.Width();
    const int h = m_bounds.Height();
    switch (action) {
    case TMouseAction::WheelUp:
    case TMouseAction::WheelDown:
        if (TView* view = ViewAt(local)) {
            view->HandleMouse(action, local - view->Bounds().a);
            return TMouseResult::Used;
        }
        return TMouseResult::Ignored;
    case TMouseAction::Press:
        // Views are asked before the frame, so a view lying on the edge gets the press instead of
        // starting a move or resize.
        if (TView* view = ViewAt(local)) {
            if (view->HandleMouse(action, local - view->Bounds().a)) {
                m_drag = TDrag::View;
                m_capturedView = view;
                return TMouseResult::Captured;
            }
            return TMouseResult::Used;
        }
        if (local.y == 0 && w >= 8 && local.x >= 2 && local.x <= 4)
            return TMouseResult::CloseRequested;
        if (local.y == 0 && w >= 8 && local.x >= w - 5 && local.x <= w - 3) {
            Zoom(desktopExtent);
            return TMouseResult::Used;
        }
        if (local.y == 0) {
            m_drag = TDrag::Move;
            m_dragOffset = local;
            return TMouseResult::Captured;
        }
        if (local.y == h - 1 && local.x >= w - 2) {
            m_drag = TDrag::Resize;
            // The distance from the pointer to the far corner: at size 40 by 20 a press at (39,
            // 19) stores (1, 1), and a drag to (44, 21) gives 45 by 22.
            m_dragOffset = m_bounds.Size() - local;
            return TMouseResult::Captured;
        }
        return TMouseResult::Used;
    case TMouseAction::Drag:
        if (m_drag == TDrag::View && m_capturedView) {
            m_capturedView->HandleMouse(action, local - m_capturedView->Bounds().a);
        } else if (m_drag == TDrag::Move) {
            // Keep the top edge on the desktop and at least two columns of the window in view.
            const TPoint origin = where - m_dragOffset;
            // A window 40 wide on columns 0 to 79 may have its left edge from -38 to 78.
            const int x = std::clamp(origin.x, desktopExtent.a.x + 2 - w,
                                     std::max(desktopExtent.a.x, desktopExtent.b.x - 2));
            const int y = std::clamp(origin.y, desktopExtent.a.y,
                                     std::max(desktopExtent.a.y, desktopExtent.b.y - 1));
            Locate(TRect::FromSize({x, y}, m_bounds.Size()));
        } else if (m_drag == TDrag::Resize) {
            const TPoint size = local + m_dragOffset;
            // The limit never drops below the minimum, so near the desktop's right or bottom edge
            // the window may reach past it.
            const int maxW = std::max(kMinimumSize.x, desktopExtent.b.x - m_bounds.a.x);
            const int maxH = std::max(kMinimumSize.y, desktopExtent.b.y - m_bounds.a.y);
            Locate(TRect::FromSize(m_bounds.a, {std::clamp(size.x, kMinimumSize.x, maxW),
                                                std::clamp(size.y, kMinimumSize.y, maxH)}));
        }
        return m_drag == TDrag::None ? TMouseResult::Ignored : TMouseResult::Captured;
    case TMouseAction::Release:
        // The view hears of the release before the capture is dropped.
        if (m_drag == TDrag::View && m_capturedView)
            m_capturedView->HandleMouse(action, local - m_capturedView->Bounds().a);
        m_drag = TDrag::None;
        m_capturedView = nullptr;
        return TMouseResult::Used;
    }
    return TMouseResult::Ignored;
}

} // namespace textwin
