#pragma once

#include "GdiTypes.h"

#include <array>
#include <string>

// Drawing objects as plain values. Selecting one into a device context copies it; the
// context hands back the previously selected one so that callers can restore it.

struct CPen {
    int style = PS_SOLID;
    int width = 0; // logical units; 0 and 1 mean one device pixel
    COLORREF color = RGB(0, 0, 0);

    static CPen Stock(StockObject id);
    friend bool operator==(const CPen&, const CPen&) = default;
};

struct CBrush {
    enum class Kind { Solid, Hollow, Pattern };
    using Tile = std::array<COLORREF, 64>; // 8 x 8 pixels, row by row from the top

    Kind kind = Kind::Solid;
    COLORREF color = RGB(255, 255, 255);
    Tile tile{};

    static CBrush Solid(COLORREF color);
    static CBrush Hollow();
    static CBrush Pattern(const Tile& tile);
    static CBrush Stock(StockObject id);
    friend bool operator==(const CBrush&, const CBrush&) = default;
};

// A font request: a positive height is the cell height, a negative one the character height
// without internal leading; width 0 keeps the face's own proportions.
struct CFont {
    std::string face = "MS Sans Serif";
    int height = 13;
    int width = 0;
    int weight = FW_NORMAL;
    friend bool operator==(const CFont&, const CFont&) = default;
};

struct TEXTMETRIC {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};
