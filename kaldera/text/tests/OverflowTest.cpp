#include "Overflow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CheckOverflow, LimitItselfOverflowsAndTheFlagIsAssignedNotAccumulated) {
    EXPECT_EQ(CheckOverflow(999999999.0), 1);
    EXPECT_TRUE(Checked(999999999.0).OverflowFlag);
    EXPECT_EQ(CheckOverflow(999999998.9), 0);
    EXPECT_FALSE(Checked(999999998.9).OverflowFlag);
    EXPECT_EQ(CheckOverflow(-999999999.0), 1);
    EXPECT_EQ(CheckOverflow(-999999998.9), 0);
    EXPECT_EQ(CheckOverflow(std::numeric_limits<double>::infinity()), 1);
    EXPECT_DOUBLE_EQ(Checked(-999999999.0).value, -999999999.0);
}

struct PowCase {
    double x, y, result;
    int flag;
};

TEST(SafePow, IntegerExponentRule) {
    const PowCase cases[] = {
        {0, 0, 1, 0},    {0, -2, 0, 0},      {0, 3, 0, 0},        {-2, 3, -8, 0}, {2, 2.7, 4, 0},
        {2, 0.5, 2, 0},  {2, -0.5, 0.5, 0},  {2, -2, 0.25, 0},    {5, 1, 5, 0},   {7, 0, 1, 0},
        {-3, 2, 9, 0},   {1.5, 2, 2.25, 0},  {10, 9, 1e9, 0}, // the final product is not checked
        {10, 10, 0, 1}, // the partial product 1e9 is checked before the last step
        {-10, 10, 0, 1}, {200, 4, 1.6e9, 0}, {200, -1, 0.005, 0},
    };
    for (const PowCase& c : cases) {
        const CValue power = SafePow(c.x, c.y);
        EXPECT_DOUBLE_EQ(power.value, c.result) << c.x << "^" << c.y;
        EXPECT_EQ(power.OverflowFlag, c.flag) << c.x << "^" << c.y;
    }
}

TEST(SafePow, ExtremeExponentsEndAndStayDefined) {
    EXPECT_DOUBLE_EQ(SafePow(1.0, 1e300).value, 1.0);
    EXPECT_EQ(SafePow(1.0, 1e300).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(SafePow(2.0, 1e300).value, 0.0);
    EXPECT_EQ(SafePow(2.0, 1e300).OverflowFlag, 1);
    // 0.5^32767 underflows to 0: its reciprocal is beyond every limit.
    EXPECT_DOUBLE_EQ(SafePow(0.5, -1e9).value, 0.0);
    EXPECT_EQ(SafePow(0.5, -1e9).OverflowFlag, 1);
    EXPECT_DOUBLE_EQ(SafePow(3.0, std::nan("")).value, 3.0);
}

TEST(ClampToScreen, CutsTruncatesAndGivesZeroAfterOverflow) {
    struct Case {
        double value;
        int result;
    };
    const Case cases[] = {{19999.9, 19999}, {-25000, -20000}, {20000, 20000}, {-20000, -20000},
                          {1e300, 20000},   {-3.7, -3},       {3.7, 3},       {std::nan(""), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToScreen({c.value}), c.result) << c.value;
    }
    EXPECT_EQ(ClampToScreen({123.0, true}), 0);
}

} // namespace
