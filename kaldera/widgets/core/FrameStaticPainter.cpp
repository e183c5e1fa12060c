/*
 * Paints a framed static onto a device context. PaintFrameStatic fills the client rectangle, draws
 * the edges the style asks for and puts the text on top, either through DrawMathText or through
 * PaintPlainText. The frame is drawn first because some styles shrink or shift the rectangle in
 * which the text is then placed. Pens, brushes and fonts selected on the way are put back, so the
 * caller gets its own objects back in the context.
 */
#include "FrameStaticPainter.h"

#include "FrameStyle.h"
#include "MathText.h"

#include <string>

namespace {

const CPen kGrayPen1{PS_SOLID, 1, RGB(128, 128, 128)};
const CPen kGrayPen2{PS_SOLID, 2, RGB(128, 128, 128)};

void PaintPlainText(CDC& dc, CRect rect, const FrameStaticLook& look, std::string_view text) {
    dc.SetBkMode(TRANSPARENT);
    const CFont previousFont = dc.SelectObject(look.font);
    dc.SetTextColor(look.textColor);
    const CSize extent = dc.GetTextExtent(text);
    int dx = 10;
    if (look.frameStyle & FS_RIGHT) {
        dx = rect.right - extent.cx - rect.left - 10;
    } else if (look.frameStyle & FS_CENTER) {
        dx = (rect.right - extent.cx - rect.left) / 2;
    }
    // A text too wide for its place starts at the left edge and is cut on the right, so its
    // beginning stays readable: 95 pixels right-aligned in 100 give -5, hence 0.
    if (dx < 0) {
        dx = 0;
    }
    const int dy = (rect.bottom - extent.cy - rect.top) / 2;
    // The offsets were measured on the full rectangle; deflating it now sets the clip and also
    // moves the origin by one pixel, so left-aligned text starts 11 pixels from the client's edge.
    rect.DeflateRect(1, 1, 1, 1);
    dc.ExtTextOut(rect.left + dx, rect.top + dy, ETO_CLIPPED, rect, text);
    dc.SelectObject(previousFont);
}

} // namespace

int FrameStaticWidthFor(int textWidth, unsigned frameStyle) {
    // PaintPlainText: 10 pixels from the aligned edge, the text clipped 1 pixel inside.
    constexpr int kAlignedGap = 10;
    constexpr int kClip = 1;
    if (frameStyle & FS_CENTER) {
        return textWidth + 2 * kClip;
    }
    return textWidth + kAlignedGap + kClip;
}

void DrawRaisedFrame(CDC& dc, const CRect& r) {
    const CPen previous = dc.SelectObject(CPen::Stock(WHITE_PEN));
    dc.MoveTo(r.left + 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(r.right - 1, r.top + 1);
    dc.SelectObject(kGrayPen2);
    dc.MoveTo(r.right - 1, r.top + 1);
    dc.LineTo(r.right - 1, r.bottom - 1);
    // The two strokes meet at opposite corners, so the end point that LineTo leaves out is where
    // the other stroke starts.
    dc.LineTo(r.left + 1, r.bottom - 1);
    dc.SelectObject(previous);
}

void DrawSunkenFrame(CDC& dc, const CRect& r) {
    const CPen previous = dc.SelectObject(kGrayPen1);
    dc.MoveTo(r.left + 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.top + 1);
    dc.LineTo(r.right - 1, r.top + 1);
    dc.SelectObject(CPen::Stock(WHITE_PEN));
    dc.MoveTo(r.right - 1, r.top + 1);
    dc.LineTo(r.right - 1, r.bottom - 1);
    dc.LineTo(r.left + 1, r.bottom - 1);
    dc.SelectObject(previous);
}

void PaintFrameStatic(CDC& dc, CRect client, const FrameStaticLook& look,
                      std::string_view fullText) {
    const std::string_view text = fullText.substr(0, kFrameStaticPaintLimit);
    const unsigned style = look.frameStyle;

    const CBrush previousBrush = dc.SelectObject(CBrush::Solid(look.fill));
    const bool outlined = (style & (FS_MATHTEXT | FS_RAISED | FS_SUNKEN)) != 0;
    const CPen previousPen = dc.SelectObject(CPen::Stock(outlined ? BLACK_PEN : NULL_PEN));
    dc.Rectangle(client);

    // The first matching flag wins, in the order raised, sunken, inset, etched.
    if (style & FS_RAISED) {
        DrawRaisedFrame(dc, client);
    } else if (style & FS_SUNKEN) {
        DrawSunkenFrame(dc, client);
    } else if (style & FS_INSET) {
        DrawRaisedFrame(dc, client);
        // client is a copy, so shrinking it moves the text inside the inner frame and leaves the
        // caller's rectangle alone: {0, 0, 50, 18} becomes {5, 2, 45, 15}.
        client.DeflateRect(5, 2, 5, 3);
        DrawSunkenFrame(dc, client);
    } else if (style & FS_ETCHED) {
        dc.SelectObject(CPen::Stock(WHITE_PEN));
        // The hollow brush keeps the fill painted above; the white and the black outline lie one
        // pixel apart diagonally.
        dc.SelectObject(CBrush::Hollow());
        dc.Rectangle(client.left, client.top, client.right - 1, client.bottom - 1);
        client.left += 1;
        client.top += 1;
        dc.SelectObject(CPen::Stock(BLACK_PEN));
        dc.Rectangle(client);
    }

    if (!text.empty()) {
        if (style & FS_MATHTEXT) {
            const CFont previousFont = dc.SelectObject(look.font);
            DrawMathText(dc, text, client, true);
            dc.SelectObject(previousFont);
        } else if (style & FS_SMALLMATH) {
            CFont helv;
            const CFont previousFont = CreateHelvFont(dc, helv, 7, 4);
            DrawMathText(dc, text, client, true);
            dc.SelectObject(previousFont);
        } else {
            PaintPlainText(dc, client, look, text);
        }
    }

    // Both were saved before the first selection, so this holds whatever pen or brush the frame
    // branch left selected.
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}
