/*
 * Draws equation texts one character at a time, shifting the height for the '^' and '!' markers,
 * and selects the font whose weight comes from the run's settings.
 */
#include "MathText.h"

#include "RunSettings.h"

namespace {

// The window-text colour of the program's colour scheme: every dialog is set up with black
// text on light gray at start-up.
constexpr COLORREF WindowTextColor = RGB(0, 0, 0);

} // namespace

void DrawMathText(CDC& dc, std::string_view text, int left, int top, int right, int bottom,
                  bool centre) {
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(WindowTextColor);

    const CSize extent = dc.GetTextExtent(text);
    // The extent includes the undrawn markers, so a centred text with markers sits slightly left
    // of the true middle.
    int x = (centre && right - left >= extent.cx) ? left + (right - extent.cx - left) / 2 : left;
    const int y0 = (bottom - top < extent.cy) ? top : top + (bottom - extent.cy - top) / 2;
    const int step = extent.cy / 3;

    int y = y0;
    std::size_t i = 0;
    while (i < text.size() && x < right) {
        const char c = text[i];
        dc.TextOut(x, y, text.substr(i, 1));
        x += dc.GetCharWidth(static_cast<unsigned char>(c));
        ++i;
        // Markers are looked for only after a character is drawn, which is why a leading one is
        // drawn itself. Shifts add up until an unmarked character returns to y0: in "X^2^3" the 3
        // stands two steps up.
        if (i < text.size() && text[i] == '^') {
            y -= step;
            ++i;
        } else if (i < text.size() && text[i] == '!') {
            y += step;
            ++i;
        } else {
            y = y0;
        }
    }
    dc.SetBkMode(previousMode);
}

// The weight is read at each call, so a changed PrintWeight applies from the next font made.
CFont CreateHelvFont(CDC& dc, CFont& font, int height, int width) {
    font = CFont{"Helv", height, width, RunSettings().PrintWeight};
    return dc.SelectObject(font);
}
