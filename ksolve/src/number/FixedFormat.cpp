/*
 * Writes a long double in fixed point with integer arithmetic, so that rounding is decided on the
 * exact binary value. The value is split into a 64-bit significand and a power of two, scaled by
 * ten to the number of decimals, and shifted to a rounded whole number. Its digits are then padded
 * with zeros, split at the point and appended after blanks and sign. Infinities and NaNs raise a
 * run-time error before anything is appended.
 */
#include "FixedFormat.h"

#include "CRuntimeError.h"
#include "ExtendedBits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ksolve {

namespace {

__extension__ typedef unsigned __int128 Uint128;

Uint128 PowerOfTen(int exponent) {
    Uint128 result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= 10;
    }
    return result;
}

int BitLength(Uint128 value) {
    int length = 0;
    while (value != 0) {
        value >>= 1;
        ++length;
    }
    return length;
}

// Decimal digits of value, most significant first ("0" for zero).
std::string DecimalDigits(Uint128 value) {
    // A 128-bit value has at most 39 decimal digits.
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    constexpr std::uint64_t Chunk = 10'000'000'000'000'000'000ULL; // 10^19
    // Above 64 bits, 19 digits are split off at a time so that the digit loop divides 64-bit
    // numbers. Zeros within a chunk must be written, since higher digits follow.
    while (value > UINT64_MAX) {
        std::uint64_t low = static_cast<std::uint64_t>(value % Chunk);
        value /= Chunk;
        for (int i = 0; i < 19; ++i) {
            *--begin = static_cast<char>('0' + low % 10);
            low /= 10;
        }
    }
    auto rest = static_cast<std::uint64_t>(value);
    do {
        *--begin = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    return std::string(begin, end);
}

// digits * 2^shift in decimal, for the rare values too large for 128 bits.
std::string ShiftLeftDecimal(const std::string& digits, int shift) {
    // The least significant digit comes first, so a final carry is simply appended: doubling 75
    // turns 5,7 into 0,5,1, which reads 150.
    std::vector<std::uint8_t> little(digits.rbegin(), digits.rend());
    for (auto& digit : little) {
        digit = static_cast<std::uint8_t>(digit - '0');
    }
    for (int i = 0; i < shift; ++i) {
        int carry = 0;
        for (auto& digit : little) {
            const int doubled = digit * 2 + carry;
            digit = static_cast<std::uint8_t>(doubled % 10);
            carry = doubled / 10;
        }
        if (carry != 0) {
            little.push_back(static_cast<std::uint8_t>(carry));
        }
    }
    std::string result;
    result.reserve(little.size());
    for (auto it = little.rbegin(); it != little.rend(); ++it) {
        result.push_back(static_cast<char>('0' + *it));
    }
    return result;
}

// round(magnitude * 10^decimals), halves away from zero, as decimal digits.
std::string ScaledDigits(long double magnitude, int decimals) {
    if (magnitude == 0.0L) {
        return "0";
    }
    // magnitude = significand * 2^exponent exactly, the significand being a 64-bit integer.
    const ExtendedBits bits = ExtendedBits::Of(magnitude);
    const std::uint64_t significand = bits.mantissa;
    // A stored exponent of 0 marks a subnormal value, which has the same scale as exponent 1.
    const int exponent = std::max(bits.exponent, 1) - ExtendedBits::Bias - 63;
    // This cannot overflow: decimals is at most 18 and 10^18 is below 2^60, so the product stays
    // below 2^124.
    const Uint128 scaled = Uint128{significand} * PowerOfTen(decimals);
    if (exponent >= 0) {
        if (BitLength(scaled) + exponent <= 128) {
            return DecimalDigits(scaled << exponent);
        }
        return ShiftLeftDecimal(DecimalDigits(scaled), exponent);
    }
    const int shift = -exponent;
    // As scaled is below 2^124, such a shift leaves less than half a unit.
    if (shift > 128) {
        return "0";
    }
    // Shifting a 128-bit value by 128 is undefined in C++, so that quotient is given as 0.
    const Uint128 quotient = shift == 128 ? 0 : scaled >> shift;
    // The highest bit shifted out is worth one half. For 2.5 with no decimals, scaled is 5 * 2^61
    // and shift is 62: the quotient is 2, bit 61 is set, and the result is 3.
    const bool halfOrMore = ((scaled >> (shift - 1)) & 1) != 0;
    return DecimalDigits(quotient + (halfOrMore ? 1 : 0));
}

} // namespace

void AppendFixed(std::string& out, long double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        // Never write an infinity or a NaN: they are the faults the program reports.
        throw CRuntimeError(
            std::isnan(value) ? CRuntimeError::InvalidOperation : CRuntimeError::Overflow, 0x1A06);
    }
    decimals = std::clamp(decimals, 0, MaxFixedDecimals);
    const bool negative = value < 0.0L;
    std::string digits = ScaledDigits(std::fabs(value), decimals);
    // At least one digit must stand before the point: 0.05 with two decimals yields "5", which
    // becomes "005" and is written 0.05.
    if (digits.size() < static_cast<std::size_t>(decimals) + 1) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    const std::size_t length = digits.size() + (decimals > 0 ? 1 : 0) + (negative ? 1 : 0);
    if (static_cast<std::size_t>(std::max(width, 0)) > length) {
        out.append(width - length, ' ');
    }
    if (negative) {
        out.push_back('-');
    }
    const std::size_t integerDigits = digits.size() - decimals;
    out.append(digits, 0, integerDigits);
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, integerDigits, std::string::npos);
    }
}

std::string FormatFixed(long double value, int width, int decimals) {
    std::string text;
    AppendFixed(text, value, width, decimals);
    return text;
}

} // namespace ksolve
