#pragma once

// The fourteen fields of F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n), in
// the templates of the tools that take a rational function.
enum FractionId : int {
    IDC_FRACTION_A = 165,
    IDC_FRACTION_B,
    IDC_FRACTION_C,
    IDC_FRACTION_D,
    IDC_FRACTION_E,
    IDC_FRACTION_F,
    IDC_FRACTION_G,
    IDC_FRACTION_H,
    IDC_FRACTION_I,
    IDC_FRACTION_J,
    IDC_FRACTION_K,
    IDC_FRACTION_L,
    IDC_FRACTION_M,
    IDC_FRACTION_N = 178,
};

constexpr int FractionFieldCount = IDC_FRACTION_N - IDC_FRACTION_A + 1;
