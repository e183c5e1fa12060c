#pragma once

#include "RowReductionIds.h"

// Matrix > Inverse of Matrix.
constexpr int IDD_INVERSE = 101;
constexpr unsigned long HELP_INVERSE = 2006;
