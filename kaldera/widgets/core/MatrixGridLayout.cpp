/*
 * Works out where the windows of a matrix grid go, by arithmetic alone. The ids build on one
 * another from the frame's, and the sizes come from BlockWidth and BlockHeight, which count one
 * gap fewer than cells. The order in which LayoutMatrixGrid lists the cells and the formula in
 * MatrixCellIndex belong together: change one and the other must follow.
 */
#include "MatrixGridLayout.h"

#include <algorithm>

MatrixGridMetrics DefaultGridMetrics(MatrixGridKind kind) {
    return kind == MatrixGridKind::Entry ? MatrixGridMetrics{30, 21, 5, 65, 20}
                                         : MatrixGridMetrics{50, 18, 5, 65, 20};
}

int GridFrameId(MatrixGridKind kind) {
    return kind == MatrixGridKind::Entry ? 499 : 300;
}

int GridTitleId(MatrixGridKind kind) {
    return GridFrameId(kind) + 1;
}

int GridFirstCellId(MatrixGridKind kind, bool withTitle) {
    // Without a title the first cell takes the title's id, 500 or 301.
    return GridTitleId(kind) + (withTitle ? 1 : 0);
}

namespace {

constexpr int kFrameMargin = 5; // between the frame's left and right sides and the cells

int BlockWidth(const MatrixGridMetrics& m, int columns) {
    return columns * m.cellWidth + (columns - 1) * m.gap;
}

int BlockHeight(const MatrixGridMetrics& m, int rows) {
    return rows * m.cellHeight + (rows - 1) * m.gap;
}

} // namespace

CSize MeasureMatrixGrid(MatrixGridKind kind, const MatrixGridMetrics& metrics, int columns,
                        int rows, int titleHeight) {
    const int margin = kind == MatrixGridKind::Entry ? 10 : 15;
    return {BlockWidth(metrics, columns) + 10, BlockHeight(metrics, rows) + titleHeight + margin};
}

MatrixGridLayout LayoutMatrixGrid(MatrixGridKind kind, const MatrixGridMetrics& metrics,
                                  int clientWidth, int columns, int rows, bool centre,
                                  int titleHeight) {
    const bool withTitle = titleHeight > 0;
    const int x0 = centre ? (clientWidth - BlockWidth(metrics, columns)) / 2 : metrics.left;
    int y0 = metrics.top + titleHeight + 5;
    // The frame's bottom is computed before a title moves y0 down by 5, so a titled entry grid
    // asks for 10 here and keeps 5 below its cells. Untitled at the defaults, two rows end at 70 +
    // 47 + 5 = 122.
    const int bottomMargin = kind == MatrixGridKind::Entry ? (withTitle ? 10 : 5) : 10;

    MatrixGridLayout layout;
    const int right = x0 + BlockWidth(metrics, columns) + kFrameMargin;
    layout.frame = {x0 - kFrameMargin, metrics.top, right,
                    y0 + BlockHeight(metrics, rows) + bottomMargin};
    if (withTitle) {
        layout.title = {x0, metrics.top + 5, right - 5, metrics.top + 5 + titleHeight};
        y0 += 5;
    }
    layout.cells.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int x = x0 + c * (metrics.cellWidth + metrics.gap);
            const int y = y0 + r * (metrics.cellHeight + metrics.gap);
            layout.cells.push_back({x, y, x + metrics.cellWidth - 1, y + metrics.cellHeight - 1});
        }
    }
    return layout;
}

int GridRowShift(int firstLeft) {
    return std::max(0, kFrameMargin - firstLeft);
}

std::vector<int> EvenGridSpread(int clientWidth, const std::vector<int>& widths) {
    int rest = clientWidth;
    for (int width : widths) {
        rest -= width;
    }
    // Two widths of 75 in 250 leave 100, so the space is 33 and the lefts are 33 and 141. Widths
    // that exceed the client make it negative.
    const int space = rest / (static_cast<int>(widths.size()) + 1);
    std::vector<int> lefts;
    int left = space;
    for (int width : widths) {
        lefts.push_back(left);
        left += width + space;
    }
    return lefts;
}

int MatrixCellIndex(int columns, int rows, int column, int row) {
    // Without this check (0, 2) in a 2 x 2 grid would give 2, the index of cell (1, 0).
    if (column < 0 || row < 0 || column >= columns || row >= rows) {
        return -1;
    }
    return column * rows + row;
}
