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
//
// A cell with an empty text keeps its place as an empty field between tabs, so that the
// cells after it stay in their columns. Empty cells at the end of a line are left out (they
// move nothing), as is an empty cell drawn around others (a frame). A line of empty cells
// only is an empty line when two or more of them stand in columns of texts above and below
// (an empty row of a table); otherwise it adds nothing.
std::string LayOutSheet(std::vector<CSheetCell> cells);
