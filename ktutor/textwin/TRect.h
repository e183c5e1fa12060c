/*
 * Cell rectangles with value semantics: the operations that derive a rectangle return a new one
 * and leave the original alone. Nothing orders or checks the corners, so a rectangle may be
 * inverted.
 */
#pragma once

#include "textwin/TPoint.h"

#include <algorithm>

namespace textwin {

// Bounds written (a.x, a.y)-(b.x, b.y) with b exclusive: (10,1)-(70,18) is 60 by 17 cells.
struct TRect {
    TPoint a;
    TPoint b;

    constexpr TRect() = default;
    constexpr TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
    constexpr TRect(TPoint origin, TPoint bottomRight) : a(origin), b(bottomRight) {}

    static constexpr TRect FromSize(TPoint origin, TPoint size) { return {origin, origin + size}; }

    constexpr int Width() const { return b.x - a.x; }
    constexpr int Height() const { return b.y - a.y; }
    constexpr TPoint Size() const { return {Width(), Height()}; }
    constexpr bool Empty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool Contains(TPoint p) const {
        return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y;
    }

    constexpr TRect Moved(TPoint delta) const { return {a + delta, b + delta}; }
    constexpr TRect Grown(int dx, int dy) const { return {a.x - dx, a.y - dy, b.x + dx, b.y + dy}; }
    // Rectangles that do not meet give an inverted result, which Empty() reports: (0,0)-(5,5) with
    // (8,0)-(9,5) gives (8,0)-(5,5), width -3.
    constexpr TRect Intersected(const TRect& r) const {
        return {std::max(a.x, r.a.x), std::max(a.y, r.a.y), std::min(b.x, r.b.x),
                std::min(b.y, r.b.y)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

} // namespace textwin
