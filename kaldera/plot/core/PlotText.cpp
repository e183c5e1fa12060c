// TEMPORARY stand-in for kaldera/text; see PlotText.h.
#include "PlotText.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace plot_temporary_text {

// While non-zero, ClampToScreen yields 0 and FormatResult writes "Overflowed!", whatever value
// they are given.
int OverflowFlag = 0;
int PrintWeight = 400;

int ClampToScreen(double v) {
    if (OverflowFlag) {
        return 0;
    }
    if (v >= 20000.0) {
        return 20000;
    }
    if (v <= -20000.0) {
        return -20000;
    }
    return static_cast<int>(std::trunc(v));
}

CFont CreateHelvFont(CDC& dc, CFont& font, int height, int width) {
    font = CFont{"Helv", height, width, PrintWeight};
    return dc.SelectObject(font);
}

// Draws character by character; a marker after a character is swallowed and shifts the next one by
// a third of the text height. In "x^2+1" the 2 is raised and the plus returns to y0, while in
// "a^b^c" the c ends up two steps high. Drawing stops once x reaches right.
void DrawMathText(CDC& dc, std::string_view text, int left, int top, int right, int bottom,
                  bool centre) {
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    const CSize size = dc.GetTextExtent(text);
    int x = centre && right - left >= size.cx ? left + (right - size.cx - left) / 2 : left;
    const int y0 = bottom - top < size.cy ? top : top + (bottom - size.cy - top) / 2;
    const int step = size.cy / 3;
    int y = y0;
    for (std::size_t i = 0; i < text.size() && x < right;) {
        dc.TextOut(x, y, text.substr(i, 1));
        x += dc.GetCharWidth(static_cast<unsigned char>(text[i]));
        ++i;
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

std::string LoadResString(int id) {
    switch (id) {
    case 25:
        return "Quadratic Equation";
    case 28:
        return "Chain's Rule";
    case 29:
        return "Trigonometry Functions";
    default:
        return {};
    }
}

void FormatResult(char* buffer, double value) {
    if (OverflowFlag) {
        std::strcpy(buffer, "Overflowed!");
        return;
    }
    std::snprintf(buffer, 20, "%.2lf", value);
    OverflowFlag = 0;
    if (char* cut = std::strstr(buffer, ".00")) {
        *cut = '\0';
    }
}

} // namespace plot_temporary_text
