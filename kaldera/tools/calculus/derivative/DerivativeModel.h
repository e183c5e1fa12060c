#pragma once

#include "PlotFacts.h"
#include "RationalFunc.h"
#include "ResultTable.h"

// The Derivatives tool: a table of F(X), F'(X) and F''(X) of the rational function at three
// points X, X + increment, X + 2 increment, and the plot of the three curves.

enum DerivativeCurve { DerivativeValue = 0, DerivativeFirst = 1, DerivativeSecond = 2 };

// The recompute of every change of a field: rows of X («1.00»), F(X), F'(X) and F''(X), each
// cell "Undefined!" where the denominator vanishes; F, F' and F'' are evaluated in that order.
CResultTable TabulateDerivatives(const RationalFunc& function, double initialX, double increment);

// Curve k of the plot at x (the plot does not consult Undefined: the curve passes through 0).
CValue DerivativeCurveValue(const RationalFunc& function, double x, DerivativeCurve which);

// Title "1st and 2nd Derivative", three curves, legend "F(x)", "F'(x)", "F''(x)".
CPlotFacts DerivativePlotFacts();
