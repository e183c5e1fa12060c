/*
 * Checks the two token parsers, one for 16-bit integers and one for reals, which return an empty
 * optional for a token that is not a number in full. ParseReal separates form from range: a
 * well-formed token that is too large gives infinity and one that is too small gives zero. Very
 * long tokens get cases of their own, for correct rounding as well as for size.
 */
#include "number/NumberParse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using ksolve::ParseInteger16;
using ksolve::ParseReal;

namespace {

TEST(ParseInteger16, AcceptsSignedDecimalsWithinSixteenBits) {
    // The limit applies to the value and not to the number of digits, so leading zeros are
    // accepted at any of the lengths tried here.
    const std::pair<const char*, int> valid[] = {
        {"12", 12},
        {"+5", 5},
        {"-0", 0},
        {"-32768", -32768},
        {"32767", 32767},
        {"0000000000000000000000001", 1},
        {"-00032768", -32768},
    };
    for (const auto& [token, value] : valid) {
        const auto parsed = ParseInteger16(token);
        ASSERT_TRUE(parsed.has_value()) << token;
        EXPECT_EQ(*parsed, value) << token;
    }
}

TEST(ParseInteger16, RejectsEverythingElse) {
    // Even a leading blank is refused, so the token has to be cut out cleanly before it is parsed.
    for (const char* token : {"", "-", "+", "2.5", "1e3", "32768", "-32769", "99999999999999999999",
                              "0x10", "12a", "--1", "+-1", " 1", "\xC3\xA9"}) {
        EXPECT_FALSE(ParseInteger16(token).has_value()) << token;
    }
}

TEST(ParseReal, AcceptsTheUsualDecimalNotation) {
    const std::pair<const char*, long double> valid[] = {
        {"12", 12.0L},   {"-0.5", -0.5L},     {"2.2E-6", 2.2e-6L},   {"2.2e-6", 2.2e-6L},
        {"+.5", 0.5L},   {"5.", 5.0L},        {"1e+5", 1e5L},        {"-0", 0.0L},
        {"0.000", 0.0L}, {"00012.50", 12.5L}, {"1E5000", HUGE_VALL}, {"1e-5000", 0.0L},
    };
    for (const auto& [token, value] : valid) {
        const auto parsed = ParseReal(token);
        ASSERT_TRUE(parsed.has_value()) << token;
        EXPECT_EQ(*parsed, value) << token;
    }
}

TEST(ParseReal, RejectsWhatIsNotANumber) {
    for (const char* token : {"", "-", ".", "-.", "e5", "1e", "1e+", "1.2.3", "1,5", "inf", "nan",
                              "0x1p3", "--1", "1e5.0", "abc", "1d5", "\x01"}) {
        EXPECT_FALSE(ParseReal(token).has_value()) << token;
    }
}

TEST(ParseReal, LongTokensKeepCorrectRounding) {
    // 1 + 2^-64 lies exactly half-way between two long doubles and rounds to even (1);
    // any non-zero digit far behind it, past the digits kept, must tip it upwards.
    const std::string halfway =
        "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(*ParseReal(halfway), 1.0L);
    // The 1 after 2000 zeros lifts the value just above the half-way point, so the result is the
    // next long double, 2^-63 higher. Cutting off the far digits without noting that one was not
    // zero would give 1.
    EXPECT_EQ(*ParseReal(halfway + std::string(2000, '0') + "1"), 1.0L + std::ldexp(1.0L, -63));
    EXPECT_EQ(*ParseReal(halfway + std::string(2000, '0')), 1.0L);
}

TEST(ParseReal, MegabyteTokensAreHandled) {
    EXPECT_EQ(*ParseReal("1" + std::string(1 << 20, '0')), HUGE_VALL);
    EXPECT_EQ(*ParseReal("0." + std::string(1 << 20, '0') + "1"), 0.0L);
    EXPECT_EQ(*ParseReal(std::string(1 << 20, '0') + "7"), 7.0L);
    // The exponent here has about a million digits and fits no integer type, so it has to be
    // capped while it is read and not wrap around.
    EXPECT_EQ(*ParseReal("1e" + std::string(1 << 20, '9')), HUGE_VALL);
    EXPECT_EQ(*ParseReal("1e-" + std::string(1 << 20, '9')), 0.0L);
    // The bad character comes last, so the token must be checked to its end even though the value
    // is long out of range by then.
    EXPECT_FALSE(ParseReal(std::string(1 << 20, '7') + "x").has_value());
    EXPECT_FALSE(ParseInteger16(std::string(1 << 20, '7')).has_value());
}

} // namespace
