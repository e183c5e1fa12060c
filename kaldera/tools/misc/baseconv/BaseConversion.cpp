/*
 * Converts text and numbers between decimal, hexadecimal, octal and binary by passing through one
 * signed 32-bit integer. A source text is first parsed to that integer, and TextsOf then renders
 * the integer in all four bases. Decimal input goes through a double and wraps modulo 2^32, while
 * the other bases go through TextToLong and saturate. The functions share no state, so each result
 * depends on its arguments alone.
 */
#include "BaseConversion.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The 99 lies above the largest radix, 36, so a caller's single test digit >= radix rejects both
// non-digits and digits too large for the base.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return 99;
}

bool IsBlank(char c) {
    // isspace is undefined for negative arguments other than EOF, so a char above 127 has to
    // become unsigned first.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The HEX field's text is read through a 40-character buffer.
constexpr std::size_t HexTextLimit = 40;

// The DEC field's text as the C library's atof reads it in the C locale (the field holds only
// digits, a minus sign and a point).
double DecimalValue(std::string_view text) {
    // from_chars skips neither blanks nor a leading plus, so both are stepped over here; a minus
    // is left for it to read.
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && text[i] == '+') {
        ++i;
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    return result.ec == std::errc{} ? value : 0.0;
}

} // namespace

int RadixOf(BaseField field) {
    switch (field) {
    case BaseField::Dec:
        return 10;
    case BaseField::Hex:
        return 16;
    case BaseField::Oct:
        return 8;
    case BaseField::Bin:
        return 2;
    }
    return 10;
}

std::string LongToText(std::int32_t value, int radix) {
    if (radix < 2 || radix > 36) {
        return {};
    }
    const bool negative = radix == 10 && value < 0;
    // The magnitude of INT32_MIN fits an unsigned 32-bit value; other bases show the pattern.
    std::uint32_t rest = static_cast<std::uint32_t>(value);
    if (negative) {
        // Negating in unsigned arithmetic is defined for INT32_MIN too: 0x80000000 stays
        // 2147483648, which a signed negation could not hold.
        rest = 0u - rest;
    }
    std::string digits;
    // The body runs once even for 0, which gives "0" and not an empty text. Remainders come lowest
    // digit first, hence the insertion at the front.
    do {
        const unsigned digit = rest % static_cast<unsigned>(radix);
        digits.insert(digits.begin(),
                      static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10));
        rest /= static_cast<unsigned>(radix);
    } while (rest != 0);
    if (negative) {
        digits.insert(digits.begin(), '-');
    }
    return digits;
}

std::int32_t TextToLong(std::string_view text, int radix) {
    if (radix < 2 || radix > 36) {
        return 0;
    }
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The prefix is taken only when a hexadecimal digit follows it. "0x1F" gives 31, while a bare
    // "0x" is read as the digit 0 and stops at the x.
    if (radix == 16 && i + 2 < text.size() && text[i] == '0' &&
        (text[i + 1] == 'x' || text[i + 1] == 'X') && DigitValue(text[i + 2]) < 16) {
        i += 2;
    }
    // Accumulate in 64 bits and stop growing once past the 32-bit range.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        if (digit >= radix) {
            break;
        }
        // Before each multiplication the magnitude is at most 2^31, so even radix 36 stays far
        // inside 64 bits. Further digits are still consumed but change nothing.
        if (magnitude <= Limit) {
            magnitude = magnitude * radix + digit;
        }
    }
    // Limit is 2^31, one more than the largest positive result: hexadecimal "80000000" gives
    // 2147483647, and with a minus sign it gives -2147483648.
    if (negative) {
        return magnitude >= Limit ? std::numeric_limits<std::int32_t>::min()
                                  : static_cast<std::int32_t>(-magnitude);
    }
    return magnitude >= Limit ? std::numeric_limits<std::int32_t>::max()
                              : static_cast<std::int32_t>(magnitude);
}

std::int32_t ReduceToLow32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    constexpr double TwoTo32 = 4294967296.0;
    // fmod is exact, so this is the value's true residue modulo 2^32.
    double residue = std::fmod(std::trunc(value), TwoTo32);
    // fmod keeps the sign of its dividend, so negative residues are moved into 0 to 2^32 - 1
    // before the unsigned cast. For example, -4294967281 becomes 15.
    if (residue < 0.0) {
        residue += TwoTo32;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(residue));
}

const std::string& CBaseTexts::Text(BaseField field) const {
    switch (field) {
    case BaseField::Dec:
        return dec;
    case BaseField::Hex:
        return hex;
    case BaseField::Oct:
        return oct;
    case BaseField::Bin:
        return bin;
    }
    return dec;
}

CBaseTexts TextsOf(std::int32_t value) {
    return {value, LongToText(value, 10), LongToText(value, 16), LongToText(value, 8),
            LongToText(value, 2)};
}

CBaseTexts ConvertFromDecValue(double value) {
    return TextsOf(ReduceToLow32(value));
}

// The source decides how large input behaves: decimal "4294967295" wraps to -1, but hexadecimal
// "FFFFFFFF" saturates to 2147483647.
CBaseTexts ConvertFromText(BaseField source, std::string_view text) {
    switch (source) {
    case BaseField::Dec:
        return ConvertFromDecValue(DecimalValue(text));
    case BaseField::Hex:
        return TextsOf(TextToLong(text.substr(0, HexTextLimit), 16));
    case BaseField::Oct:
    case BaseField::Bin:
        return TextsOf(TextToLong(text, RadixOf(source)));
    }
    return TextsOf(0);
}
