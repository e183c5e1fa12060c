/*
 * Checks the cubic model without a dialog: table rows, overflow flag and equation texts. The table
 * and text tests run lists of cases through the public functions and compare whole strings, so a
 * change in number format, tidying or comment wording shows up here as well as a change in
 * arithmetic.
 */
#include "PolyIntersectModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PolyIntersectModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

// Joins the four cells of a row with spaces and ends the row with a newline, so one string
// comparison covers the whole table.
std::string Rows(const CPolyIntersectInput& in) {
    std::string text;
    for (const CResultRow& row : EvaluatePolyIntersect(in)) {
        text += row[0] + " " + row[1] + " " + row[2] + " " + row[3] + "\n";
    }
    return text;
}

TEST_F(PolyIntersectModelTest, ResultTable) {
    struct Case {
        const char* name;
        CPolyIntersectInput in;
        const char* rows;
    };
    // In the last case, x = 0.5 gives F1 = 0.125 - 0.5 + 1.5 - 4 = -2.875 and F2 = -0.125. Both
    // are exact ties at the third decimal, and the expected cells -2.88 and -0.12 pin rounding to
    // the even digit.
    const Case cases[] = {
        {"initial state",
         {},
         "1.00 0 0 Intersection\n3.00 0 0 Intersection\n5.00 0 0 Intersection\n"},
        {"x^3 against x meet at -1, 0, 1",
         {{1, 0, 0, 0}, {0, 0, 1, 0}, -1, 1},
         "-1.00 -1 -1 Intersection\n0.00 0 0 Intersection\n1.00 1 1 Intersection\n"},
        {"x^2 against 2",
         {{0, 1, 0, 0}, {0, 0, 0, 2}, 1, 1},
         "1.00 1 2 F1(x) < F2(x)\n2.00 4 2 F1(x) > F2(x)\n3.00 9 2 F1(x) > F2(x)\n"},
        // The cells agree to two decimals, the comment compares the unrounded values.
        {"differences beyond the second decimal",
         {{0, 0, 0, 1}, {0, 0, 0.001, 1}, 1, 1},
         "1.00 1 1 F1(x) < F2(x)\n2.00 1 1 F1(x) < F2(x)\n3.00 1 1 F1(x) < F2(x)\n"},
        {"negative side of the same",
         {{0, 0, 0, 1}, {0, 0, 0.001, 1}, -3, 1},
         "-3.00 1 1 F1(x) > F2(x)\n-2.00 1 1 F1(x) > F2(x)\n-1.00 1 1 F1(x) > F2(x)\n"},
        {"every term, fractional increment",
         {{1, -2, 3, -4}, {-1, 0, 0, 0}, 0.5, 0.25},
         "0.50 -2.88 -0.12 F1(x) < F2(x)\n0.75 -2.45 -0.42 F1(x) < F2(x)\n"
         "1.00 -2 -1 F1(x) < F2(x)\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.in), c.rows) << c.name;
    }
}

TEST_F(PolyIntersectModelTest, CubeThatGivesUpAddsNothingAndLeavesTheFlagAsTheSquareLeftIt) {
    // At 40000 the cube gives up and adds 0 while the square succeeds, so the value is just the
    // linear term, 40000, and the flag stays clear. With x = 1e9 the square itself gives up, which
    // leaves 0 and sets the flag.
    const CCubic cube{1, 0, 1, 0};
    EXPECT_DOUBLE_EQ(CubicValue(cube, 40000.0).value, 40000.0);
    EXPECT_EQ(CubicValue(cube, 40000.0).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(CubicValue(CCubic{0, 1, 0, 0}, 1e9).value, 0.0);
    EXPECT_EQ(CubicValue(CCubic{0, 1, 0, 0}, 1e9).OverflowFlag, 1);
}

TEST_F(PolyIntersectModelTest, EquationTexts) {
    struct Case {
        CPolyIntersectInput in;
        const char* f1;
        const char* f2;
        const char* caption;
    };
    const Case cases[] = {
        {{{1, 0, -1, 0}, {2, 0, 0, 0}},
         "F1(X) = +X^3-X",
         "F2(X) = +2X^3",
         "F1(X) = +X^3-X # F2(X) = +2X^3"},
        {{}, "F1(X) = ", "F2(X) = ", "F1(X) =  # F2(X) = "},
        {{{0, 1, 0, 1}, {-0.5, 1.5, -1, -999}},
         "F1(X) = +X^2+1",
         "F2(X) = -.50X^3+1.50X^2-X-999",
         "F1(X) = +X^2+1 # F2(X) = -.50X^3+1.50X^2-X-999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CubicEquationText("F1(X) = ", c.in.f1), c.f1);
        EXPECT_EQ(CubicEquationText("F2(X) = ", c.in.f2), c.f2);
        EXPECT_EQ(PolyIntersectCaptionText(c.in), c.caption);
    }
    // The bound is the untidied length: 10 + 10 + 8 + 7 = 35 characters of pieces per cubic, plus
    // 8 for the first label and 11 for the separator with the second.
    const CCubic longest{-999, -999, -999, -999};
    const CPolyIntersectInput both{longest, longest};
    EXPECT_LE(PolyIntersectCaptionText(both).size(), 89u);
}

} // namespace
