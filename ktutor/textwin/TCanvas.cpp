/*
 * Turns drawing calls in a view's local coordinates into writes on a shared cell grid, shifting
 * each point by the canvas origin and dropping what lies outside the clip. Text goes through Put
 * one character at a time, and Put and Fill both end in PutVisible, which keeps the two halves of
 * a wide character together. Shade changes roles alone.
 */
#include "textwin/TCanvas.h"

#include "textwin/TTextDecoder.h"

namespace textwin {

TCanvas::TCanvas(TCellGrid& grid, TPoint origin, TRect clip)
    : m_grid(grid), m_origin(origin), m_clip(clip.Intersected(TRect({0, 0}, grid.Size()))) {}

TCanvas TCanvas::Sub(const TRect& local) const {
    const TRect screen = local.Moved(m_origin);
    // The origin stays at the unclipped corner, so a partly hidden view keeps its coordinates:
    // with the corner at screen column -2, local column 2 lands on screen column 0.
    return TCanvas(m_grid, screen.a, screen.Intersected(m_clip));
}

// Blanks a cell, and the other half of a wide character it is part of, so no half of a
// wide character is left behind.
void TCanvas::Clear(TPoint screen) {
    TCell& cell = m_grid.At(screen);
    // The other half is checked against the grid, not the clip, so a cell just outside the clip
    // can be blanked; its role stays.
    if (cell.wideTail && screen.x > 0) {
        TCell& head = m_grid.At({screen.x - 1, screen.y});
        head.ch = U' ';
    } else if (CharWidth(cell.ch) == 2 && m_grid.InRange({screen.x + 1, screen.y})) {
        TCell& tail = m_grid.At({screen.x + 1, screen.y});
        tail.wideTail = false;
        tail.ch = U' ';
    }
    cell.wideTail = false;
    cell.ch = U' ';
}

void TCanvas::Put(TPoint local, char32_t ch, TColorRole role) {
    const TPoint screen = local + m_origin;
    if (Visible(screen))
        PutVisible(screen, ch, role);
}

void TCanvas::PutVisible(TPoint screen, char32_t ch, TColorRole role) {
    Clear(screen);
    TCell& cell = m_grid.At(screen);
    cell.role = role;
    if (CharWidth(ch) == 2) {
        const TPoint next{screen.x + 1, screen.y};
        if (!Visible(next)) {
            cell.ch = U' '; // half a wide character cannot be shown
            return;
        }
        // The next cell may itself start a wide character: writing at column 4 over one in columns
        // 5 and 6 must blank 6 too.
        Clear(next);
        cell.ch = ch;
        TCell& tail = m_grid.At(next);
        tail.ch = U' ';
        tail.role = role;
        tail.wideTail = true;
        return;
    }
    cell.ch = ch;
}

int TCanvas::PutText(TPoint local, std::string_view utf8, TColorRole role) {
    int x = local.x;
    for (char32_t ch : Utf8ToCodePoints(utf8)) {
        Put({x, local.y}, ch, role);
        // Advances even when Put drew nothing, so the returned column does not depend on clipping.
        x += CharWidth(ch);
    }
    return x;
}

int TCanvas::PutMarkedText(TPoint local, std::string_view utf8, TColorRole normal,
                           TColorRole highlight) {
    int x = local.x;
    bool highlighted = false;
    for (char32_t ch : Utf8ToCodePoints(utf8)) {
        // A tilde takes no column: "~F1~ Help" from column 0 highlights columns 0 and 1 and
        // returns 7. Without a closing tilde the highlight runs to the end.
        if (ch == U'~') {
            highlighted = !highlighted;
            continue;
        }
        Put({x, local.y}, ch, highlighted ? highlight : normal);
        x += CharWidth(ch);
    }
    return x;
}

void TCanvas::Fill(const TRect& local, char32_t ch, TColorRole role) {
    // The cells Put would draw, in the same order, without asking each one whether it shows.
    const TRect shown =
        local.Moved(m_origin).Intersected(m_clip).Intersected(TRect({0, 0}, m_grid.Size()));
    for (int y = shown.a.y; y < shown.b.y; ++y)
        for (int x = shown.a.x; x < shown.b.x; ++x)
            PutVisible({x, y}, ch, role);
}

void TCanvas::Shade(const TRect& local) {
    for (int y = local.a.y; y < local.b.y; ++y)
        for (int x = local.a.x; x < local.b.x; ++x) {
            const TPoint screen = TPoint{x, y} + m_origin;
            if (Visible(screen))
                m_grid.At(screen).role = TColorRole::Shadow;
        }
}

} // namespace textwin
