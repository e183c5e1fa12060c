#pragma once

#include "GdiTypes.h"

#include <string>
#include <vector>

// A text shown in a dialog and where it stands.
struct CSheetCell {
    CRect rect;
    std::string text;
};

// The texts as lines of tab-separated cells, the way they stand in the dialog, so that they
// paste into a spreadsheet as its rows and columns: a cell whose vertical middle lies within
// the height of a line's first (topmost) cell joins that line; the lines go from top to
// bottom, the cells of a line from left to right.
std::string LayOutSheet(std::vector<CSheetCell> cells);
