#include "DerivativeModel.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

class DerivativeModelTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

using Numbers = RationalFunc::Numbers;

std::string Row(const Numbers& numbers, double x) {
    RationalFunc f(numbers);
    const CDerivativeRow row = DerivativeRowTexts(f, x);
    return row[0] + " " + row[1] + " " + row[2] + " " + row[3];
}

TEST_F(DerivativeModelTest, RowTexts) {
    //                            a  b  c  d  e  f  g  h  i  j  k  l  m  n
    const Numbers reciprocal{{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}};
    const Numbers square{{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    const Numbers bigCube{{0, 0, 0, 0, 999, 4, 0, 0, 0, 0, 0, 0, 0, 1}};
    struct Case {
        const char* name;
        Numbers numbers;
        double x;
        const char* row;
    };
    const Case cases[] = {
        {"initial fields", Numbers{}, 1, "1.00 Undefined! Undefined! Undefined!"},
        {"1/X at -2", reciprocal, -2, "-2.00 -0.50 -0.25 -0.25"},
        {"1/X at 0", reciprocal, 0, "0.00 Undefined! Undefined! Undefined!"},
        {"1/X at 2", reciprocal, 2, "2.00 0.50 -0.25 0.25"},
        {"X^2 at 3", square, 3, "3.00 9 6 2"},
        {"X^2 at -0.5", square, -0.5, "-0.50 0.25 -1 2"},
        {"third numerator power gives up", bigCube, 1000,
         "1000.00 Overflowed! Overflowed! 11988000000"},
    };
    for (const Case& c : cases) {
        OverflowFlag = 1;
        EXPECT_EQ(Row(c.numbers, c.x), c.row) << c.name;
    }
}

TEST_F(DerivativeModelTest, CurvesFollowTheEvaluators) {
    RationalFunc f({0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeValue), 0.5);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeFirst), -0.25);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 2, DerivativeSecond), 0.25);
    EXPECT_DOUBLE_EQ(DerivativeCurveValue(f, 0, DerivativeSecond), 0.0);
}

TEST_F(DerivativeModelTest, PlotFacts) {
    const CPlotFacts facts = DerivativePlotFacts();
    EXPECT_EQ(facts.titleId, 27u);
    const std::vector<CCurveFacts> curves{
        {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, RGB(128, 0, 0)}},
        {{PS_SOLID, RGB(0, 128, 128)}, {PS_DASH, RGB(0, 128, 128)}},
    };
    EXPECT_EQ(facts.curves, curves);
    EXPECT_EQ(facts.legend, (std::vector<std::string>{"F(x)", "F'(x)", "F''(x)"}));
}

} // namespace
