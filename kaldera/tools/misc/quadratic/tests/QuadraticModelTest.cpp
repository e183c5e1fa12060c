/*
 * Checks the quadratic model on its own: result texts for each kind of outcome, the tidied
 * equation, the value used for plotting with its overflow flag, and the printed lines. The fixture
 * fixes the locale around each test, and expected values are literal strings wherever the model
 * returns text.
 */
#include "QuadraticModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

namespace {

class QuadraticModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

TEST_F(QuadraticModelTest, ResultTexts) {
    struct Case {
        CQuadraticInput in;
        const char* message1;
        const char* message2;
        const char* x1;
        const char* x2;
    };
    // {-1, 2, -5} has a negative A: the discriminant is 4 - 20 = -16, so the real part is 1 and
    // the imaginary part 4 / -2 = -2. In the last case the message shows -29.97, but the root is
    // taken from the unrounded -29.9744, which gives -273.7444.
    const Case cases[] = {
        {{1, 2, 1},
         "Discriminant(0) is positive.",
         "Therefore, solutions are real.",
         "-1.0000",
         "-1.0000"},
        {{1, 2, 5},
         "Discriminant(-16) is negative.",
         "Therefore, solutions are imaginary.",
         "-1.0000 + 2.0000i",
         "-1.0000 + 2.0000i"},
        {{-1, 2, -5},
         "Discriminant(-16) is negative.",
         "Therefore, solutions are imaginary.",
         "1.0000 + -2.0000i",
         "1.0000 + -2.0000i"},
        {{0, 5, 1}, "No Solutions!", "", "No Solutions!", "No Solutions!"},
        {{0, 0, 0}, "No Solutions!", "", "No Solutions!", "No Solutions!"},
        {{2, 5, -3},
         "Discriminant(49) is positive.",
         "Therefore, solutions are real.",
         "0.5000",
         "-3.0000"},
        {{1, 0.5, 0},
         "Discriminant(0.25) is positive.",
         "Therefore, solutions are real.",
         "0.0000",
         "-0.5000"},
        {{-0.01, -3.16, -999},
         "Discriminant(-29.97) is negative.",
         "Therefore, solutions are imaginary.",
         "-158.0000 + -273.7444i",
         "-158.0000 + -273.7444i"},
    };
    for (const Case& c : cases) {
        const CQuadraticResult r = SolveQuadratic(c.in);
        // Names the coefficients in a failure, as the cases have no titles.
        const auto name = ::testing::Message() << c.in.a << ", " << c.in.b << ", " << c.in.c;
        EXPECT_EQ(r.message1, c.message1) << name;
        EXPECT_EQ(r.message2, c.message2) << name;
        EXPECT_EQ(r.x1, c.x1) << name;
        EXPECT_EQ(r.x2, c.x2) << name;
    }
    EXPECT_EQ(SolveQuadratic({2, 5, -3}).discriminant, "49");
    // 998001 - 4 * 998001 = -2994003, shown in full.
    EXPECT_EQ(SolveQuadratic({999, -999, 999}).discriminant, "-2994003");
}

TEST_F(QuadraticModelTest, EquationText) {
    struct Case {
        CQuadraticInput in;
        const char* text;
    };
    // Tidying drops a coefficient of 1, a zero fraction and the zero before a decimal point. A
    // leading plus stays when the X^2 term is missing, as in "+2.50X".
    const Case cases[] = {
        {{1, -3, 2}, "F(X) = X^2-3X+2"},
        {{0, 2.5, 0}, "F(X) = +2.50X"},
        {{0, 0, 0}, "F(X) = 0"},
        {{-1, 0, 1}, "F(X) = -X^2+1"},
        {{0.5, 1, -0.25}, "F(X) = .50X^2+X-.25"},
        {{0, 0, -7}, "F(X) = -7"},
        {{-999, -999, -999}, "F(X) = -999X^2-999X-999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuadraticEquationText(c.in), c.text);
    }
}

TEST_F(QuadraticModelTest, EvaluatorAndItsOverflowFlag) {
    const CQuadraticInput in{1, -3, 2};
    EXPECT_DOUBLE_EQ(QuadraticValue(in, 3.0).value, 2.0);
    EXPECT_EQ(QuadraticValue(in, 3.0).OverflowFlag, 0);
    const CQuadraticInput steep{999, 0, 0};
    // 999 * 1000^2 = 999000000 still passes, while x = 1001 gives 1000998999, which is flagged and
    // replaced by 0.
    EXPECT_DOUBLE_EQ(QuadraticValue(steep, 1000.0).value, 999000000.0);
    EXPECT_EQ(QuadraticValue(steep, 1000.0).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(QuadraticValue(steep, 1001.0).value, 0.0);
    EXPECT_EQ(QuadraticValue(steep, 1001.0).OverflowFlag, 1);
    // A normal value after an overflow shows that the flag does not carry over between calls.
    EXPECT_DOUBLE_EQ(QuadraticValue(steep, 2.0).value, 3996.0);
    EXPECT_EQ(QuadraticValue(steep, 2.0).OverflowFlag, 0);
}

TEST_F(QuadraticModelTest, PrintedLines) {
    const auto lines = QuadraticPrintedLines(SolveQuadratic({2, 5, -3}));
    // Stops the test before the indexing below if the count is wrong.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Solution: X1 = 0.5000");
    EXPECT_EQ(lines[1], "Solution: X2 = -3.0000");
}

} // namespace
