#pragma once

#include "RowReductionIds.h"

// Matrix > Gaussian Elimination.
constexpr int IDD_GAUSS = 147;
constexpr unsigned long HELP_GAUSS = 2005;
