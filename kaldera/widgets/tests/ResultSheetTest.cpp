#include "ResultSheet.h"

#include <gtest/gtest.h>

namespace {

CSheetCell Cell(int left, int top, const char* text, int width = 30, int height = 12) {
    return {CRect{left, top, left + width, top + height}, text};
}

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
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayOutSheet(c.cells), c.sheet) << c.name;
    }
}

} // namespace
