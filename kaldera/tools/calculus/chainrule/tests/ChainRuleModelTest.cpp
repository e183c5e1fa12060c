#include "ChainRuleModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChainRuleModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

std::string Results(const CChainRuleInput& in) {
    const CChainRuleResult r = EvaluateChainRule(in);
    return r.value + " " + r.derivative + " | " + r.nextValue + " " + r.nextDerivative;
}

TEST_F(ChainRuleModelTest, ResultTable) {
    struct Case {
        const char* name;
        CChainRuleInput in;
        const char* results;
    };
    //               a   b  c  d   e  f  g  x0 inc
    const Case cases[] = {
        {"defaults", {}, "0 0 | 0 0"},
        {"square of x^2+1", {1, 1, 2, 0, 0, 1, 2, 1, 2}, "4 8 | 100 120"},
        {"c = 0: B x^0 is B, its derivative term 0", {1, 3, 0, 0, 0, 0, 1, 2, 0}, "3 0 | 3 0"},
        {"c = 2.5 acts as 2 in F", {1, 1, 2.5, 0, 0, 0, 1, 3, 0}, "9 7.50 | 9 7.50"},
        {"both terms", {2, 1, 2, -1, 3, 0, 1, 2, 1}, "-8 -16 | -36 -42"},
        {"x = 0 with exponent 0 in F'", {1, 2, 1, 0, 0, 1, 0, 0, 0}, "1 0 | 1 0"},
        {"sum overflows",
         {1, 99, 4, 0, 0, 0, 1, 200, 0},
         "Overflowed! Overflowed! | Overflowed! Overflowed!"},
        {"power of the sum overflows",
         {1, 99, 1, 0, 0, 0, 4, 200, -199},
         "Overflowed! Overflowed! | 96059601 384238404"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Results(c.in), c.results) << c.name;
    }
}

TEST_F(ChainRuleModelTest, OverflowedValueIsZeroWithTheFlagSetForThePlot) {
    const CChainRuleInput in{1, 99, 4, 0, 0, 0, 1, 1, 2};
    EXPECT_DOUBLE_EQ(ChainRuleCurveValue(in, 200.0, ChainValue).value, 0.0);
    EXPECT_EQ(ChainRuleCurveValue(in, 200.0, ChainValue).OverflowFlag, 1);
    EXPECT_DOUBLE_EQ(ChainRuleCurveValue(in, 2.0, ChainValue).value, 99.0 * 16.0);
    EXPECT_EQ(ChainRuleCurveValue(in, 2.0, ChainValue).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(ChainRuleCurveValue(in, 2.0, ChainDerivative).value, 99.0 * 4.0 * 8.0);
    EXPECT_EQ(ChainRuleCurveValue(in, 2.0, ChainDerivative).OverflowFlag, 0);
}

// A zero A reduces the text to 0 whatever the other numbers are. Coefficients of 1 and a power of
// 1 on X are left out, yet the outer power is written even when it is 1 or 0. The D term carries
// its plus sign even when it comes first, as in (+2.50X^0-4).
TEST_F(ChainRuleModelTest, EquationText) {
    struct Case {
        CChainRuleInput in;
        const char* text;
    };
    const Case cases[] = {
        {{2, 3, 2, 0, 0, 1, 2}, "F(X) = 2(3X^2+1)^2"},
        {{1, 1, 1, -1, 3, 0, 1}, "F(X) = (X-X^3)^1"},
        {{}, "F(X) = 0"},
        {{0, 5, 2, 1, 1, 3, 2}, "F(X) = 0"},
        {{1, 0, 2, 1, 2, 0, 1}, "F(X) = (X^2)^1"},
        {{1, 2, 1, 1, 1, 0, 3}, "F(X) = (2X+X)^3"},
        {{-1, 0, 0, 2.5, 0, -4, 0}, "F(X) = -(+2.50X^0-4)^0"},
        {{1.5, 0, 0, 0, 0, 0, 1}, "F(X) = 1.50()^1"},
        {{-99, -99, 4, -99, 4, -99, 4}, "F(X) = -99(-99X^4-99X^4-99)^4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChainRuleEquationText(c.in), c.text);
    }
}

} // namespace
