#pragma once

#include <cstdint>

namespace ksolve {

// The 48-bit real: 1 sign bit, an exponent byte biased by 129 (0 means the value 0) and a
// 39-bit fraction under an implicit leading 1. Expressions are evaluated in long double;
// constructing or assigning a Real48 is the "store" that rounds to this format (nearest,
// ties to even), turns values below the range into 0 and raises run-time error 205 above it.
class Real48 {
public:
    static constexpr int FractionBits = 39;
    static constexpr int ExponentBias = 129;

    Real48() = default;
    Real48(long double value); // NOLINT: implicit on purpose, assignment is the store

    operator long double() const { return m_value; }

    // The 48 bits as stored: exponent byte in bits 0..7, fraction in 8..46, sign in bit 47.
    std::uint64_t Bits() const;
    static Real48 FromBits(std::uint64_t bits);

    static Real48 Largest();
    static Real48 Smallest();

private:
    long double m_value = 0.0L;
};

// Rounds to the nearest 48-bit real; see Real48.
long double RoundToReal48(long double value);

} // namespace ksolve
