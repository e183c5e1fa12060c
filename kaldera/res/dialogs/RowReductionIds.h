#pragma once

#include "ToolIds.h"

// Controls that the Gaussian Elimination and Matrix Inverse templates share.
constexpr int IDC_MATRIX_ROWS = 163;    // the rows list (Gaussian), the size list (Inverse)
constexpr int IDC_MATRIX_COLUMNS = 166; // the columns list (Gaussian)
constexpr int IDC_MATRIX_RESULT = 164;  // the Result picture button
constexpr int IDC_MATRIX_STEP = 165;    // the Step picture button
constexpr int IDC_MATRIX_STATUS = 167;  // the status line, made at set-up
