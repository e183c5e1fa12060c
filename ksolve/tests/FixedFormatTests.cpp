#include "number/FixedFormat.h"
#include "number/Real48.h"

#include <cmath>
#include <gtest/gtest.h>

using ksolve::FormatFixed;
using ksolve::Real48;

namespace {

struct FormatCase {
    long double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FixedFormat, WritesWidthAndDecimalsFromTheExactValue) {
    const FormatCase cases[] = {
        {0.125L, 0, 2, "0.13"}, // exact half: away from zero, unlike printf
        {-0.125L, 0, 2, "-0.13"},
        {2.5L, 0, 0, "3"},
        {-2.5L, 0, 0, "-3"},
        {0.5L, 0, 0, "1"},
        {1.5L, 8, 3, "   1.500"},
        {-1.5L, 8, 3, "  -1.500"},
        {1.0L, 20, 4, "              1.0000"},
        {123456.789L, 5, 2, "123456.79"}, // wider than the field, never cut
        {-0.001L, 5, 2, "-0.00"},         // negative rounding to zero keeps its sign
        {-0.004999L, 0, 2, "-0.00"},
        {0.0L, 5, 2, " 0.00"},
        {-0.0L, 5, 2, " 0.00"}, // a zero never shows a minus
        {0.0L, 0, 0, "0"},
        {9.9996L, 0, 3, "10.000"},
        {1e-30L, 12, 4, "      0.0000"},
        {std::ldexp(1.0L, -128), 0, 18, "0.000000000000000000"},
        {std::ldexp(1.0L, -60), 0, 18, "0.000000000000000001"}, // 8.67e-19 rounds up
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.expected)
            << "value " << static_cast<double>(c.value) << " as " << c.width << ":" << c.decimals;
    }
}

TEST(FixedFormat, StoredValuesShowTheirBinaryValueNotTheTypedDecimal) {
    // The stored 1.005 lies below 1.005 and the stored 0.005 above 0.005.
    EXPECT_EQ(FormatFixed(Real48(1.005L), 0, 2), "1.00");
    EXPECT_EQ(FormatFixed(Real48(0.005L), 0, 2), "0.01");
    EXPECT_EQ(FormatFixed(Real48(2.675L), 0, 2), "2.67");
    EXPECT_EQ(FormatFixed(Real48(1e30L), 0, 4), "999999999999534741748122124288.0000");
    EXPECT_EQ(FormatFixed(Real48::Largest(), 0, 4), "170141183460314489226776631181521715200.0000");
    EXPECT_EQ(FormatFixed(-static_cast<long double>(Real48::Largest()), 45, 1),
              "   -170141183460314489226776631181521715200.0");
}

TEST(FixedFormat, HandlesValuesBeyondOneHundredTwentyEightBits) {
    // 2^200 in long double: the digits come from the slow exact path.
    EXPECT_EQ(FormatFixed(std::ldexp(1.0L, 200), 0, 1),
              "1606938044258990275541962092341162602522202993782792835301376.0");
}

} // namespace
