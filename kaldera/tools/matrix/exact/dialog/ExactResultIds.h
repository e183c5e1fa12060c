#pragma once

// The exact-result window of the row-reduction tools. Its template is made for each report
// (CExactResultWnd.cpp), so its ids live here beside the window.
constexpr int IDD_EXACT_RESULT = 170;
constexpr int IDC_EXACT_HEADING = 990;
// Cell (row, column) of the matrix: IDC_EXACT_FIRST_CELL + row * EXACT_CELLS_PER_ROW + column.
constexpr int IDC_EXACT_FIRST_CELL = 1000;
constexpr int EXACT_CELLS_PER_ROW = 16;
// Line k of the report: IDC_EXACT_FIRST_LINE + k.
constexpr int IDC_EXACT_FIRST_LINE = 1300;
