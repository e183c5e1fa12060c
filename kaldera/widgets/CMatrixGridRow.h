#pragma once

#include "CMatrixGridBase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Grids that a matrix tool sets side by side at one top (an entry grid and its result, or
// A, B and the solution), rebuilt together whenever a size changes.

// One grid of the row: its size and its title (none: untitled).
struct CGridInRow {
    CMatrixGridBase* grid;
    int rows;
    int columns;
    std::optional<std::string> title;
};

// Where the grids begin (the left of each first cell column), from their outer widths and the
// client width; GridRowShift then moves the whole row right where the first frame would
// begin left of the client area.
using GridRowSpread =
    std::function<std::vector<int>(int clientWidth, const std::vector<int>& widths)>;

// Measures the grids, places them by spread at top and creates them on parent, left to right,
// not centred. The cells are left empty for the tool to fill.
void BuildGridRow(CWnd& parent, int top, const std::vector<CGridInRow>& grids,
                  const GridRowSpread& spread);

// What Copy Results takes from a matrix tool: the frame of its result grid and its status
// line, as they stand in the dialog's client area.
std::vector<CRect> GridResultRects(const CWnd& dialog, const CMatrixGridBase& result, int statusId);
