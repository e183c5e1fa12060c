#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

namespace ksolve {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the number model expects the x87 80-bit extended long double");

// The fields of an 80-bit extended value: it equals mantissa * 2^(exponent - 16383 - 63),
// with the integer bit explicit in the mantissa. Reading them directly is much faster than
// frexp, ldexp and nearbyint, which matters in long tables.
struct ExtendedBits {
    static constexpr int Bias = 16383;
    static constexpr int MaxExponent = 0x7FFF;

    std::uint64_t mantissa = 0;
    int exponent = 0; // biased
    bool negative = false;

    static ExtendedBits Of(long double value) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &value, 10);
        ExtendedBits bits;
        std::memcpy(&bits.mantissa, bytes, 8);
        std::uint16_t signAndExponent = 0;
        std::memcpy(&signAndExponent, bytes + 8, 2);
        bits.negative = (signAndExponent & 0x8000) != 0;
        bits.exponent = signAndExponent & 0x7FFF;
        return bits;
    }

    long double Value() const {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &mantissa, 8);
        const auto signAndExponent =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent & 0x7FFF));
        std::memcpy(bytes + 8, &signAndExponent, 2);
        long double value = 0;
        std::memcpy(&value, bytes, sizeof(long double));
        return value;
    }
};

} // namespace ksolve
