/*
 * Turns a background style number into a brush and fills a rectangle with it: 1 to 4 select a
 * pattern tile, any other number solid light gray. The tiles are written as letter pictures and
 * converted once, on first use; they live in a static array, so references to them stay valid.
 */
#include "DialogBackground.h"

#include <array>
#include <string_view>

namespace {

constexpr COLORREF W = RGB(255, 255, 255);
constexpr COLORREF L = RGB(192, 192, 192);
constexpr COLORREF D = RGB(128, 128, 128);
constexpr COLORREF T = RGB(0, 128, 128);

// Eight rows of eight letters (W, L, D, T) into a tile.
CBrush::Tile MakeTile(const std::array<std::string_view, 8>& rows) {
    CBrush::Tile tile{};
    for (std::size_t y = 0; y < 8; ++y) {
        for (std::size_t x = 0; x < 8; ++x) {
            // Pixels are stored row by row: column 3 of row 2 is element 2 * 8 + 3 = 19.
            switch (rows[y][x]) {
            case 'W':
                tile[y * 8 + x] = W;
                break;
            case 'L':
                tile[y * 8 + x] = L;
                break;
            case 'D':
                tile[y * 8 + x] = D;
                break;
            // Takes T, and any other letter as well.
            default:
                tile[y * 8 + x] = T;
                break;
            }
        }
    }
    return tile;
}

const std::array<CBrush::Tile, 4>& Tiles() {
    static const std::array<CBrush::Tile, 4> tiles = {
        MakeTile({"WWWWWWWL", "WLLLLLLD", "WLLLLLLD", "WLLLLLLD", "WLLLLLLD", "WLLLLLLD",
                  "WLLLLLLD", "LDDDDDDD"}),
        MakeTile({"TTTTTTTT", "TTTTTTTT", "TTDDDTTT", "TTDDDTTT", "TTWWWTTT", "TTTTTTTT",
                  "TTTTTTTT", "TTTTTTTT"}),
        MakeTile({"DDDLLDDD", "WWWLLWWW", "LLLLLLLL", "LLDDDDLL", "LLWWWWLL", "LLLLLLLL",
                  "DDDLLDDD", "WWWLLWWW"}),
        MakeTile({"WWWWWWWT", "WTTTTTTD", "WTDDDTTD", "WTDTTWTD", "WTDTTWTD", "WTTWWWTD",
                  "WTTTTTTD", "TDDDDDDD"}),
    };
    return tiles;
}

} // namespace

const CBrush::Tile& BackgroundPattern(int style) {
    // Style 3 gives index 2; a style out of range falls back to the first tile, which keeps the
    // index valid. BackgroundBrush checks the range itself and gives gray there instead.
    const int index = style >= 1 && style <= 4 ? style - 1 : 0;
    return Tiles()[static_cast<std::size_t>(index)];
}

CBrush BackgroundBrush(int style) {
    if (style >= 1 && style <= 4) {
        return CBrush::Pattern(BackgroundPattern(style));
    }
    return CBrush::Solid(L);
}

void PaintDialogBackground(CDC& dc, const CRect& rect, int style) {
    if (style >= 1 && style <= 4) {
        dc.SetBkColor(L);
    }
    dc.FillRect(rect, BackgroundBrush(style));
}
