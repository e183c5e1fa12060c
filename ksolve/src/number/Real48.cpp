#include "Real48.h"

#include "CRuntimeError.h"

#include <cmath>

namespace ksolve {

namespace {
constexpr std::uint16_t StoreLocation = 0x0D2E;
constexpr int ExponentMax = 255;
} // namespace

long double RoundToReal48(long double value) {
    if (std::isnan(value)) {
        throw CRuntimeError(CRuntimeError::InvalidOperation, StoreLocation);
    }
    if (std::isinf(value)) {
        throw CRuntimeError(CRuntimeError::Overflow, StoreLocation);
    }
    if (value == 0.0L) {
        return 0.0L; // also turns -0 into the format's only zero
    }
    int exponent = 0;
    const long double mantissa = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
    // 40 significant bits including the implicit one; nearbyint rounds ties to even.
    long double significand = std::nearbyint(std::ldexp(mantissa, Real48::FractionBits + 1));
    if (significand == std::ldexp(1.0L, Real48::FractionBits + 1)) {
        significand = std::ldexp(1.0L, Real48::FractionBits);
        ++exponent;
    }
    // value = 1.f * 2^(exponent - 1), so the exponent byte is exponent - 1 + bias.
    const int exponentByte = exponent - 1 + Real48::ExponentBias;
    if (exponentByte > ExponentMax) {
        throw CRuntimeError(CRuntimeError::Overflow, StoreLocation);
    }
    if (exponentByte < 1) {
        return 0.0L;
    }
    const long double magnitude = std::ldexp(significand, exponent - (Real48::FractionBits + 1));
    return value < 0 ? -magnitude : magnitude;
}

Real48::Real48(long double value) : m_value(RoundToReal48(value)) {}

std::uint64_t Real48::Bits() const {
    if (m_value == 0.0L) {
        return 0;
    }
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

Real48 Real48::Largest() { return FromBits(0x7FFFFFFFFFFF); }

Real48 Real48::Smallest() { return FromBits(0x000000000001); }

} // namespace ksolve
