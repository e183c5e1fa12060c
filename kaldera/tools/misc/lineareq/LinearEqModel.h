#pragma once

#include "Overflow.h"
#include "PlotFacts.h"
#include "ResultTable.h"

#include <array>
#include <string>
#include <vector>

// The Linear Equation Solving tool: two lines given as AY + D = MX + B, that is
// F(x) = Y = (MX + B - D) / A, tabulated at three values of x and compared row by row.

struct CLineFunction {
    double m = 0.0;
    double b = 0.0;
    double d = 0.0;
    double a = 0.0; // the denominator; 0 makes the function undefined (plotted as y = 0)
};

struct CLinearEqInput {
    std::array<CLineFunction, 2> f; // F1, F2
    double initialX = 1.0;
    double increment = 2.0;
};

// Fi(x): (M x - D + B) / A, or 0 when A = 0; never overflowed.
CValue LinearEqValue(const CLineFunction& f, double x);

// The recompute of every change of a field: rows of X, F1(x), F2(x) and the comment. Comments
// compare the unrounded values: two values that only agree after rounding are no intersection.
CResultTable TabulateLinearEq(const CLinearEqInput& input);

// The tidied equation text of one function, «F1(X) = (2X+2) / +1»; number is 1 or 2.
std::string LinearEqFunctionText(const CLineFunction& f, int number);

// The plot caption: the F1 text, " | ", then the F2 text.
std::string LinearEqCaption(const CLinearEqInput& input);

// The printed equation lines: the F1 text, then the F2 text.
std::vector<std::string> LinearEqPrintedLines(const CLinearEqInput& input);

// Title, F1 navy and F2 maroon (dotted on paper), legend "F1(x)", "F2(x)"; Plot redraws.
CPlotFacts LinearEqPlotFacts();
