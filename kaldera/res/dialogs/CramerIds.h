#pragma once

#include "ToolIds.h"

// Matrix > Crammer's Rule, and the Determinant Matrix window its Matrix button opens.
constexpr int IDD_CRAMER = 140;
constexpr unsigned long HELP_CRAMER = 2004;
constexpr int IDD_DETERMINANT_MATRIX = 143;

// The "2 Variables", "3 Variables" and "4 Variables" radio buttons.
constexpr int IDC_CRAMER_2_VARIABLES = 157;
constexpr int IDC_CRAMER_3_VARIABLES = 158;
constexpr int IDC_CRAMER_4_VARIABLES = 159;
// The Matrix picture button.
constexpr int IDC_CRAMER_MATRIX = 107;
// The left edge of the column of Plot and Matrix (dialog units); the entry grid is centred in
// the part of the dialog left of it, so that no cell lies under a button.
constexpr int CRAMER_BUTTONS_LEFT = 159;
// The results: D (137), DX1 - DX4 (138 - 141), X1 - X4 (142 - 145).
constexpr int IDC_CRAMER_D = 137;
constexpr int IDC_CRAMER_DX1 = 138;
constexpr int IDC_CRAMER_X1 = 142;
