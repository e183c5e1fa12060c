#pragma once

#include "Real48.h"

namespace ksolve {

// x to the whole power n, stored as a 48-bit real after every step:
// 0 for x = 0 (whatever n), 1 for n = 0, 1 / IntPower(x, -n) for n < 0 and
// x * IntPower(x, n - 1) otherwise. The exponent is an int so that callers may pass
// values such as c - 1 for a 16-bit c without wrapping.
Real48 IntPower(Real48 x, int n);

// The checked operations: each raises the run-time error the program reports for it
// instead of producing an infinity or a NaN.
long double Divide(long double numerator, long double denominator); // 200 on zero
long double SquareRoot(long double value);                          // 207 below zero
long double NaturalLog(long double value);                          // 207 at or below zero

} // namespace ksolve
