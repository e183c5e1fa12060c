#pragma once

#include "textwin/TCellGrid.h"
#include "textwin/TRect.h"

#include <string_view>

namespace textwin {

// A view's window onto the cell grid: local coordinates from the view's origin, every write
// clipped to the view's visible part.
class TCanvas {
public:
    TCanvas(TCellGrid& grid, TPoint origin, TRect clip);

    // A canvas for the part `local` of this one, clipped by this one's clip.
    TCanvas Sub(const TRect& local) const;

    TPoint Origin() const { return m_origin; }

    void Put(TPoint local, char32_t ch, TColorRole role);
    // Writes UTF-8 text; returns the column after the last cell written.
    int PutText(TPoint local, std::string_view utf8, TColorRole role);
    // Writes text in which the part between tildes is shown in `highlight`; returns the
    // column after the last cell written.
    int PutMarkedText(TPoint local, std::string_view utf8, TColorRole normal, TColorRole highlight);
    void Fill(const TRect& local, char32_t ch, TColorRole role);
    // Keeps the characters but shows them in the shadow colour.
    void Shade(const TRect& local);

private:
    bool Visible(TPoint screen) const { return m_clip.Contains(screen) && m_grid.InRange(screen); }
    void Clear(TPoint screen);
    // Put on a cell known to be visible.
    void PutVisible(TPoint screen, char32_t ch, TColorRole role);

    TCellGrid& m_grid;
    TPoint m_origin;
    TRect m_clip;
};

} // namespace textwin
