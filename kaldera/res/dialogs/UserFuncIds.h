#pragma once

#include "FractionIds.h"
#include "ToolIds.h"

// Misc > User-Defined Function: the fraction fields, IDC_INITIAL_X, IDC_INCREMENT and the
// result table of three rows of X and F(X) (137 - 142).
constexpr int IDD_USER_FUNCTION = 155;
constexpr unsigned long HELP_USER_FUNCTION = 2014;
