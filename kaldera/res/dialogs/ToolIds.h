#pragma once

// Control ids that every tool template uses for the same thing.
constexpr int IDC_TOOL_HELP = 105; // the Help picture button
constexpr int IDC_TOOL_PLOT = 106; // the Plot picture button

// The tabulating tools: the first X, the step between rows, and the result table of three
// rows filled row by row from IDC_RESULT_TABLE (137 - 148 for four columns).
constexpr int IDC_INITIAL_X = 117;
constexpr int IDC_INCREMENT = 118;
constexpr int IDC_RESULT_TABLE = 137;
