/*
 * Checks the rational function's value, derivatives, flags and equation text. The number sets
 * below are chosen so that a particular power gives up or a denominator becomes zero, and Cells
 * shows the outcome as a user would read it. Several expectations depend on the order in which
 * RationalFunc takes its powers, so reordering an evaluator can break them even where the formula
 * is unchanged.
 */
#include "RationalFunc.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RationalFuncTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

using Numbers = RationalFunc::Numbers;

//                                   a  b  c  d  e  f  g  h  i  j  k  l  m  n
constexpr Numbers kReciprocal{{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}};
constexpr Numbers kSquare{{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
// The fraction counts in the derivative's factor but not in the power: F' at 3 is 2.5 * 3 = 7.50,
// with X^1.5 acting as X.
constexpr Numbers kPower2p5{{1, 2.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
// In F'' the remaining exponent is 1.5 - 2 = -0.5, and a negative one contributes nothing, hence
// the 0 expected at x = 4.
constexpr Numbers kPower1p5{{1, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
// 999X^0 + 999 makes the denominator 1998 at any x. Its square can still be taken but its fourth
// power gives up, so F' is defined and F'' is not.
constexpr Numbers kWide{{1, 1, 0, 0, 0, 0, 0, 999, 0, 0, 0, 0, 0, 999}};
constexpr Numbers kQuotient{{0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0, 0, 0, 1}};      // 1/(X^2+1)
constexpr Numbers kCubeOverX{{2, 3, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}};     // 2X^3/(X+1)
// The big power is the numerator's last, so its flag survives in F. In F'' a denominator power
// comes last and clears it, leaving 12 * 1000^2 = 12000000.
constexpr Numbers kThirdTermBig{{0, 0, 0, 0, 1, 4, 0, 0, 0, 0, 0, 0, 0, 1}};  // X^4/1
// The same X^4 as the first term: the two X^0 powers after it clear the flag, and F shows the
// constant 5 alone.
constexpr Numbers kFirstTermBig{{1, 4, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 1}};  // (X^4+5)/1
// F takes the numerator's powers after the denominator's, so the flag is clear and the result is
// 1/1. F' ends with the X^3 of D', which gives up at 40000 and is reported.
constexpr Numbers kDenTermBig{{0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 4, 0}};    // 1/(1+X^4)
// At 1000 the numerator's X^4 counts as 0, so F' becomes 4e9 * 1e6 / 1e12 = 4000. The X^1 power in
// D' then clears the flag.
constexpr Numbers kBigOverSquare{{0, 0, 0, 0, 1, 4, 0, 1, 2, 0, 0, 0, 0, 0}}; // X^4/X^2

// The three cells a tool shows for x: F, F', F'' in that order, each read right after its
// evaluation.
std::string Cells(const Numbers& numbers, double x) {
    const RationalFunc f(numbers);
    std::string text = RationalResultText(f.Value(x));
    text += " | " + RationalResultText(f.FirstDerivative(x));
    text += " | " + RationalResultText(f.SecondDerivative(x));
    return text;
}

TEST_F(RationalFuncTest, ValueAndDerivativeCells) {
    struct Case {
        const char* name;
        Numbers numbers;
        double x;
        const char* cells;
    };
    // Traced for 2X^3/(X+1) at 1: N = 2, N' = 6, N'' = 12, D = 2 and D' = 1. F' is (6 * 2 - 2 * 1)
    // / 4 = 2.50, and F'' is (24 * 4 - 2 * 2 * (12 - 2)) / 16 = 3.50.
    const Case cases[] = {
        {"all zero", Numbers{}, 1, "Undefined! | Undefined! | Undefined!"},
        {"1/X at -2", kReciprocal, -2, "-0.50 | -0.25 | -0.25"},
        {"1/X at 0", kReciprocal, 0, "Undefined! | Undefined! | Undefined!"},
        {"1/X at 2", kReciprocal, 2, "0.50 | -0.25 | 0.25"},
        {"X^2 at 3", kSquare, 3, "9 | 6 | 2"},
        {"X^2.5 is X^2 in F, 2.5X^1 in F'", kPower2p5, 3, "9 | 7.50 | 11.25"},
        {"X^1.5 is X, 1.5X^0.5 is 1.5X", kPower1p5, 4, "4 | 6 | 0"},
        {"1998 in the denominator: F'' gives up", kWide, 2, "0 | 0 | Undefined!"},
        {"1/(X^2+1) at 1", kQuotient, 1, "0.50 | -0.50 | 0.50"},
        {"2X^3/(X+1) at 1", kCubeOverX, 1, "1 | 2.50 | 3.50"},
        {"third numerator power gives up", kThirdTermBig, 1000,
         "Overflowed! | Overflowed! | 12000000"},
        {"first numerator power gives up unseen", kFirstTermBig, 1000, "5 | 4000000000 | 12000000"},
        {"a power of D' clears the numerator's overflow", kBigOverSquare, 1000,
         "Overflowed! | 4000 | Undefined!"},
        {"last denominator power of D' gives up", kDenTermBig, 40000,
         "1 | Overflowed! | -19200000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(c.numbers, c.x), c.cells) << c.name;
    }
}

TEST_F(RationalFuncTest, PartsAndFlags) {
    // At x = 2 the numerator is 2 * 8 = 16 with derivatives 6 * 4 = 24 and 12 * 2 = 24, and the
    // denominator is 3, whose fourth power is 81.
    const RationalFunc f(kCubeOverX);
    EXPECT_DOUBLE_EQ(f.Numerator(2).value, 16);
    EXPECT_DOUBLE_EQ(f.Denominator(2).value, 3);
    EXPECT_DOUBLE_EQ(f.TermsDerivative(RationalGroup::Numerator, 2).value, 24);
    EXPECT_DOUBLE_EQ(f.TermsDerivative(RationalGroup::Denominator, 2).value, 1);
    EXPECT_DOUBLE_EQ(f.TermsSecondDerivative(RationalGroup::Numerator, 2).value, 24);
    EXPECT_DOUBLE_EQ(f.TermsSecondDerivative(RationalGroup::Denominator, 2).value, 0);
    EXPECT_DOUBLE_EQ(f.DenominatorPower(2, 4).value, 81);
    EXPECT_EQ(f.DenominatorPower(2, 4).Undefined, 0);

    // A zero denominator sets the flag without a power; a defined value clears it again.
    EXPECT_DOUBLE_EQ(f.DenominatorPower(-1, 2).value, 0);
    EXPECT_EQ(f.DenominatorPower(-1, 2).Undefined, 1);
    EXPECT_DOUBLE_EQ(f.Value(2).value, 16.0 / 3.0);
    EXPECT_EQ(f.Value(2).Undefined, 0);

    // A fourth power of a denominator near 1000 gives up: 0, and undefined.
    const RationalFunc wide(kWide);
    EXPECT_DOUBLE_EQ(wide.DenominatorPower(0, 4).value, 0);
    EXPECT_EQ(wide.DenominatorPower(0, 4).OverflowFlag, 1);
    EXPECT_DOUBLE_EQ(wide.DenominatorPower(0, 1).value, 1998);
    EXPECT_EQ(wide.DenominatorPower(0, 1).OverflowFlag, 0);
    // The fourth power that gives up comes back as 0, which SecondDerivative treats like a zero
    // denominator: the result is Undefined, not merely overflowed.
    EXPECT_DOUBLE_EQ(wide.SecondDerivative(5).value, 0);
    EXPECT_EQ(wide.SecondDerivative(5).Undefined, 1);
    EXPECT_DOUBLE_EQ(wide.FirstDerivative(5).value, 1.0 / 1998.0);
    EXPECT_EQ(wide.FirstDerivative(5).Undefined, 0);
}

TEST_F(RationalFuncTest, EquationText) {
    struct Case {
        const char* name;
        Numbers numbers;
        const char* text;
    };
    // Terms with a zero coefficient are left out whatever their exponent, and a printed exponent
    // has no decimals, so 2.5 appears as 2.
    const Case cases[] = {
        {"all zero", Numbers{}, "F(X) = [] / []"},
        {"tidied", {3, 2, -1, 1, 0, 0, 5, 1, 1, 0, 0, 0, 0, 0}, "F(X) = [+3X^2-X+5] / [X]"},
        {"unit coefficient with exponent",
         {1, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1},
         "F(X) = [+X^2+X^0] / [+1]"},
        {"unit X after a term keeps its sign",
         {2, 3, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0.5},
         "F(X) = [+2X^3+X] / [X+.50]"},
        {"fractions and rounded exponent",
         {2.5, 2.5, 0, 4, 0, 0, -0.25, -1, 1, 0, 0, 0, 0, 0},
         "F(X) = [+2.50X^2-.25] / [-X]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RationalFunc(c.numbers).BuildEquationText(), c.text) << c.name;
    }

    // Every term and constant at its widest: nothing is tidied away, 88 characters.
    const Numbers widest{-999, 4, -999, 4, -999, 4, -999, -999, 4, -999, 4, -999, 4, -999};
    const std::string text = RationalFunc(widest).BuildEquationText();
    EXPECT_EQ(text, "F(X) = [-999X^4-999X^4-999X^4-999] / [-999X^4-999X^4-999X^4-999]");
    // Tidying strips the decimals of -999.00, so the bound is reached with -998.99: 8 + 37 + 5 +
    // 37 + 1 = 88, where 37 is three terms of 10 and a constant of 7.
    const Numbers untidy{-998.99, 4, -998.99, 4, -998.99, 4, -998.99,
                         -998.99, 4, -998.99, 4, -998.99, 4, -998.99};
    const std::string longest = RationalFunc(untidy).BuildEquationText();
    EXPECT_EQ(longest.size(), MaxRationalEquationText);
    EXPECT_EQ(longest, "F(X) = [-998.99X^4-998.99X^4-998.99X^4-998.99] / "
                       "[-998.99X^4-998.99X^4-998.99X^4-998.99]");
}

} // namespace
