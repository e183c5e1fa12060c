#pragma once

#include <cmath>

// The overflow convention every computation of the tools follows: a value whose size reaches
// OverflowLimit is not shown but reported as "Overflowed!", and plotted at 0 with the pen
// lifted. The state travels with the value it belongs to (CValue), never beside it.

constexpr double OverflowLimit = 999999999.0;
constexpr int ScreenLimit = 20000;

// A number a computation produced, with what happened while it was computed.
struct CValue {
    double value = 0.0;
    // A power gave up, or a checked step reached OverflowLimit: the value is not shown.
    bool OverflowFlag = false;
    // The tool's function has no value here (a vanishing denominator); the value is 0.
    bool Undefined = false;
};

// Whether value lies outside the open interval (-OverflowLimit, OverflowLimit).
constexpr bool CheckOverflow(double value) {
    return value >= OverflowLimit || value <= -OverflowLimit;
}

// value, with OverflowFlag set when CheckOverflow reports it.
constexpr CValue Checked(double value) {
    return {value, CheckOverflow(value)};
}

namespace overflow_detail {

// The repeat count of SafePow: |y| truncated, as the 16-bit count the routine always used.
// Kept in that range so that a huge or non-numeric exponent can never become an undefined
// conversion or an endless loop.
inline int RepeatCount(double y) {
    if (std::isnan(y)) {
        return 0;
    }
    const double whole = std::trunc(std::fabs(y));
    return whole < 32767.0 ? static_cast<int>(whole) : 32767;
}

} // namespace overflow_detail

// x to the power y with y used as a whole number (truncated toward zero): 0^0 is 1, 2^2.7 is
// 4, 2^-2 is 0.25. Gives up with 0.0 and OverflowFlag set as soon as a partial product
// reaches the limit; the last product is not checked (callers check sums). Inline: a plot
// takes a power for every sample.
inline CValue SafePow(double x, double y) {
    if (x == 0.0 && y != 0.0) {
        return {0.0};
    }
    if (y == 0.0) {
        return {1.0};
    }
    if (y == 1.0) {
        return {x};
    }
    const int n = overflow_detail::RepeatCount(y);
    double r = x;
    for (int i = 1; i < n; ++i) {
        if (CheckOverflow(r)) {
            return {0.0, true};
        }
        r *= x;
    }
    if (y < 0.0) {
        // A power so small that it underflowed to 0 has a reciprocal beyond every limit.
        if (r == 0.0) {
            return {0.0, true};
        }
        return {1.0 / r};
    }
    return {r};
}

// A function value as a plot coordinate: 0 for an overflowed value, otherwise the value cut
// to +-ScreenLimit and truncated toward zero. Inline: a plot calls it for every sample.
inline int ClampToScreen(const CValue& v) {
    // Most values lie well inside the screen: one test for them, then the rule in order.
    if (!v.OverflowFlag && std::fabs(v.value) < ScreenLimit) {
        return static_cast<int>(v.value); // truncates toward zero
    }
    if (v.OverflowFlag) {
        return 0;
    }
    if (v.value >= ScreenLimit) {
        return ScreenLimit;
    }
    if (v.value <= -ScreenLimit) {
        return -ScreenLimit;
    }
    if (std::isnan(v.value)) {
        return 0;
    }
    return static_cast<int>(v.value); // truncates toward zero
}
