#pragma once

#include "ToolIds.h"

// Misc > Quadratic Equation.
constexpr int IDD_QUADRATIC = 135;
constexpr unsigned long HELP_QUADRATIC = 2011;

// The coefficients of F(X) = AX^2 + BX + C.
constexpr int IDC_QUAD_A = 107;
constexpr int IDC_QUAD_B = 108;
constexpr int IDC_QUAD_C = 109;
// The two discriminant lines and the two solutions.
constexpr int IDC_QUAD_MESSAGE1 = 132;
constexpr int IDC_QUAD_MESSAGE2 = 133;
constexpr int IDC_QUAD_X1 = 135;
constexpr int IDC_QUAD_X2 = 136;
