#pragma once

#include "FractionIds.h"
#include "ToolIds.h"

// Calculus > Derivatives: the fraction fields, IDC_INITIAL_X, IDC_INCREMENT and the result
// table of three rows of X, F(X), F'(X) and F''(X) (137 - 148).
constexpr int IDD_DERIVATIVE = 154;
constexpr unsigned long HELP_DERIVATIVE = 2001;
