#pragma once

#include "ToolIds.h"

// Misc > Trigonometry Functions; also IDC_INITIAL_X, IDC_INCREMENT and the result table of
// three rows of X, sine, cosine and tangent.
constexpr int IDD_TRIG = 136;
constexpr unsigned long HELP_TRIG = 2003;

// The numbers of A(Sine/Cos/Tan)(BX^c).
constexpr int IDC_TRIG_A = 107;
constexpr int IDC_TRIG_B = 108;
constexpr int IDC_TRIG_C = 109;
// The "Plot Sine", "Plot Cos" and "Plot Tan" check boxes.
constexpr int IDC_TRIG_PLOT_SINE = 154;
constexpr int IDC_TRIG_PLOT_COS = 155;
constexpr int IDC_TRIG_PLOT_TAN = 156;
