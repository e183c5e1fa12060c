#pragma once

#include "ToolIds.h"

// Misc > Equation of a Line.
constexpr int IDD_LINE = 138;
constexpr unsigned long HELP_LINE = 2007;

// The two points (X1, Y1) and (X2, Y2).
constexpr int IDC_LINE_X1 = 107;
constexpr int IDC_LINE_Y1 = 108;
constexpr int IDC_LINE_X2 = 109;
constexpr int IDC_LINE_Y2 = 110;
// The equation, the slope, the Y-intercept and the distance between the points.
constexpr int IDC_LINE_EQUATION = 132;
constexpr int IDC_LINE_SLOPE = 133;
constexpr int IDC_LINE_INTERCEPT = 134;
constexpr int IDC_LINE_DISTANCE = 135;
