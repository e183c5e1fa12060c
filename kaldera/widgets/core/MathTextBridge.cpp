#include "MathTextBridge.h"

// TEMPORARY until the equation-text library is committed: draws the text plainly, centred.
void DrawFrameMathText(CDC& dc, const CRect& rect, std::string_view text) {
    const CSize extent = dc.GetTextExtent(text);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(rect.left + (rect.Width() - extent.cx) / 2,
               rect.top + (rect.Height() - extent.cy) / 2, text);
}

CFont SmallHelvFont() {
    return CFont{"Helv", 7, 4, FW_NORMAL};
}
