/*
 * Checks the linear equation model without a dialog: the three-row table, the values handed to the
 * plot, and the equation texts. Inputs are written as {M, B, D, A} for F = (Mx + B - D) / A,
 * followed by the initial X and the increment. Expected results are literal strings, so rounding
 * and sign placement are checked along with the arithmetic.
 */
#include "LinearEqModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

namespace {

class LinearEqModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

using Row = CResultRow;

TEST_F(LinearEqModelTest, Table) {
    struct Case {
        const char* name;
        CLinearEqInput in;
        CResultTable rows;
    };
    // Shared by several cases below, so a change here alters their expected rows too.
    const CLineFunction identity{1, 0, 0, 1}; // F = x
    const CLineFunction three{0, 3, 0, 1};    // F = 3
    // Some cases pin less obvious rules. 1/3 and 0.33 both show as 0.33 but compare as greater, so
    // the comment column uses the unrounded values. {2, 3, 1, -4} at x = 0 gives (3 - 1) / -4 =
    // -0.50. One zero denominator makes the comment Undefined, while the other function still
    // shows its value.
    const Case cases[] = {
        {"all zero",
         {},
         {Row{"1", "Undefined", "Undefined", "Undefined"},
          Row{"3", "Undefined", "Undefined", "Undefined"},
          Row{"5", "Undefined", "Undefined", "Undefined"}}},
        {"x against 3",
         {{identity, three}, 1, 2},
         {Row{"1", "1", "3", "F1(x) < F2(x)"}, Row{"3", "3", "3", "Intersection"},
          Row{"5", "5", "3", "F1(x) > F2(x)"}}},
        {"increment 0",
         {{identity, three}, -2.5, 0},
         {Row{"-2.50", "-2.50", "3", "F1(x) < F2(x)"}, Row{"-2.50", "-2.50", "3", "F1(x) < F2(x)"},
          Row{"-2.50", "-2.50", "3", "F1(x) < F2(x)"}}},
        {"one third is not 0.33",
         {{CLineFunction{0, 1, 0, 3}, CLineFunction{0, 0.33, 0, 1}}, 1, 2},
         {Row{"1", "0.33", "0.33", "F1(x) > F2(x)"}, Row{"3", "0.33", "0.33", "F1(x) > F2(x)"},
          Row{"5", "0.33", "0.33", "F1(x) > F2(x)"}}},
        {"D is subtracted, A divides",
         {{CLineFunction{2, 3, 1, -4}, identity}, 0, 1},
         {Row{"0", "-0.50", "0", "F1(x) < F2(x)"}, Row{"1", "-1", "1", "F1(x) < F2(x)"},
          Row{"2", "-1.50", "2", "F1(x) < F2(x)"}}},
        {"one zero denominator",
         {{identity, CLineFunction{5, 1, 1, 0}}, 1, 2},
         {Row{"1", "1", "Undefined", "Undefined"}, Row{"3", "3", "Undefined", "Undefined"},
          Row{"5", "5", "Undefined", "Undefined"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TabulateLinearEq(c.in), c.rows) << c.name;
    }
}

TEST_F(LinearEqModelTest, ValuesForThePlot) {
    // (2 * 3 + 3 - 1) / 4 = 2.
    EXPECT_DOUBLE_EQ(LinearEqValue({2, 3, 1, 4}, 3.0).value, 2.0);
    EXPECT_EQ(LinearEqValue({2, 3, 1, 4}, 3.0).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(LinearEqValue({2, 3, 1, 0}, 3.0).value, 0.0); // drawn as y = 0
}

TEST_F(LinearEqModelTest, EquationTexts) {
    struct Case {
        CLineFunction f;
        int number;
        const char* text;
    };
    // B and D are merged into one constant: 3 - 1 gives +2, and 1 - 1 drops out of the text. With
    // A = 0 the division is left out, and with M and the constant also 0 nothing follows the
    // equals sign.
    const Case cases[] = {
        {{2, 3, 1, 1}, 1, "F1(X) = (2X+2) / +1"},
        {{1, 0, 0, 1}, 2, "F2(X) = (X) / +1"},
        {{-0.5, 1, 1, -2}, 1, "F1(X) = (-.50X) / -2"},
        {{0, 3, 0, 1}, 2, "F2(X) = +3) / +1"},
        {{4, 1, 0, 0}, 1, "F1(X) = 4X+1"},
        {{0, 2, 2, 0}, 1, "F1(X) = "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinearEqFunctionText(c.f, c.number), c.text);
    }
    // The caption joins both texts with a bar, whereas the printout takes them as separate lines.
    const CLinearEqInput in{{CLineFunction{2, 3, 1, 1}, CLineFunction{0, 3, 0, 1}}, 1, 2};
    EXPECT_EQ(LinearEqCaption(in), "F1(X) = (2X+2) / +1 | F2(X) = +3) / +1");
    EXPECT_EQ(LinearEqPrintedLines(in),
              (std::vector<std::string>{"F1(X) = (2X+2) / +1", "F2(X) = +3) / +1"}));
}

} // namespace
