/*
 * Checks the Cramer model without a window: determinants and solutions, cell storage, the column
 * rule of the matrices, and the texts and facts for the plot. System builds the input from typed
 * rows, so the values pass through the same text conversion as in the dialog. Several tests set
 * the global OverflowFlag beforehand, because the code under test both reads and changes it.
 */
#include "CramerModel.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <vector>

namespace {

// The C locale fixes the decimal point, so that texts such as -2.5 are read and written alike on
// every machine.
class CramerModelTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

// A system from its rows as typed, each row the n coefficients and then the constant.
CCramerSystem System(std::initializer_list<std::vector<const char*>> rows) {
    // The number of rows gives the number of variables, so each row needs one text more than there
    // are rows.
    CCramerSystem s(static_cast<int>(rows.size()));
    int r = 0;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            s.SetCell(static_cast<int>(c), r, row[c]);
        }
        ++r;
    }
    return s;
}

using Texts = std::array<std::string, 9>;
const std::string U = "Undefined!";
const std::string O = "Overflowed!";

TEST_F(CramerModelTest, DeterminantsAndSolutions) {
    struct Case {
        const char* name;
        CCramerSystem system;
        Texts texts; // D, DX1 .. DX4, X1 .. X4
    };
    // The large cases sit around the limit of 999999999. 999 x 999 x 999 = 997002999 still fits,
    // but two such terms of equal sign do not. In four variables 170 x 170 x 170 x 170 = 835210000
    // fits, and each such term is followed by its opposite before another is added, so the sums go
    // back to 0. With 999 the very first product is too large, so D overflows although its terms
    // would cancel.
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
        // Clears what the previous case left behind, so that each case stands on its own.
        OverflowFlag = 0;
        EXPECT_EQ(SolveCramer(c.system), c.texts) << c.name;
    }
}

TEST_F(CramerModelTest, DeterminantOfChosenColumns) {
    const CCramerSystem s = System({{"2", "3", "6"}, {"1", "-1", "1"}});
    const int swapped[] = {1, 0};
    // Set on purpose: the determinant below has to clear a flag left over from earlier work.
    OverflowFlag = 1;
    // Columns in the order 1, 0 give 3 x 1 - -1 x 2 = 5, the opposite of D = -5.
    EXPECT_DOUBLE_EQ(CramerDeterminant(s, swapped), 5.0);
    EXPECT_EQ(OverflowFlag, 0);

    const CCramerSystem big = System(
        {{"999", "999", "999", "1"}, {"999", "999", "999", "1"}, {"999", "999", "999", "1"}});
    const int all[] = {0, 1, 2};
    // The first partial sum, 997002999, passes; the second, 1994005998, ends the sum with 0 and
    // the flag set.
    EXPECT_DOUBLE_EQ(CramerDeterminant(big, all), 0.0);
    EXPECT_EQ(OverflowFlag, 1);
}

TEST_F(CramerModelTest, CellsAsTyped) {
    CCramerSystem s(3);
    // Column 3 of a 3-variable grid holds the constants, so this is its last valid cell.
    s.SetCell(3, 2, "-2.5");
    s.SetCell(0, 0, "abc");
    // Column 4 would fit the arrays, which are sized for 4 variables, so it is the grid check that
    // has to reject it.
    s.SetCell(4, 0, "7"); // outside a 3-variable grid
    EXPECT_DOUBLE_EQ(s.Value(3, 2), -2.5);
    EXPECT_EQ(s.Text(3, 2), "-2.5");
    EXPECT_DOUBLE_EQ(s.Value(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(s.Value(4, 0), 0.0);
    EXPECT_EQ(s.Text(4, 0), "");
}

TEST_F(CramerModelTest, DeterminantMatrixColumns) {
    // DX2 of three variables shows grid columns 0, 3 (the constants), 2.
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 0), 0);
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 1), 3);
    EXPECT_EQ(DeterminantMatrixColumn(3, 2, 2), 2);
    EXPECT_EQ(DeterminantMatrixColumn(3, 0, 1), 1); // D shows the coefficients
    // The last DX matrix takes the constants in its last column: k = 3 gives grid column 4.
    EXPECT_EQ(DeterminantMatrixColumn(4, 4, 3), 4);
}

TEST_F(CramerModelTest, PlotLinesAndCaption) {
    struct Case {
        CCramerSystem system;
        const char* caption;
    };
    // The cases show the tidying and the missing terms: 3.00 becomes 3, a coefficient of 1 or -1
    // leaves only its sign, 0.5 loses its leading zero, and 2.50 keeps both decimals. An equation
    // without variables reads 0 =? 5.
    const Case cases[] = {
        {System({{"2", "3", "6"}, {"1", "-1", "1"}}), "@ F1: 2X!1+3X!2 = 6 @ F2: X!1-X!2 = 1"},
        {System({{"0", "0", "5"}, {"0", "2.5", "1"}}), "@ F1: 0 =? 5 @ F2: 2.50X!2 = 1"},
        {System({{"-1", "0", "-3"}, {"0.5", "-1", "0"}}), "@ F1: -X!1 = -3 @ F2: .5X!1-X!2 = 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CramerPlotCaption(c.system), c.caption);
    }
    const CCramerSystem s = System({{"2", "3", "6"}, {"1", "0", "1"}});
    // A set flag shows that CramerLineValue clears it even when nothing overflows.
    OverflowFlag = 1;
    EXPECT_DOUBLE_EQ(CramerLineValue(s, 0, 3.0), 0.0); // (6 - 2 x 3) / 3
    EXPECT_EQ(OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(CramerLineValue(s, 1, 3.0), -2.0); // B = 0: 1 - 1 x 3
}

TEST_F(CramerModelTest, PrintedLinesAndPlotFacts) {
    const Texts texts = SolveCramer(System({{"2", "3", "6"}, {"1", "-1", "1"}}));
    const std::vector<std::string> expected{"Determinant   = -5", "Determinant X1 = -9",
                                            "Determinant X2 = -4", "X1 = 1.80", "X2 = 0.80"};
    // Only the first two variables are printed, so the undefined texts at indexes 3, 4, 7 and 8
    // must not appear.
    EXPECT_EQ(CramerPrintedLines(2, texts), expected);

    const CPlotFacts facts = CramerPlotFacts();
    EXPECT_EQ(facts.titleId, 24u);
    ASSERT_EQ(facts.curves.size(), 2u);
    EXPECT_EQ(facts.curves[1].screenPen, (CCurveStyle{PS_SOLID, RGB(128, 0, 0)}));
    EXPECT_EQ(facts.legend, (std::vector<std::string>{"F1(x)", "F2(x)"}));
    EXPECT_FALSE(facts.plotButtonRedraws);
}

} // namespace
