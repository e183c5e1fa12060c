#pragma once

#include "ToolIds.h"

// Matrix > Matrix Operations.
constexpr int IDD_MATRIX_OPS = 158;
constexpr unsigned long HELP_MATRIX_OPS = 2009;

// The status line, made at run time.
constexpr int IDC_MATRIX_OPS_STATUS = 167;
// The "Addition", "Subtraction" and "Multiplication" radio buttons.
constexpr int IDC_MATRIX_OPS_ADD = 172;
constexpr int IDC_MATRIX_OPS_SUBTRACT = 173;
constexpr int IDC_MATRIX_OPS_MULTIPLY = 174;
// The sizes: rows and columns of A, rows and columns of B.
constexpr int IDC_MATRIX_OPS_ROWS_A = 177;
constexpr int IDC_MATRIX_OPS_COLUMNS_A = 178;
constexpr int IDC_MATRIX_OPS_ROWS_B = 179;
constexpr int IDC_MATRIX_OPS_COLUMNS_B = 180;
