/*
 * Pins down the 48-bit real format: rounding to 40 significant bits, the ends of the range and the
 * layout of the stored bits. Rounding goes to the nearest value with ties to even, and only
 * afterwards is the range checked. Values too large raise an error, while values too small quietly
 * become zero. Expected values are built from powers of two, which long double holds exactly, so
 * the comparisons need no tolerance.
 */
#include "number/CRuntimeError.h"
#include "number/Real48.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using ksolve::CRuntimeError;
using ksolve::Real48;
using ksolve::RoundToReal48;

namespace {

long double Pow2(int exponent) {
    return std::ldexp(1.0L, exponent);
}

// The conversion to Real48 is what may throw; the result is the error's code, or 0 if the value
// could be stored.
int StoreError(long double value) {
    try {
        Real48 stored = value;
        (void)stored;
    } catch (const CRuntimeError& error) {
        return error.Code();
    }
    return 0;
}

struct RoundingCase {
    const char* name;
    long double input;
    long double expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.name;
}

class Real48Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Real48Rounding, RoundsToNearestWithTiesToEven) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(RoundToReal48(c.input), c.expected) << c.name;
    // Ties go to even and not towards one side, so negating the input must do no more than negate
    // the result.
    EXPECT_EQ(RoundToReal48(-c.input), -c.expected) << c.name << " (negated)";
}

// One unit in the last place of values in [1, 2) is 2^-39.
INSTANTIATE_TEST_SUITE_P(
    Halves, Real48Rounding,
    testing::Values(RoundingCase{"exact", 1.0L + Pow2(-39), 1.0L + Pow2(-39)},
                    RoundingCase{"half below even stays", 1.0L + Pow2(-40), 1.0L},
                    RoundingCase{"half above odd goes up", 1.0L + 3 * Pow2(-40), 1.0L + Pow2(-38)},
                    RoundingCase{"just over half goes up", 1.0L + Pow2(-40) + Pow2(-62),
                                 1.0L + Pow2(-39)},
                    RoundingCase{"just under half goes down", 1.0L + Pow2(-40) - Pow2(-62), 1.0L},
                    RoundingCase{"carry into the exponent", 2.0L - Pow2(-41), 2.0L},
                    RoundingCase{"one tenth", 0.1L, 0x1.999999999ap-4L}),
    [](const testing::TestParamInfo<RoundingCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "half
        // below even stays" becomes half_below_even_stays.
        std::string name = param.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(Real48Range, LimitsAreTheFormatsExtremes) {
    EXPECT_EQ(static_cast<long double>(Real48::Largest()), (Pow2(40) - 1) * Pow2(87));
    EXPECT_EQ(static_cast<long double>(Real48::Smallest()), Pow2(-128));
    EXPECT_EQ(Real48(1.0L).Bits(), 0x81u); // exponent byte 129, fraction 0
    // The sign is the top bit, bit 47, and the exponent is the lowest byte; -1 therefore differs
    // from 1 in the leading 8 alone.
    EXPECT_EQ(Real48(-1.0L).Bits(), 0x800000000081u);
    EXPECT_EQ(Real48::Largest().Bits(), 0x7FFFFFFFFFFFu);
    EXPECT_EQ(Real48(-0.0L).Bits(), 0u); // no negative zero
    EXPECT_FALSE(std::signbit(static_cast<long double>(Real48(-0.0L))));
}

TEST(Real48Range, ValuesAboveTheRangeOverflow) {
    const long double largest = Real48::Largest();
    EXPECT_EQ(StoreError(largest), 0);
    // Neighbouring values at the top of the range are 2^87 apart, so half a step is 2^86. Adding
    // 2^85 is a quarter step and rounds back down to the largest value.
    EXPECT_EQ(StoreError(largest + Pow2(85)), 0) << "below the half-way point rounds down";
    EXPECT_EQ(StoreError(largest + Pow2(86)), CRuntimeError::Overflow)
        << "the tie rounds to the even 2^127, which is out of range";
    EXPECT_EQ(StoreError(Pow2(127)), CRuntimeError::Overflow);
    EXPECT_EQ(StoreError(-1e39L), CRuntimeError::Overflow);
    EXPECT_EQ(StoreError(std::numeric_limits<long double>::infinity()), CRuntimeError::Overflow);
    EXPECT_EQ(StoreError(std::numeric_limits<long double>::quiet_NaN()),
              CRuntimeError::InvalidOperation);
}

TEST(Real48Range, ValuesBelowTheRangeBecomeZero) {
    EXPECT_EQ(RoundToReal48(Pow2(-128)), Pow2(-128));
    // 2^-129 is half the smallest value, and the next line tries three quarters of it. Both become
    // 0 and neither is rounded up to 2^-128, because there are no denormal values below the
    // smallest.
    EXPECT_EQ(RoundToReal48(Pow2(-129)), 0.0L);
    EXPECT_EQ(RoundToReal48(-Pow2(-129) * 1.5L), 0.0L);
    EXPECT_EQ(RoundToReal48(1e-45L), 0.0L);
    EXPECT_EQ(RoundToReal48(Pow2(-128) * (1 - Pow2(-45))), Pow2(-128))
        << "rounds up to the smallest value first";
}

TEST(Real48Bits, RoundTripThroughTheStoredBits) {
    for (const long double value : {1.0L, -2.5L, 3.14159L, 1e30L, -7e-35L, 123456.789L}) {
        const Real48 stored = value;
        // Compared with the stored value and not with the literal, since 3.14159, for example, has
        // already been rounded by the first conversion.
        EXPECT_EQ(static_cast<long double>(Real48::FromBits(stored.Bits())),
                  static_cast<long double>(stored));
    }
}

} // namespace
