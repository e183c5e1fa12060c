#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The result table of the tools that tabulate a function: three rows, for X = Initial X,
// + Increment, + 2 Increments; each row holds its cells from left to right (usually the X
// text first). Every row of one table has the same number of cells.
constexpr std::size_t kResultTableRows = 3;
using CResultRow = std::vector<std::string>;
using CResultTable = std::array<CResultRow, kResultTableRows>;
