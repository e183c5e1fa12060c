#pragma once

#include "CDC.h"
#include "FrameStyle.h"

#include <string_view>

// The longest text a framed static paints.
constexpr int kFrameStaticPaintLimit = 79;

// How a framed static control paints itself on a device context, apart from any window:
// the filled rectangle with its optional outline, the 3-D frame and the text.
struct FrameStaticLook {
    unsigned frameStyle = 0;
    COLORREF fill = RGB(192, 192, 192);
    COLORREF textColor = RGB(0, 0, 0);
    CFont font; // the control's font
};

// Paints the control over client (its client rectangle). Text beyond 79 characters is cut.
void PaintFrameStatic(CDC& dc, CRect client, const FrameStaticLook& look, std::string_view text);

// How wide a framed static of the style must be to paint a plain text textWidth pixels wide
// whole: the text keeps 10 pixels from the edge it is aligned to (left or right), and clears
// the frame's line on the other side.
int FrameStaticWidthFor(int textWidth, unsigned frameStyle);

// The two 3-D frames on a rectangle, drawn with MoveTo/LineTo (end points not painted).
void DrawRaisedFrame(CDC& dc, const CRect& r);
void DrawSunkenFrame(CDC& dc, const CRect& r);
