/*
 * Checks the rules of a number field without a window: which characters may come in, how a whole
 * text is judged, and how values and the range message are written. The character filter and the
 * text check are separate layers: both characters of "5-" pass the decimal filter, and only the
 * text check refuses their order. The table tests stream the flags or the case name into the
 * failure, so the row at fault can be told from the output.
 */
#include "NumEditRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both strings are walked up to their terminator, so the null character itself cannot be a case.
// The row with flags 0 shows that tab and backspace pass without a base, while digits need one.
struct CharCase {
    unsigned flags;
    const char* accepted;
    const char* refused;
};

TEST(NumEditRules, KeystrokeFilterByBase) {
    const CharCase cases[] = {
        {NE_DECIMAL, "0123456789-.\t\b", "aA+ eE,x"},
        {NE_DECIMAL | NE_INTEGER, "0123456789-\t\b", ".aA+"},
        {NE_HEX, "0123456789abcdefABCDEF\t\b", "gG-.xX "},
        {NE_OCTAL, "01234567\t\b", "89-.aA"},
        {NE_BINARY, "01\t\b", "23-.aA"},
        {0, "\t\b", "01-.aA"},
    };
    for (const CharCase& c : cases) {
        for (const char* p = c.accepted; *p; ++p) {
            EXPECT_TRUE(NumEditAcceptsChar(c.flags, *p)) << c.flags << " '" << *p << "'";
        }
        for (const char* p = c.refused; *p; ++p) {
            EXPECT_FALSE(NumEditAcceptsChar(c.flags, *p)) << c.flags << " '" << *p << "'";
        }
    }
}

// Inserted text is held to a stricter rule than keys: tab passes as a keystroke above, yet "1\t2"
// is refused here. One bad character refuses the whole text, as the 2 in the binary "0102" does.
TEST(NumEditRules, InsertedTextMustPassTheFilterCharacterByCharacter) {
    EXPECT_TRUE(NumEditAcceptsInsertion(NE_DECIMAL, "-12.5"));
    EXPECT_FALSE(NumEditAcceptsInsertion(NE_DECIMAL, "1e9"));
    EXPECT_FALSE(NumEditAcceptsInsertion(NE_DECIMAL, "12\n"));
    EXPECT_FALSE(NumEditAcceptsInsertion(NE_DECIMAL, "1\t2"));
    EXPECT_TRUE(NumEditAcceptsInsertion(NE_HEX, "7fFF"));
    EXPECT_FALSE(NumEditAcceptsInsertion(NE_BINARY, "0102"));
}

// What the bounds mean depends on the base. Decimal rows use them as a range of values; the hex
// and octal rows pass with 0 and 0, so no range applies there; in the binary rows the maximum of
// 32 is a number of digits.
struct TextCase {
    const char* name;
    unsigned flags;
    double minimum;
    double maximum;
    std::string text;
    NumTextCheck expected;
};

// Fail is for a text of the wrong form, OutOfRange for a well-formed number outside the bounds, so
// sixty nines are OutOfRange and not Fail. In hex the value decides, not the length: 80000000
// fails with eight digits, while 0000000001 passes with ten.
TEST(NumEditRules, TextCheck) {
    const TextCase cases[] = {
        {"bound 99 passes", NE_DECIMAL, -99, 99, "99", NumTextCheck::Pass},
        {"bound -99 passes", NE_DECIMAL, -99, 99, "-99", NumTextCheck::Pass},
        {"999 out of range", NE_DECIMAL, -99, 99, "999", NumTextCheck::OutOfRange},
        {"two decimals pass", NE_DECIMAL, -99, 99, "1.23", NumTextCheck::Pass},
        {"third decimal fails", NE_DECIMAL, -99, 99, "1.234", NumTextCheck::Fail},
        {"minus after digit", NE_DECIMAL, -99, 99, "5-", NumTextCheck::Fail},
        {"second point", NE_DECIMAL, -99, 99, "1.2.", NumTextCheck::Fail},
        {"lone minus is 0", NE_DECIMAL, -99, 99, "-", NumTextCheck::Pass},
        {"-. is 0", NE_DECIMAL, -99, 99, "-.", NumTextCheck::Pass},
        {"empty is 0, outside 1..100", NE_DECIMAL, 1, 100, "", NumTextCheck::OutOfRange},
        {"huge pasted value", NE_DECIMAL, 1, 100, std::string(60, '9'), NumTextCheck::OutOfRange},
        {"hex max", NE_HEX, 0, 0, "7FFFFFFF", NumTextCheck::Pass},
        {"hex max lower case", NE_HEX, 0, 0, "7fffffff", NumTextCheck::Pass},
        {"hex one digit more", NE_HEX, 0, 0, "7FFFFFFF0", NumTextCheck::Fail},
        {"hex 80000000", NE_HEX, 0, 0, "80000000", NumTextCheck::Fail},
        {"hex leading zeros", NE_HEX, 0, 0, "0000000001", NumTextCheck::Pass},
        {"hex very long", NE_HEX, 0, 0, std::string(70, 'F'), NumTextCheck::Fail},
        {"binary 32 digits", NE_BINARY, 0, 32, std::string(32, '1'), NumTextCheck::Pass},
        {"binary 33 digits", NE_BINARY, 0, 32, std::string(33, '1'), NumTextCheck::Fail},
        {"octal anything", NE_OCTAL, 0, 0, std::string(40, '7'), NumTextCheck::Pass},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(CheckNumEditText(c.flags, c.minimum, c.maximum, c.text), c.expected) << c.name;
    }
}

// The large bounds need double: a float would turn 4294967281 into 4294967296. Reading a value
// skips leading blanks and stops at the first character that does not fit, so "  12.5abc" gives
// 12.5, and a text without digits gives 0.
TEST(NumEditRules, RangeMessageAndValues) {
    EXPECT_EQ(FormatRangeMessage(-99, 99), "Input range: -99.00 to 99.00");
    EXPECT_EQ(FormatRangeMessage(-4294967281.0, 4294967281.0),
              "Input range: -4294967281.00 to 4294967281.00");
    EXPECT_DOUBLE_EQ(NumEditValue("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(NumEditValue("-."), 0.0);
    EXPECT_DOUBLE_EQ(NumEditValue(""), 0.0);
    EXPECT_EQ(FormatNumEditValue(3, false), "3");
    EXPECT_EQ(FormatNumEditValue(-2.5, true), "-2.50");
}

} // namespace
