#pragma once

namespace textwin {

// A cell position or a size in cells; y grows downwards.
struct TPoint {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(TPoint, TPoint) = default;
    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.x - b.x, a.y - b.y}; }
};

} // namespace textwin
