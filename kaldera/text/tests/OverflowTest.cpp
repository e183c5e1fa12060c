/*
 * Checks the overflow limit, the whole-number power and the cut to plot coordinates, together with
 * the program-wide flag that links them.
 */
#include "Overflow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CheckOverflow, LimitItselfOverflowsAndTheFlagIsAssignedNotAccumulated) {
    EXPECT_EQ(CheckOverflow(999999999.0), 1);
    EXPECT_EQ(OverflowFlag, 1);
    // A value just inside the limit clears the flag set by the check before.
    EXPECT_EQ(CheckOverflow(999999998.9), 0);
    EXPECT_EQ(OverflowFlag, 0);
    EXPECT_EQ(CheckOverflow(-999999999.0), 1);
    EXPECT_EQ(CheckOverflow(-999999998.9), 0);
    EXPECT_EQ(CheckOverflow(std::numeric_limits<double>::infinity()), 1);
}

struct PowCase {
    double x, y, result;
    int flag;
};

TEST(SafePow, IntegerExponentRule) {
    // The product starts from x itself, so 2^0.5 multiplies nothing and gives 2, and 2^-0.5 gives
    // its reciprocal. 200^4 ends at 1.6e9 with a clear flag because the last partial product
    // checked is 8e6.
    const PowCase cases[] = {
        {0, 0, 1, 0},    {0, -2, 0, 0},      {0, 3, 0, 0},        {-2, 3, -8, 0}, {2, 2.7, 4, 0},
        {2, 0.5, 2, 0},  {2, -0.5, 0.5, 0},  {2, -2, 0.25, 0},    {5, 1, 5, 0},   {7, 0, 1, 0},
        {-3, 2, 9, 0},   {1.5, 2, 2.25, 0},  {10, 9, 1e9, 0}, // the final product is not checked
        {10, 10, 0, 1}, // the partial product 1e9 is checked before the last step
        {-10, 10, 0, 1}, {200, 4, 1.6e9, 0}, {200, -1, 0.005, 0},
    };
    for (const PowCase& c : cases) {
        OverflowFlag = 1 - c.flag; // the routine must set the flag itself either way
        EXPECT_DOUBLE_EQ(SafePow(c.x, c.y), c.result) << c.x << "^" << c.y;
        EXPECT_EQ(OverflowFlag, c.flag) << c.x << "^" << c.y;
    }
}

TEST(SafePow, ExtremeExponentsEndAndStayDefined) {
    // The repeat count is capped at 32767, so this loop ends.
    EXPECT_DOUBLE_EQ(SafePow(1.0, 1e300), 1.0);
    EXPECT_EQ(OverflowFlag, 0);
    // Gives up at 2^30 = 1073741824, the first power of two beyond the limit.
    EXPECT_DOUBLE_EQ(SafePow(2.0, 1e300), 0.0);
    EXPECT_EQ(OverflowFlag, 1);
    // 0.5^32767 underflows to 0: its reciprocal is beyond every limit.
    EXPECT_DOUBLE_EQ(SafePow(0.5, -1e9), 0.0);
    EXPECT_EQ(OverflowFlag, 1);
    // NaN yields a repeat count of 0 and is not below zero, so the base comes back unchanged.
    EXPECT_DOUBLE_EQ(SafePow(3.0, std::nan("")), 3.0);
}

TEST(ClampToScreen, CutsTruncatesAndGivesZeroAfterOverflow) {
    struct Case {
        double value;
        int result;
    };
    const Case cases[] = {{19999.9, 19999}, {-25000, -20000}, {20000, 20000}, {-20000, -20000},
                          {1e300, 20000},   {-3.7, -3},       {3.7, 3},       {std::nan(""), 0}};
    // A set flag would turn these results into 0.
    OverflowFlag = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToScreen(c.value), c.result) << c.value;
    }
    OverflowFlag = 1;
    EXPECT_EQ(ClampToScreen(123.0), 0);
    // Leaves the shared flag clear for later tests.
    OverflowFlag = 0;
}

} // namespace
