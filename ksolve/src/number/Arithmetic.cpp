#include "Arithmetic.h"

#include "CRuntimeError.h"

#include <cmath>

namespace ksolve {

namespace {
constexpr std::uint16_t DivideLocation = 0x0E44;
constexpr std::uint16_t SquareRootLocation = 0x0F12;
constexpr std::uint16_t LogLocation = 0x0F9A;

// x * IntPower(x, n - 1) unrolled from the innermost step outwards: 1, x*1, x*(x*1), ...
Real48 PositivePower(Real48 x, int n) {
    if (x == 1.0L || x == -1.0L) {
        // Every step is exact, so the literal recursion would give exactly this.
        return (x < 0 && n % 2 != 0) ? -1.0L : 1.0L;
    }
    Real48 result = 1.0L;
    for (int step = 0; step < n; ++step) {
        result = static_cast<long double>(x) * static_cast<long double>(result);
        if (result == 0.0L) {
            break; // underflowed: every further step stays 0
        }
    }
    return result;
}
} // namespace

Real48 IntPower(Real48 x, int n) {
    if (x == 0.0L) {
        return 0.0L;
    }
    if (n == 0) {
        return 1.0L;
    }
    if (n < 0) {
        return Divide(1.0L, PositivePower(x, -n));
    }
    return PositivePower(x, n);
}

long double Divide(long double numerator, long double denominator) {
    if (denominator == 0.0L) {
        throw CRuntimeError(CRuntimeError::DivisionByZero, DivideLocation);
    }
    return numerator / denominator;
}

long double SquareRoot(long double value) {
    if (value < 0.0L) {
        throw CRuntimeError(CRuntimeError::InvalidOperation, SquareRootLocation);
    }
    return std::sqrt(value);
}

long double NaturalLog(long double value) {
    if (value <= 0.0L) {
        throw CRuntimeError(CRuntimeError::InvalidOperation, LogLocation);
    }
    return std::log(value);
}

} // namespace ksolve
