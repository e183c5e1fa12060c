#pragma once

#include "ToolIds.h"

// Misc > Linear Equation Solving; also IDC_INITIAL_X, IDC_INCREMENT and the result table of
// three rows of X, F1(x), F2(x) and the comment.
constexpr int IDD_LINEAR_EQ = 139;
constexpr unsigned long HELP_LINEAR_EQ = 2008;

// F1(x) = (M1 X + B1 - D1) / A1 and F2(x) = (M2 X + B2 - D2) / A2.
constexpr int IDC_LINEAR_M1 = 156;
constexpr int IDC_LINEAR_B1 = 158;
constexpr int IDC_LINEAR_D1 = 159;
constexpr int IDC_LINEAR_A1 = 160;
constexpr int IDC_LINEAR_M2 = 161;
constexpr int IDC_LINEAR_B2 = 162;
constexpr int IDC_LINEAR_D2 = 163;
constexpr int IDC_LINEAR_A2 = 164;
