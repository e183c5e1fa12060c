/*
 * Compares the pixel arithmetic of matrix grids with numbers worked out by hand: the rectangles of
 * frame, title and cells, control ids, cell numbering, overall size, and the placing of several
 * grids side by side. The grid functions are called with plain values and return plain values, so
 * no window is needed. A last test covers the matrix containers, which are addressed by row and
 * then column, whereas grid cells are numbered down each column.
 */
#include "MatrixGridLayout.h"
#include "Matrix.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr MatrixGridKind kEntry = MatrixGridKind::Entry;
constexpr MatrixGridKind kDisplay = MatrixGridKind::Display;

struct LayoutCase {
    const char* name;
    MatrixGridKind kind;
    int columns;
    int rows;
    bool centre;
    int titleHeight;
    CRect frame;
    CRect title;
    // Top left corners alone; the test adds the cell size from the default metrics of the kind.
    std::vector<CPoint> cellCorners; // creation order
};

TEST(MatrixGridLayout, FrameTitleAndCellsFromTheRules) {
    // The frame starts 5 pixels left of and above the first item: 20 - 5 = 15 and 70 - 5 = 65.
    // Entry cells are 35 apart across and 26 down, display cells 55 and 23. In the titled display
    // case the cells also move down by 23, but the frame's bottom moves by 18, from 121 to 139.
    const LayoutCase cases[] = {
        {"entry 2x2 plain",
         kEntry,
         2,
         2,
         false,
         0,
         {15, 65, 90, 122},
         {},
         {{20, 70}, {20, 96}, {55, 70}, {55, 96}}},
        // A title 18 high shifts the cells down by 18 + 5 and the bottom by 5 more.
        {"entry 2x2 titled",
         kEntry,
         2,
         2,
         false,
         18,
         {15, 65, 90, 145},
         {20, 70, 85, 88},
         {{20, 93}, {20, 119}, {55, 93}, {55, 119}}},
        {"display 2x2 plain",
         kDisplay,
         2,
         2,
         false,
         0,
         {15, 65, 130, 121},
         {},
         {{20, 70}, {20, 93}, {75, 70}, {75, 93}}},
        {"display 1x2 titled",
         kDisplay,
         1,
         2,
         false,
         18,
         {15, 65, 75, 139},
         {20, 70, 70, 88},
         {{20, 93}, {20, 116}}},
        // Centred in 300 pixels: the 65-pixel block starts at (300 - 65) / 2 = 117.
        {"entry 2x1 centred",
         kEntry,
         2,
         1,
         true,
         0,
         {112, 65, 187, 96},
         {},
         {{117, 70}, {152, 70}}},
        // (300 - 135) / 2 in whole pixels: 82.
        {"entry 4x1 centred",
         kEntry,
         4,
         1,
         true,
         0,
         {77, 65, 222, 96},
         {},
         {{82, 70}, {117, 70}, {152, 70}, {187, 70}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MatrixGridLayout layout = LayoutMatrixGrid(
            c.kind, DefaultGridMetrics(c.kind), 300, c.columns, c.rows, c.centre, c.titleHeight);
        EXPECT_EQ(layout.frame, c.frame);
        EXPECT_EQ(layout.title, c.title);
        const MatrixGridMetrics m = DefaultGridMetrics(c.kind);
        std::vector<CRect> expected;
        for (const CPoint& p : c.cellCorners) {
            // Right and bottom are the last pixel inside the cell, hence the - 1.
            expected.push_back({p.x, p.y, p.x + m.cellWidth - 1, p.y + m.cellHeight - 1});
        }
        EXPECT_EQ(layout.cells, expected);
    }
}

TEST(MatrixGridLayout, IdsByKindAndTitle) {
    EXPECT_EQ(GridFrameId(kEntry), 499);
    EXPECT_EQ(GridTitleId(kEntry), 500);
    // A title takes the id after the frame and pushes the cells up by one. Id 500 is therefore the
    // first cell of an untitled entry grid but the title of a titled one, so the flag must match
    // how the grid was built.
    EXPECT_EQ(GridFirstCellId(kEntry, false), 500);
    EXPECT_EQ(GridFirstCellId(kEntry, true), 501);
    EXPECT_EQ(GridFrameId(kDisplay), 300);
    EXPECT_EQ(GridTitleId(kDisplay), 301);
    EXPECT_EQ(GridFirstCellId(kDisplay, false), 301);
    EXPECT_EQ(GridFirstCellId(kDisplay, true), 302);
}

TEST(MatrixGridLayout, CellsAreNumberedColumnByColumn) {
    // 3 columns x 2 rows: (0,0) (0,1) (1,0) (1,1) (2,0) (2,1).
    struct {
        // The index is column * rows + row, so (2, 1) gives 2 * 2 + 1 = 5. Without a range check
        // (0, 2) would give 2, the index of (1, 0); it must give -1.
        int column, row, index;
    } const cases[] = {{0, 0, 0},  {0, 1, 1},  {1, 0, 2},   {2, 1, 5},
                       {3, 0, -1}, {0, 2, -1}, {-1, 0, -1}, {0, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(MatrixCellIndex(3, 2, c.column, c.row), c.index) << c.column << "," << c.row;
    }
}

TEST(MatrixGridLayout, MeasuredSize) {
    struct {
        MatrixGridKind kind;
        int columns, rows, titleHeight;
        // Two entry columns need 2 * 35 + 5 = 75 and two rows 2 * 26 + 5 = 57. For five rows with
        // a title it is 5 * 26 + 5 + 18 = 153.
        CSize size;
    } const cases[] = {
        {kEntry, 2, 2, 0, {75, 57}},    {kEntry, 6, 5, 18, {215, 153}},
        {kDisplay, 2, 2, 0, {115, 56}}, {kDisplay, 6, 5, 18, {335, 143}},
        {kDisplay, 1, 1, 0, {60, 33}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            MeasureMatrixGrid(c.kind, DefaultGridMetrics(c.kind), c.columns, c.rows, c.titleHeight),
            c.size)
            << c.columns << "x" << c.rows;
    }
}

// A first grid placed left of 5 would start its frame outside the client area: the whole row
// moves right until the frame begins at 0, and the frame then sits where the layout puts it.
TEST(MatrixGridLayout, GridRowShiftBringsTheFirstFrameIntoTheClientArea) {
    struct {
        int firstLeft;
        int shift;
    } const cases[] = {{1, 4}, {4, 1}, {5, 0}, {20, 0}, {-3, 8}};
    // The shift lifts the first left edge to 5, the frame's margin: -3 needs 8, while 5 and above
    // need none.
    for (const auto& c : cases) {
        EXPECT_EQ(GridRowShift(c.firstLeft), c.shift) << c.firstLeft;
        MatrixGridMetrics metrics = DefaultGridMetrics(kEntry);
        metrics.left = c.firstLeft + GridRowShift(c.firstLeft);
        EXPECT_GE(LayoutMatrixGrid(kEntry, metrics, 400, 5, 5, false, 0).frame.left, 0)
            << c.firstLeft;
    }
}

TEST(MatrixGridLayout, EvenGridSpreadLeavesTheSameSpaceBetweenTheGridsAndTheEdges) {
    // The free width is shared by one more gap than there are grids: (400 - 220) / 3 = 60, so the
    // second grid starts at 60 + 100 + 60 = 220.
    EXPECT_EQ(EvenGridSpread(400, {100, 120}), (std::vector<int>{60, 220}));
    // 245 / 4 is cut to 61, giving 61, then 61 + 75 + 61 = 197, then 197 + 75 + 61 = 333.
    EXPECT_EQ(EvenGridSpread(510, {75, 75, 115}), (std::vector<int>{61, 197, 333}));
    // Too little room: the space goes below zero, and GridRowShift moves the row.
    EXPECT_EQ(EvenGridSpread(400, {215, 215}), (std::vector<int>{-10, 195}));
}

TEST(Matrix, RowByRowAtRowThenColumn) {
    // The longest row sets the number of columns.
    CTextMatrix m{{"a", "b", "c"}, {"d"}};
    ASSERT_EQ(m.Rows(), 2);
    ASSERT_EQ(m.Columns(), 3);
    EXPECT_EQ(m.At(0, 2), "c");
    EXPECT_EQ(m.At(1, 0), "d");
    EXPECT_EQ(m.At(1, 2), ""); // a short row is filled up
    m.Set(1, 1, "e");
    // Writes outside the matrix are ignored and do not enlarge it; the comparison after the swap
    // finds no trace of them.
    m.Set(2, 0, "outside");
    m.Set(0, -1, "outside");
    EXPECT_EQ(m.Get(1, 1), "e");
    EXPECT_EQ(m.Get(2, 0), "");
    m.SwapRows(0, 1);
    EXPECT_EQ(m, (CTextMatrix{{"d", "e", ""}, {"a", "b", "c"}}));
    EXPECT_TRUE(CValueMatrix(0, 3).IsEmpty());
    // Without rows the requested three columns are not kept either.
    EXPECT_EQ(CValueMatrix(0, 3).Columns(), 0);
    CValueMatrix filled(2, 2, 1.5);
    filled.Fill(-1);
    EXPECT_EQ(filled, (CValueMatrix{{-1, -1}, {-1, -1}}));
}

} // namespace
