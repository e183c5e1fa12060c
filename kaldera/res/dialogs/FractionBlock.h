#pragma once

#include "DialogTemplate.h"

#include <initializer_list>
#include <vector>

// The fraction of fourteen fields laid out like F(X) = (aX^b + cX^d + eX^f + g) /
// (hX^i + jX^k + lX^m + n): in each row three coefficient fields, each followed by "X" and
// its raised exponent field, "+" between the terms, the constant last; a rule between the
// rows. Placed with its top left corner at (x, y), in dialog units.
constexpr int FractionBlockWidth = 174;
constexpr int FractionBlockHeight = 44;
std::vector<DialogControl> FractionBlock(int x, int y);

// The heading «Equation:» with the formula as a fraction of two framed texts, in a raised
// frame of the given width.
constexpr int FractionHeadingHeight = 40;
std::vector<DialogControl> FractionHeading(int x, int y, int width);

// Controls of several parts in one creation (and Tab) order.
std::vector<DialogControl> JoinControls(std::initializer_list<std::vector<DialogControl>> parts);
