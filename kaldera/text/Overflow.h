#pragma once

#include <cmath>

// The overflow convention every computation of the tools follows: a value whose size reaches
// OverflowLimit is not shown but reported as "Overflowed!", and plotted at 0 with the pen
// lifted. The flag is program-wide; every evaluator clears it at its start.

constexpr double OverflowLimit = 999999999.0;
constexpr int ScreenLimit = 20000;

// 1 after an overflow was seen, 0 otherwise.
extern int OverflowFlag;

// Assigns (does not accumulate) the flag: 1 when value is not inside the open interval
// (-OverflowLimit, OverflowLimit). Returns the flag.
int CheckOverflow(double value);

// x to the power y with y used as a whole number (truncated toward zero): 0^0 is 1, 2^2.7 is
// 4, 2^-2 is 0.25. Clears the flag on entry; gives up with 0.0 and the flag set as soon as a
// partial product reaches the limit. The last product is not checked: callers check sums.
double SafePow(double x, double y);

// A function value as a plot coordinate: 0 while the flag is set, otherwise the value cut to
// +-ScreenLimit and truncated toward zero. Inline: a plot calls it for every sample.
inline int ClampToScreen(double value) {
    if (OverflowFlag) {
        return 0;
    }
    if (value >= ScreenLimit) {
        return ScreenLimit;
    }
    if (value <= -ScreenLimit) {
        return -ScreenLimit;
    }
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(value); // truncates toward zero
}
