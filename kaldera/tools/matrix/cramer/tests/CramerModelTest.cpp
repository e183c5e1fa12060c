/*
 * Checks the calculations and texts behind the Cramer's Rule tool without opening a window.
 * Systems are built from cell texts and passed to the solver or to the plot and print functions,
 * while the window layout is computed from plain sizes; most checks run through tables of cases.
 * Several systems probe overflow, which is noted while the terms are being added, so a determinant
 * can count as overflowed although its final value is small.
 */
#include "CramerModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

class CramerModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

// A system from its rows as typed, each row the n coefficients and then the constant.
CCramerSystem System(std::initializer_list<std::initializer_list<std::string>> rows) {
    return CCramerSystem(CTextMatrix(rows));
}

using Texts = std::array<std::string, 9>;
// Expected for variables not in use and for solutions whose D has the value 0.
const std::string U = "Undefined!";
// Expected in place of a determinant whose calculation overflowed. Its value is still kept, and
// the solutions are worked out from that value.
const std::string O = "Overflowed!";

TEST_F(CramerModelTest, DeterminantsAndSolutions) {
    struct Case {
        const char* name;
        CCramerSystem system;
        Texts texts; // D, DX1 .. DX4, X1 .. X4
    };
    // With 100000 on the diagonal, D = 10^10 is shown as overflowed but still divides: X1 = 500000
    // / 10^10 = 0.00005, which rounds to 0. In the 4 x 4 case with 999, a single product 999^4 is
    // already too large, and since the products cancel to 0 the solutions are undefined. With 170,
    // each product is 835210000 in size; added in an order that cancels them in pairs they stay at
    // that size, while the two positive ones together would double it.
    const Case cases[] = {
        {"two variables",
         System({{"2", "3", "6"}, {"1", "-1", "1"}}),
         {"-5", "-9", "-4", U, U, "1.80", "0.80", U, U}},
        {"dependent rows",
         System({{"1", "2", "3"}, {"2", "4", "6"}}),
         {"0", "0", "0", U, U, U, U, U, U}},
        {"all zero", System({{"0", "0", "0"}, {"0", "0", "0"}}), {"0", "0", "0", U, U, U, U, U, U}},
        {"2 x 2 keeps an overflowed value",
         System({{"100000", "0", "5"}, {"0", "100000", "7"}}),
         {O, "500000", "700000", U, U, "0", "0", U, U}},
        {"three variables",
         System({{"1", "1", "1", "6"}, {"0", "2", "5", "-4"}, {"2", "5", "-1", "27"}}),
         {"-21", "-105", "-63", "42", U, "5", "3", "-2", U}},
        {"3 x 3 largest diagonal",
         System({{"999", "0", "0", "1"}, {"0", "999", "0", "1"}, {"0", "0", "999", "1"}}),
         {"997002999", "998001", "998001", "998001", U, "0", "0", "0", U}},
        {"3 x 3 partial sum overflows",
         System({{"999", "999", "999", "999"},
                 {"999", "999", "999", "999"},
                 {"999", "999", "999", "999"}}),
         {O, O, O, O, U, U, U, U, U}},
        {"4 x 4 identity",
         System({{"1", "0", "0", "0", "1"},
                 {"0", "1", "0", "0", "2"},
                 {"0", "0", "1", "0", "3"},
                 {"0", "0", "0", "1", "4"}}),
         {"1", "1", "2", "3", "4", "1", "2", "3", "4"}},
        {"4 x 4 identity, rows 0 and 1 swapped",
         System({{"0", "1", "0", "0", "1"},
                 {"1", "0", "0", "0", "2"},
                 {"0", "0", "1", "0", "3"},
                 {"0", "0", "0", "1", "4"}}),
         {"-1", "-2", "-1", "-3", "-4", "2", "1", "3", "4"}},
        {"4 x 4 first term overflows although the determinant is 0",
         System({{"999", "0", "0", "0", "1"},
                 {"0", "999", "0", "0", "1"},
                 {"0", "0", "999", "999", "1"},
                 {"0", "0", "999", "999", "1"}}),
         {O, "0", "0", "0", "0", U, U, U, U}},
        {"4 x 4 large terms cancel one by one",
         System({{"170", "170", "0", "0", "0"},
                 {"170", "170", "0", "0", "0"},
                 {"0", "0", "170", "170", "0"},
                 {"0", "0", "170", "170", "0"}}),
         {"0", "0", "0", "0", "0", U, U, U, U}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SolveCramer(c.system), c.texts) << c.name;
    }
}

TEST_F(CramerModelTest, DeterminantOfChosenColumns) {
    const CCramerSystem s = System({{"2", "3", "6"}, {"1", "-1", "1"}});
    // Taking column 1 before column 0 gives the rows 3, 2 and -1, 1, with the determinant 3 x 1 -
    // 2 x -1 = 5, the opposite of D = -5.
    const int swapped[] = {1, 0};
    EXPECT_DOUBLE_EQ(CramerDeterminant(s, swapped).value, 5.0);
    EXPECT_EQ(CramerDeterminant(s, swapped).OverflowFlag, 0);

    const CCramerSystem big = System(
        {{"999", "999", "999", "1"}, {"999", "999", "999", "1"}, {"999", "999", "999", "1"}});
    const int all[] = {0, 1, 2};
    EXPECT_DOUBLE_EQ(CramerDeterminant(big, all).value, 0.0);
    // The six products of 999^3 cancel to exactly 0, but a sum on the way grew too large. The
    // value alone does not show this, so the flag has to be read as well.
    EXPECT_EQ(CramerDeterminant(big, all).OverflowFlag, 1);
}

TEST_F(CramerModelTest, CellsAsTyped) {
    // Three rows make a system of three variables, whose grid has four columns; the fifth column
    // here lies outside it.
    CTextMatrix typed(3, 5);
    typed.At(2, 3) = "-2.5";
    typed.At(0, 0) = "abc";
    typed.At(0, 4) = "7"; // outside a 3-variable grid
    const CCramerSystem s(typed);
    EXPECT_DOUBLE_EQ(s.Value(2, 3), -2.5);
    EXPECT_EQ(s.Text(2, 3), "-2.5");
    // A text without a number counts as 0.
    EXPECT_DOUBLE_EQ(s.Value(0, 0), 0.0);
    // A cell outside the grid reads as 0 with an empty text, even though the source matrix holds
    // "7" there.
    EXPECT_DOUBLE_EQ(s.Value(0, 4), 0.0);
    EXPECT_EQ(s.Text(0, 4), "");
}

TEST_F(CramerModelTest, DeterminantMatrixColumns) {
    // DX2 of three variables shows grid columns 0, 3 (the constants), 2.
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 0), 0);
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 1), 3);
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 2), 2);
    EXPECT_EQ(DeterminantMatrixColumn(3, 0, 1), 1); // D shows the coefficients
    // In DXj, column j - 1 is taken from grid column n, the constants: for DX4 of four variables
    // column 3 becomes 4.
    EXPECT_EQ(DeterminantMatrixColumn(4, 4, 3), 4);
}

TEST_F(CramerModelTest, DeterminantWindowPlacesTheGrids) {
    struct Case {
        int n;
        CSize window;
        std::vector<std::array<int, 3>> grids; // left, top, centred
    };
    // Cells 28 pixels wide, title bars 19 high.
    const Case cases[] = {
        // Grids of 2, 3 and 4 rows are 75, 98 and 121 high: the window ends 10 below the last.
        {2, {167, 170}, {{10, 5, 1}, {10, 85, 0}, {81, 85, 0}}},
        {3, {233, 216}, {{10, 5, 0}, {114, 5, 0}, {10, 108, 0}, {114, 108, 0}}},
        {4, {299, 388}, {{10, 5, 1}, {10, 131, 0}, {147, 131, 0}, {10, 257, 0}, {147, 257, 0}}},
    };
    for (const Case& c : cases) {
        // The tops follow from the grid heights with 5 pixels between: for three variables the
        // second line of grids starts at 5 + 98 + 5 = 108 and ends at 206, so the window is 216
        // high. Grid widths grow by 33 a column, the 28 of the cell and 5 more.
        const CDeterminantWindowLayout layout = DeterminantWindowLayout(c.n, 28, 19);
        EXPECT_EQ(layout.window, c.window) << c.n;
        std::vector<std::array<int, 3>> grids;
        for (const CDeterminantGridPlace& g : layout.grids) {
            grids.push_back({g.left, g.top, g.centred ? 1 : 0});
        }
        EXPECT_EQ(grids, c.grids) << c.n;
    }
}

TEST_F(CramerModelTest, PlotLinesAndCaption) {
    struct Case {
        CCramerSystem system;
        const char* caption;
    };
    const Case cases[] = {
        {System({{"2", "3", "6"}, {"1", "-1", "1"}}), "@ F1: 2X!1+3X!2 = 6 @ F2: X!1-X!2 = 1"},
        {System({{"0", "0", "5"}, {"0", "2.5", "1"}}), "@ F1: 0 =? 5 @ F2: 2.50X!2 = 1"},
        {System({{"-1", "0", "-3"}, {"0.5", "-1", "0"}}), "@ F1: -X!1 = -3 @ F2: .5X!1-X!2 = 0"},
    };
    // Terms with coefficient 0 are left out, 1 and -1 leave only their sign, 0.5 is written .5 and
    // 2.5 is written 2.50. A row with both coefficients 0 becomes 0 =? 5.
    for (const Case& c : cases) {
        EXPECT_EQ(CramerPlotCaption(c.system), c.caption);
    }
    const CCramerSystem s = System({{"2", "3", "6"}, {"1", "0", "1"}});
    EXPECT_DOUBLE_EQ(CramerLineValue(s, 0, 3.0).value, 0.0); // (6 - 2 x 3) / 3
    EXPECT_EQ(CramerLineValue(s, 0, 3.0).OverflowFlag, 0);
    // When the second coefficient is 0 there is nothing to divide by, and the undivided difference
    // comes back; it is not a height on the line.
    EXPECT_DOUBLE_EQ(CramerLineValue(s, 1, 3.0).value, -2.0); // B = 0: 1 - 1 x 3
}

TEST_F(CramerModelTest, PrintedLines) {
    const Texts texts = SolveCramer(System({{"2", "3", "6"}, {"1", "-1", "1"}}));
    // The label of D is padded so that its equals sign lines up with those below. Just the first
    // two variables are printed, although the array holds nine texts.
    const std::vector<std::string> expected{"Determinant   = -5", "Determinant X1 = -9",
                                            "Determinant X2 = -4", "X1 = 1.80", "X2 = 0.80"};
    EXPECT_EQ(CramerPrintedLines(2, texts), expected);
}

} // namespace
