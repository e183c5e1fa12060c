#include "DerivativeModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DerivativeModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

using Numbers = RationalFunc::Numbers;

// The table as the dialog shows it, one line per row.
std::string Table(const Numbers& numbers, double initialX, double increment) {
    RationalFunc f(numbers);
    std::string text;
    for (const CResultRow& row : TabulateDerivatives(f, initialX, increment)) {
        for (const std::string& cell : row) {
            // The last cell is recognised by its address, not its text. Comparing texts would
            // break the line too early in a row such as 1.00 Undefined! Undefined! Undefined!.
            text += cell + (&cell == &row.back() ? "\n" : " ");
        }
    }
    return text;
}

TEST_F(DerivativeModelTest, Tables) {
    //                            a  b  c  d  e  f  g  h  i  j  k  l  m  n
    const Numbers reciprocal{{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}};
    const Numbers square{{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    const Numbers bigPower{{0, 0, 0, 0, 999, 4, 0, 0, 0, 0, 0, 0, 0, 1}};
    struct Case {
        const char* name;
        Numbers numbers;
        double initialX;
        double increment;
        const char* table;
    };
    const Case cases[] = {
        {"initial fields", Numbers{}, 1, 2,
         "1.00 Undefined! Undefined! Undefined!\n"
         "3.00 Undefined! Undefined! Undefined!\n"
         "5.00 Undefined! Undefined! Undefined!\n"},
        {"1/X from -2 by 2", reciprocal, -2, 2,
         "-2.00 -0.50 -0.25 -0.25\n"
         "0.00 Undefined! Undefined! Undefined!\n"
         "2.00 0.50 -0.25 0.25\n"},
        {"increment 0 repeats the row", square, 3, 0, "3.00 9 6 2\n3.00 9 6 2\n3.00 9 6 2\n"},
        {"X^2 by halves", square, -0.5, 0.5, "-0.50 0.25 -1 2\n0.00 0 0 2\n0.50 0.25 1 2\n"},
        {"third numerator power gives up", bigPower, 999, 1,
         "999.00 995009990004999 3984023984004 11964035988\n"
         "1000.00 Overflowed! Overflowed! 11988000000\n"
         "1001.00 Overflowed! Overflowed! 12011987988\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Table(c.numbers, c.initialX, c.increment), c.table) << c.name;
    }
}

TEST_F(DerivativeModelTest, CurvesFollowTheEvaluators) {
    RationalFunc f({0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeValue).value, 0.5);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeFirst).value, -0.25);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeSecond).value, 0.25);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 0, DerivativeSecond).value, 0.0);
}

} // namespace
