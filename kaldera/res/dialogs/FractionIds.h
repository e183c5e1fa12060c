#pragma once

// The fourteen fields a .. n of F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n),
// in every template of a tool that takes a rational function; field k (0 for a) has the id
// IDC_FRACTION_A + k.
constexpr int IDC_FRACTION_A = 165;
constexpr int IDC_FRACTION_G = 171; // the numerator constant
constexpr int IDC_FRACTION_H = 172; // the first denominator coefficient
constexpr int IDC_FRACTION_N = 178; // the denominator constant
constexpr int FractionFieldCount = IDC_FRACTION_N - IDC_FRACTION_A + 1;
