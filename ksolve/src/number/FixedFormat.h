#pragma once

#include <string>

namespace ksolve {

constexpr int MaxFixedDecimals = 18;

// Appends value written w:d: fixed point with `decimals` digits after the point
// (0..MaxFixedDecimals; 0 writes no point), rounded from the exact binary value with halves
// away from zero, right-aligned in at least `width` columns and never cut. A negative value
// that rounds to zero keeps its minus sign; a zero never gets one.
void AppendFixed(std::string& out, long double value, int width, int decimals);

std::string FormatFixed(long double value, int width, int decimals);

} // namespace ksolve
