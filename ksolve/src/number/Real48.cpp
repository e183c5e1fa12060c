/*
 * Converts long double values to the 48-bit real and packs or unpacks its bit layout.
 * RoundToReal48 does the rounding and the range checks, and the constructor goes through it, so
 * m_value holds a long double that the format represents exactly. Bits and FromBits rely on this
 * and move the fields without rounding again.
 */
#include "Real48.h"

#include "CRuntimeError.h"
#include "ExtendedBits.h"

#include <cmath>

namespace ksolve {

namespace {
constexpr std::uint16_t StoreLocation = 0x0D2E;
constexpr int ExponentMax = 255;
} // namespace

long double RoundToReal48(long double value) {
    ExtendedBits bits = ExtendedBits::Of(value);
    if (bits.exponent == ExtendedBits::MaxExponent) {
        // The shift drops the explicit integer bit at the top of the mantissa; nothing left means
        // infinity, anything else NaN.
        const bool infinite = (bits.mantissa << 1) == 0;
        throw CRuntimeError(infinite ? CRuntimeError::Overflow : CRuntimeError::InvalidOperation,
                            StoreLocation);
    }
    if (bits.exponent == 0 || bits.mantissa == 0) {
        return 0.0L; // zero (also -0, which the format lacks) or far below the range
    }
    // Keep the top 40 of the 64 mantissa bits, rounding to nearest with ties to even.
    constexpr int Dropped = 64 - (Real48::FractionBits + 1);
    constexpr std::uint64_t Half = std::uint64_t{1} << (Dropped - 1);
    const std::uint64_t rest = bits.mantissa & ((std::uint64_t{1} << Dropped) - 1);
    std::uint64_t kept = bits.mantissa >> Dropped;
    if (rest > Half || (rest == Half && (kept & 1) != 0)) {
        ++kept;
    }
    // A mantissa of all ones rounds up to 2^40, one bit too wide, so it is halved and the exponent
    // raised. This must precede the range checks: a value just under 2^127 can round up to it and
    // then has to overflow.
    if (kept == std::uint64_t{1} << (Real48::FractionBits + 1)) {
        kept >>= 1;
        ++bits.exponent;
    }
    // value = 1.f * 2^(exponent - 16383), so the exponent byte is that power plus the bias.
    const int exponentByte = bits.exponent - ExtendedBits::Bias + Real48::ExponentBias;
    if (exponentByte > ExponentMax) {
        throw CRuntimeError(CRuntimeError::Overflow, StoreLocation);
    }
    if (exponentByte < 1) {
        return 0.0L;
    }
    bits.mantissa = kept << Dropped;
    return bits.Value();
}

Real48::Real48(long double value) : m_value(RoundToReal48(value)) {}

std::uint64_t Real48::Bits() const {
    if (m_value == 0.0L) {
        return 0;
    }
    // frexp returns a mantissa in 0.5..1 where the format has 1..2, hence exponent - 1 below: 1.0
    // gives 0.5 and 1, so the byte is 1 - 1 + 129 = 129 with fraction 0.
    int exponent = 0;
    const long double mantissa = std::frexp(std::fabs(m_value), &exponent);
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(mantissa, FractionBits + 1)); // 2^39..2^40-1
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << FractionBits) - 1);
    const auto exponentByte = static_cast<std::uint64_t>(exponent - 1 + ExponentBias);
    const std::uint64_t sign = m_value < 0 ? std::uint64_t{1} << 47 : 0;
    return sign | (fraction << 8) | exponentByte;
}

Real48 Real48::FromBits(std::uint64_t bits) {
    Real48 result;
    const int exponentByte = static_cast<int>(bits & 0xFF);
    if (exponentByte == 0) {
        return result;
    }
    const std::uint64_t fraction = (bits >> 8) & ((std::uint64_t{1} << FractionBits) - 1);
    const auto significand =
        static_cast<long double>(fraction | (std::uint64_t{1} << FractionBits));
    const long double magnitude =
        std::ldexp(significand, exponentByte - ExponentBias - FractionBits);
    result.m_value = (bits >> 47) & 1 ? -magnitude : magnitude;
    return result;
}

// Exponent byte 255 with all fraction bits set: (2 - 2^-39) * 2^126, about 1.7E38.
Real48 Real48::Largest() {
    return FromBits(0x7FFFFFFFFFFF);
}

Real48 Real48::Smallest() {
    return FromBits(0x000000000001);
}

} // namespace ksolve
