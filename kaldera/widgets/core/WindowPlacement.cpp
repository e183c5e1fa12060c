/*
 * Computes window rectangles kept within a work area; PlaceBeside first picks a side of the tool,
 * while PlaceWithin just clamps.
 */
#include "WindowPlacement.h"

#include <algorithm>

CRect PlaceBeside(const CRect& tool, int width, int height, const CRect& area) {
    constexpr int kGap = 8;
    int x = tool.right + kGap;
    int y = tool.top;
    if (area.Width() > 0 && area.Height() > 0) {
        if (x + width > area.right) {
            x = tool.left - kGap - width;
        }
        if (x < area.left) {
            // Neither side has room, so the window goes to the area's right edge and may cover the
            // tool.
            x = std::max(area.left, area.right - width);
        }
        y = std::max(area.top, std::min(y, area.bottom - height));
    }
    return {x, y, x + width, y + height};
}

CRect PlaceWithin(int x, int y, CSize size, const CRect& area) {
    if (area.Width() > 0 && area.Height() > 0) {
        // The maximum is applied last, so an oversized window keeps its left edge in view.
        x = std::max(area.left, std::min(x, area.right - size.cx));
        y = std::max(area.top, std::min(y, area.bottom - size.cy));
    }
    return {x, y, x + size.cx, y + size.cy};
}
