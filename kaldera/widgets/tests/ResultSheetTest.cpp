/*
 * Pins down how texts placed by pixel position become plain text, with tabs between columns and a
 * line break after a row. The cases compare the whole string, so a missing or extra separator
 * fails as surely as a wrong order. Position alone sets the order, not the place of a cell in the
 * list.
 */
#include "ResultSheet.h"

#include <gtest/gtest.h>

namespace {

// With the default size, cells at left 5, 40 and 75 stand five pixels apart, and a row at top 10
// ends at 22, clear of the next at 30.
CSheetCell Cell(int left, int top, const char* text, int width = 30, int height = 12) {
    return {CRect{left, top, left + width, top + height}, text};
}

// The row rule in numbers: a cell at top 10 covers 10 to 22. One at top 12 has its middle at 18
// and stays on that line; one at top 17 has its middle at 23 and starts the next.
TEST(ResultSheet, LaysTextsOutAsTheyStand) {
    const struct {
        const char* name;
        std::vector<CSheetCell> cells;
        const char* sheet;
    } cases[] = {
        {"nothing", {}, ""},
        {"a label and its value", {Cell(40, 10, "2"), Cell(5, 10, "X1:")}, "X1:\t2\n"},
        {"a table given out of order",
         {Cell(40, 30, "0.84"), Cell(5, 30, "1"), Cell(40, 10, "SINE"), Cell(5, 10, "X"),
          Cell(5, 50, "3"), Cell(40, 50, "0.14")},
         "X\tSINE\n1\t0.84\n3\t0.14\n"},
        {"cells a few pixels lower stay on the line",
         {Cell(5, 10, "a"), Cell(40, 12, "b"), Cell(75, 8, "c")},
         "a\tb\tc\n"},
        {"a cell whose middle is below the line starts the next",
         {Cell(5, 10, "a"), Cell(40, 17, "b")},
         "a\nb\n"},
        // An empty cell keeps the cells after it in their columns; empty cells at the end of
        // a row move nothing, so no tab follows the last text.
        {"a row with an empty middle and an empty last cell",
         {Cell(5, 10, "X"), Cell(40, 10, "F1"), Cell(75, 10, "F2"), Cell(110, 10, "Comments"),
          Cell(5, 30, "1"), Cell(40, 30, ""), Cell(75, 30, "0.5"), Cell(110, 30, "")},
         "X\tF1\tF2\tComments\n1\t\t0.5\n"},
        {"an empty first cell", {Cell(40, 10, "b"), Cell(5, 10, "")}, "\tb\n"},
        {"empty texts with no text beside them add nothing",
         {Cell(5, 10, ""), Cell(5, 30, "a"), Cell(5, 50, ""), Cell(40, 50, "")},
         "a\n"},
        {"an empty frame drawn around a table is no cell",
         {Cell(0, 5, "", 120, 60), Cell(5, 10, "X"), Cell(40, 10, "Y"), Cell(5, 30, "1"),
          Cell(40, 30, "2")},
         "X\tY\n1\t2\n"},
        {"an empty row inside a table stays an empty line",
         {Cell(5, 10, "1"), Cell(40, 10, "2"), Cell(5, 30, ""), Cell(40, 30, ""), Cell(5, 50, "3"),
          Cell(40, 50, "4")},
         "1\t2\n\n3\t4\n"},
        {"an empty message line between texts adds nothing",
         {Cell(5, 10, "No Solutions!", 150), Cell(5, 30, "", 150), Cell(5, 50, "X1:"),
          Cell(40, 50, "1")},
         "No Solutions!\nX1:\t1\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayOutSheet(c.cells), c.sheet) << c.name;
    }
}

} // namespace
