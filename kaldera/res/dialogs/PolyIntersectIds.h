#pragma once

#include "ToolIds.h"

// Calculus > Polynomial Intersection; also IDC_INITIAL_X, IDC_INCREMENT and the result table
// (X, F1(X), F2(X), comment per row) from IDC_RESULT_TABLE.
constexpr int IDD_POLY_INTERSECTION = 153;
constexpr unsigned long HELP_POLY_INTERSECTION = 2010;

// The coefficients of F1(X) = a1X^3 + b1X^2 + c1X + d1 and of F2(X) likewise.
constexpr int IDC_POLY_A1 = 165;
constexpr int IDC_POLY_B1 = 166;
constexpr int IDC_POLY_C1 = 167;
constexpr int IDC_POLY_D1 = 168;
constexpr int IDC_POLY_A2 = 169;
constexpr int IDC_POLY_B2 = 170;
constexpr int IDC_POLY_C2 = 171;
constexpr int IDC_POLY_D2 = 172;
