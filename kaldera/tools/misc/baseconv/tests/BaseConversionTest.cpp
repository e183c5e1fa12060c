/*
 * Pins how a typed number is shown in decimal, hexadecimal, octal and binary, with one signed
 * 32-bit value behind the four texts. Most checks go through ConvertFromText, while others call
 * the parser, the formatter and the decimal reduction directly. The two input paths treat large
 * numbers differently: decimal input drops its fraction and wraps modulo 2^32, whereas the other
 * bases parse like strtol and clamp to the 32-bit range. The last test feeds output texts back in
 * as input to show that the fields agree.
 */
#include "BaseConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The bit pattern of -1, used both as expected output and as typed input. The case table keeps its
// c_str() pointer, so the string must stay unchanged while that table is in use.
const std::string ThirtyTwoOnes(32, '1');

struct FieldCase {
    const char* name;
    BaseField source;
    const char* typed;
    const char* dec;
    const char* hex;
    const char* oct;
    const char* bin;
};

TEST(BaseConversion, FourFieldsShowOneValue) {
    // 3000000000 - 4294967296 gives -1294967296, and 4294967281 is 15 short of 2^32, so it gives
    // -15. Hex 80000000 is 2^31, one above the largest value, and stops at 2147483647 instead of
    // wrapping.
    const FieldCase cases[] = {
        {"dec 255", BaseField::Dec, "255", "255", "FF", "377", "11111111"},
        {"dec -1", BaseField::Dec, "-1", "-1", "FFFFFFFF", "37777777777", ThirtyTwoOnes.c_str()},
        {"dec 3e9", BaseField::Dec, "3000000000", "-1294967296", "B2D05E00", "26264057000",
         "10110010110100000101111000000000"},
        {"dec fraction", BaseField::Dec, "12.75", "12", "C", "14", "1100"},
        {"dec negative fraction", BaseField::Dec, "-12.75", "-12", "FFFFFFF4", "37777777764",
         "11111111111111111111111111110100"},
        {"dec top of field", BaseField::Dec, "4294967281", "-15", "FFFFFFF1", "37777777761",
         "11111111111111111111111111110001"},
        {"dec bottom of field", BaseField::Dec, "-4294967281", "15", "F", "17", "1111"},
        {"dec empty", BaseField::Dec, "", "0", "0", "0", "0"},
        {"dec minus alone", BaseField::Dec, "-", "0", "0", "0", "0"},
        {"bin saturates", BaseField::Bin, ThirtyTwoOnes.c_str(), "2147483647", "7FFFFFFF",
         "17777777777", "1111111111111111111111111111111"},
        {"oct saturates", BaseField::Oct, "20000000000", "2147483647", "7FFFFFFF", "17777777777",
         "1111111111111111111111111111111"},
        {"hex lower case", BaseField::Hex, "ff", "255", "FF", "377", "11111111"},
        {"hex too big", BaseField::Hex, "80000000", "2147483647", "7FFFFFFF", "17777777777",
         "1111111111111111111111111111111"},
        {"hex stops at non-digit", BaseField::Hex, "1g2", "1", "1", "1", "1"},
        {"bin stops at 2", BaseField::Bin, "1012", "5", "5", "5", "101"},
        {"oct empty", BaseField::Oct, "", "0", "0", "0", "0"},
    };
    for (const FieldCase& c : cases) {
        const CBaseTexts texts = ConvertFromText(c.source, c.typed);
        EXPECT_EQ(texts.dec, c.dec) << c.name;
        EXPECT_EQ(texts.hex, c.hex) << c.name;
        EXPECT_EQ(texts.oct, c.oct) << c.name;
        EXPECT_EQ(texts.bin, c.bin) << c.name;
        EXPECT_EQ(texts.Text(BaseField::Hex), texts.hex) << c.name;
    }
}

TEST(BaseConversion, StrtolRulesForSignsPrefixesAndNegativeSaturation) {
    // Leading blanks and a sign are accepted: 7 * 16 + 15 = 127, then negated.
    EXPECT_EQ(TextToLong("  -7f", 16), -127);
    EXPECT_EQ(TextToLong("+17", 8), 15);
    EXPECT_EQ(TextToLong("0x1A", 16), 26);
    // Without a hex digit after it, "0x" is no prefix: the 0 is read and parsing stops at the x.
    EXPECT_EQ(TextToLong("0xg", 16), 0);
    // One below the lowest value, so it clamps; the next input is exactly the lowest value and
    // needs no clamping.
    EXPECT_EQ(TextToLong("-80000001", 16), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TextToLong("-80000000", 16), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(TextToLong("7FFFFFFF", 16), 2147483647);
    // 500 octal digits overflow 64 bits as well, so the parser must saturate however long the text
    // is.
    EXPECT_EQ(TextToLong(std::string(500, '7'), 8), 2147483647);
    EXPECT_EQ(TextToLong("12", 1), 0);
}

TEST(BaseConversion, LtoaTextsOfTheExtremes) {
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(LongToText(lowest, 10), "-2147483648");
    // A minus sign belongs to base 10; the other bases show the unsigned bit pattern, here 2^31.
    EXPECT_EQ(LongToText(lowest, 16), "80000000");
    EXPECT_EQ(LongToText(lowest, 8), "20000000000");
    EXPECT_EQ(LongToText(lowest, 2), "1" + std::string(31, '0'));
    EXPECT_EQ(LongToText(0, 2), "0");
}

TEST(BaseConversion, DecReductionIsDefinedForEveryDouble) {
    EXPECT_EQ(ReduceToLow32(4294967296.0), 0);
    // The fraction is cut toward zero first: -4294967297 is -2^32 - 1, which leaves -1.
    EXPECT_EQ(ReduceToLow32(-4294967297.9), -1);
    EXPECT_EQ(ReduceToLow32(2147483648.0), std::numeric_limits<std::int32_t>::min());
    // Beyond the 64-bit range: 1e19 mod 2^32 is 2313682944; 2^70 + 2^40 + 3 * 2^20 leaves 3 * 2^20.
    EXPECT_EQ(ReduceToLow32(1e19), -1981284352);
    EXPECT_EQ(ReduceToLow32(std::ldexp(1.0, 70) + std::ldexp(1.0, 40) + std::ldexp(3.0, 20)),
              3 << 20);
    EXPECT_EQ(ReduceToLow32(-std::ldexp(1.0, 70) - 1.0), 0); // -1 is lost in the rounding
    EXPECT_EQ(ReduceToLow32(-std::ldexp(1.0, 60) - 1.0), 0);
    // 2^50 is below 2^53, so a double still holds the extra -1, and it survives the reduction.
    EXPECT_EQ(ReduceToLow32(-std::ldexp(1.0, 50) - 1.0), -1);
    // Infinity and NaN have no remainder, so they are defined to give 0.
    EXPECT_EQ(ReduceToLow32(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(ReduceToLow32(std::nan("")), 0);
    EXPECT_EQ(ConvertFromDecValue(255.0).hex, "FF");
}

TEST(BaseConversion, ReconvertingTheRestoredTextAfterARefusalAgreesEverywhere) {
    // Typing a ninth digit into HEX «8000000» is refused and the field restores «8000000»;
    // converting the restored text again gives the value all four fields must show.
    const CBaseTexts refused = ConvertFromText(BaseField::Hex, "80000000");
    // One zero less makes this 2^27, which fits, so the refused and the restored text give
    // different values.
    const CBaseTexts restored = ConvertFromText(BaseField::Hex, "8000000");
    EXPECT_EQ(refused.dec, "2147483647");
    EXPECT_EQ(restored.dec, "134217728");
    EXPECT_EQ(ConvertFromText(BaseField::Dec, restored.dec).hex, "8000000");
    EXPECT_EQ(ConvertFromText(BaseField::Oct, restored.oct).value, restored.value);
    EXPECT_EQ(ConvertFromText(BaseField::Bin, restored.bin).value, restored.value);
}

} // namespace
