#pragma once

#include "PlotFacts.h"
#include "RationalFunc.h"
#include "ResultTable.h"

// The User-Defined Function tool: a table of F(X) of the rational function at three points
// X, X + increment, X + 2 increment, and the plot of F.

// The recompute of every change of a field: rows of X («1.00») and F(X), "Undefined!" where
// the denominator vanishes.
CResultTable TabulateUserFunction(const RationalFunc& function, double initialX, double increment);

// Title "User-Defined Function", the one curve F, no legend.
CPlotFacts UserFuncPlotFacts();
