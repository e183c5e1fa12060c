/*
 * Turns a typed token into a 16-bit integer or a long double, and returns nullopt unless the whole
 * token is a number. Each parser moves one index through the token. The real parser gathers
 * significant digits and a decimal exponent, then passes them as a fresh text to strtold, which
 * does the rounding.
 */
#include "NumberParse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ksolve {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// More significant digits than any value near the 48-bit range needs to round correctly;
// the digits beyond are folded into one sticky digit.
constexpr std::size_t MaxSignificantDigits = 800;
constexpr long long ExponentLimit = 1'000'000'000;
// Beyond these decimal exponents a value is certainly infinite or zero in long double.
constexpr long long HugeDecimalExponent = 6000;

} // namespace

std::optional<std::int16_t> ParseInteger16(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    if (i == token.size()) {
        return std::nullopt;
    }
    long magnitude = 0;
    for (; i < token.size(); ++i) {
        if (!IsDigit(token[i])) {
            return std::nullopt;
        }
        // Growth stops once the magnitude is past 32768, so a long row of digits cannot overflow
        // and still fails the range check below.
        if (magnitude <= 32768) {
            magnitude = magnitude * 10 + (token[i] - '0');
        }
    }
    const long value = negative ? -magnitude : magnitude;
    if (value < -32768 || value > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

std::optional<long double> ParseReal(std::string_view token) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    // The value is digits * 10^exponent once the token is read.
    std::string digits;
    long long exponent = 0;
    bool sticky = false;
    bool sawDigit = false;
    auto takeDigit = [&](char c, bool fraction) {
        sawDigit = true;
        if (digits.empty() && c == '0') {
            // Leading zeros are not stored, but those after the point still lower the exponent:
            // 0.05 gives digits "5" and exponent -2.
            exponent -= fraction ? 1 : 0;
        } else if (digits.size() < MaxSignificantDigits) {
            digits.push_back(c);
            exponent -= fraction ? 1 : 0;
        } else {
            sticky = sticky || c != '0';
            // A digit before the point that is not stored still counts as a factor of ten.
            exponent += fraction ? 0 : 1;
        }
    };
    while (i < token.size() && IsDigit(token[i])) {
        takeDigit(token[i++], false);
    }
    if (i < token.size() && token[i] == '.') {
        ++i;
        while (i < token.size() && IsDigit(token[i])) {
            takeDigit(token[i++], true);
        }
    }
    // "5." and ".5" pass, but a lone sign or point does not.
    if (!sawDigit) {
        return std::nullopt;
    }
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
            negativeExponent = token[i] == '-';
            ++i;
        }
        if (i == token.size()) {
            return std::nullopt;
        }
        long long written = 0;
        for (; i < token.size(); ++i) {
            if (!IsDigit(token[i])) {
                return std::nullopt;
            }
            // Past the limit, digits are still checked but no longer added, so written stays below
            // 10^10 and cannot overflow.
            if (written < ExponentLimit) {
                written = written * 10 + (token[i] - '0');
            }
        }
        exponent += negativeExponent ? -written : written;
    }
    if (i != token.size()) {
        return std::nullopt;
    }
    if (digits.empty()) {
        return 0.0L;
    }
    if (sticky) {
        // One nonzero digit stands for all those dropped; it is enough to tell a value just above
        // a rounding tie from the tie itself.
        digits.push_back('1');
        --exponent;
    }
    // The value lies below 10^magnitudeExponent: 0.05 has one digit and exponent -2, which gives
    // -1.
    const long long magnitudeExponent = exponent + static_cast<long long>(digits.size());
    long double value = 0.0L;
    if (magnitudeExponent > HugeDecimalExponent) {
        value = HUGE_VALL;
    } else if (magnitudeExponent >= -HugeDecimalExponent) {
        digits += 'e';
        digits += std::to_string(exponent);
        // The text holds no decimal point, so the locale's separator cannot affect the result.
        value = std::strtold(digits.c_str(), nullptr);
    }
    return negative ? -value : value;
}

} // namespace ksolve
