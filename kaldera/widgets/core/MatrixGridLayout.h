#pragma once

#include "GdiTypes.h"

#include <vector>

// Where the windows of a matrix grid go, apart from any window. A grid is a frame rectangle
// with an optional title bar and a block of cells addressed by (column, row) from 0; cells
// are made column by column, each column top to bottom, and numbered in that order.

enum class MatrixGridKind {
    Entry,   // numeric entry cells
    Display, // framed static cells
};

struct MatrixGridMetrics {
    int cellWidth = 0;
    int cellHeight = 0;
    int gap = 0;  // between neighbouring cells, both ways
    int top = 0;  // top of the frame in the parent's client area
    int left = 0; // first cell column when the grid is not centred
};

// Entry grids: 30 x 21 cells; display grids: 50 x 18; both gap 5 at (20, 65).
MatrixGridMetrics DefaultGridMetrics(MatrixGridKind kind);

// Control ids: entry grids frame 499, title 500, cells from 500 (501 with a title); display
// grids frame 300, title 301, cells from 301 (302 with a title).
int GridFrameId(MatrixGridKind kind);
int GridTitleId(MatrixGridKind kind);
int GridFirstCellId(MatrixGridKind kind, bool withTitle);

// The outer size a grid of columns x rows takes; titleHeight is 0 without a title.
CSize MeasureMatrixGrid(MatrixGridKind kind, const MatrixGridMetrics& metrics, int columns,
                        int rows, int titleHeight);

struct MatrixGridLayout {
    CRect frame;
    CRect title;              // empty without a title
    std::vector<CRect> cells; // in creation order (see MatrixCellIndex)
};

// The rectangles of a columns x rows grid (both positive) in a client area clientWidth wide.
// With centre the cell block is centred in the client width, else it starts at metrics.left.
// A title titleHeight high (> 0) sits above the cells.
MatrixGridLayout LayoutMatrixGrid(MatrixGridKind kind, const MatrixGridMetrics& metrics,
                                  int clientWidth, int columns, int rows, bool centre,
                                  int titleHeight);

// Grids set side by side are placed by the left of their first cell column, and each frame
// begins 5 pixels left of that. How far to move the whole row of grids right so that the
// first frame begins inside the client area: 0 when firstLeft is 5 or more.
int GridRowShift(int firstLeft);

// The left edges (of the first cell columns) of grids set side by side, given by their outer
// widths, in a client area clientWidth wide: the same space s between them and the client's
// edges, s = (clientWidth - the widths' sum) / (count + 1), integer division.
std::vector<int> EvenGridSpread(int clientWidth, const std::vector<int>& widths);

// The position of cell (column, row) in creation order, or -1 outside the grid.
int MatrixCellIndex(int columns, int rows, int column, int row);
