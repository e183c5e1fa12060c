/*
 * Builds pens and brushes as values, starting from the member defaults and changing only what each
 * kind needs.
 */
#include "GdiObjects.h"

CPen CPen::Stock(StockObject id) {
    switch (id) {
    case WHITE_PEN:
        return {PS_SOLID, 0, RGB(255, 255, 255)};
    case NULL_PEN:
        return {PS_NULL, 0, RGB(0, 0, 0)};
    // BLACK_PEN and any brush id end up here.
    default:
        return {PS_SOLID, 0, RGB(0, 0, 0)};
    }
}

CBrush CBrush::Solid(COLORREF color) {
    CBrush brush;
    brush.color = color;
    return brush;
}

CBrush CBrush::Hollow() {
    CBrush brush;
    // The colour keeps its white default, and equality still compares it.
    brush.kind = Kind::Hollow;
    return brush;
}

CBrush CBrush::Pattern(const Tile& tile) {
    CBrush brush;
    brush.kind = Kind::Pattern;
    brush.tile = tile;
    return brush;
}

CBrush CBrush::Stock(StockObject id) {
    switch (id) {
    case LTGRAY_BRUSH:
        return Solid(RGB(192, 192, 192));
    case GRAY_BRUSH:
        return Solid(RGB(128, 128, 128));
    case BLACK_BRUSH:
        return Solid(RGB(0, 0, 0));
    case HOLLOW_BRUSH:
        return Hollow();
    // Serves WHITE_BRUSH and also any pen id.
    default:
        return Solid(RGB(255, 255, 255));
    }
}
