#pragma once

#include "CDC.h"

#include <string_view>

// Draws an equation text in a rectangle: each character after '^' is raised and each one
// after '!' lowered by a third of the text height; the markers themselves are not drawn
// (except as the very first character). Centred horizontally when asked and when the text
// fits; centred vertically when it fits. Characters from the right edge on are not drawn.
// Transparent background, window-text colour; the background mode is restored.
void DrawMathText(CDC& dc, std::string_view text, int left, int top, int right, int bottom,
                  bool centre);
inline void DrawMathText(CDC& dc, std::string_view text, const CRect& rect, bool centre) {
    DrawMathText(dc, text, rect.left, rect.top, rect.right, rect.bottom, centre);
}

// Makes font the "Helv" font of the given height and width in the PrintWeight of the
// settings, selects it into dc and returns the font selected before, for the caller to
// restore.
CFont CreateHelvFont(CDC& dc, CFont& font, int height, int width);
