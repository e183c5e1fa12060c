#pragma once

#include "CDC.h"

// The background of tool dialogs: plain light gray (style 0) or one of four 8 x 8 pattern
// tiles (styles 1 to 4).
constexpr int kBackgroundStyleCount = 5;

// The tile of "PATTERN1" .. "PATTERN4" (style 1 .. 4), rows from the top.
const CBrush::Tile& BackgroundPattern(int style);

// The brush for a background style; unknown styles give the plain gray.
CBrush BackgroundBrush(int style);

// Fills rect with the background of the given style.
void PaintDialogBackground(CDC& dc, const CRect& rect, int style);
