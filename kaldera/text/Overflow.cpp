#include "Overflow.h"

#include <cmath>

int OverflowFlag = 0;

int CheckOverflow(double value) {
    OverflowFlag = (value >= OverflowLimit || value <= -OverflowLimit) ? 1 : 0;
    return OverflowFlag;
}

namespace {

// The repeat count of SafePow: |y| truncated, as the 16-bit count the routine always used.
// Kept in that range so that a huge or non-numeric exponent can never become an undefined
// conversion or an endless loop.
int RepeatCount(double y) {
    if (std::isnan(y)) {
        return 0;
    }
    const double whole = std::trunc(std::fabs(y));
    return whole < 32767.0 ? static_cast<int>(whole) : 32767;
}

} // namespace

double SafePow(double x, double y) {
    OverflowFlag = 0;
    if (x == 0.0 && y != 0.0) {
        return 0.0;
    }
    if (y == 0.0) {
        return 1.0;
    }
    if (y == 1.0) {
        return x;
    }
    const int n = RepeatCount(y);
    double r = x;
    for (int i = 1; i < n; ++i) {
        if (CheckOverflow(r)) {
            return 0.0;
        }
        r *= x;
    }
    if (y < 0.0) {
        // A power so small that it underflowed to 0 has a reciprocal beyond every limit.
        if (r == 0.0) {
            OverflowFlag = 1;
            return 0.0;
        }
        return 1.0 / r;
    }
    return r;
}
