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

// How the tools of the rational function open: the formula heading at (x, y) and under it, in
// a raised frame of the heading's width, "F(x) =" followed by the fraction's fields.
constexpr int FractionEntryWidth = 214;
constexpr int FractionEntryHeight = 98;
std::vector<DialogControl> FractionEntry(int x, int y);

// A raised frame at (x, y) holding a table of results: a framed heading over each column and
// three rows of right-aligned cells IDC_RESULT_TABLE + row * columns + column, rowPitch apart.
std::vector<DialogControl> FractionResultTable(int x, int y, int width, int height,
                                               std::initializer_list<const char*> headings,
                                               int columnWidth, int rowPitch);

// "OK", "Plot" and "Help" one under the other from (x, y).
std::vector<DialogControl> FractionToolButtons(int x, int y);
