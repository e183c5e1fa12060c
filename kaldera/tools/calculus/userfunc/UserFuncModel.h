#pragma once

#include "PlotFacts.h"
#include "RationalFunc.h"

#include <array>
#include <string>

// The User-Defined Function tool: a table of F(X) of the rational function at three points
// X, X + increment, X + 2 increment, and the plot of F.

// One row of the table: X («1.00») and F(X), "Undefined!" where the denominator vanishes.
using CUserFuncRow = std::array<std::string, 2>;

CUserFuncRow UserFuncRowTexts(RationalFunc& function, double x);

// Title "User-Defined Function", the one curve F, no legend.
CPlotFacts UserFuncPlotFacts();
