#pragma once

#include "PlotFacts.h"
#include "RationalFunc.h"

#include <array>
#include <string>

// The Derivatives tool: a table of F(X), F'(X) and F''(X) of the rational function at three
// points X, X + increment, X + 2 increment, and the plot of the three curves.

enum DerivativeCurve { DerivativeValue = 0, DerivativeFirst = 1, DerivativeSecond = 2 };

// One row of the table: X («1.00»), F(X), F'(X), F''(X), each cell "Undefined!" where the
// denominator vanishes.
using CDerivativeRow = std::array<std::string, 4>;

// The row at x; F, F' and F'' are evaluated in that order.
CDerivativeRow DerivativeRowTexts(RationalFunc& function, double x);

// Curve k of the plot at x (Undefined is not consulted: the curve passes through 0).
double DerivativeCurveValue(RationalFunc& function, double x, DerivativeCurve which);

// Title "1st and 2nd Derivative", three curves, legend "F(x)", "F'(x)", "F''(x)".
CPlotFacts DerivativePlotFacts();
