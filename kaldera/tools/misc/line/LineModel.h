#pragma once

#include "Overflow.h"
#include "PlotFacts.h"

#include <string>
#include <vector>

// The Equation of a Line tool: the line F(x) = mX + b through (X1, Y1) and (X2, Y2), its
// slope, its Y-intercept and the distance between the two points.

struct CLineInput {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// What the plot window draws: the last line computed. A vertical line (X1 = X2) leaves it as
// it was, so the plot keeps showing the last line that had a slope.
struct CLineState {
    bool hasLine = false; // false until a first line with X1 != X2
    double slope = 0.0;
    double intercept = 0.0;
    std::string equation; // the tidied equation text, «F(x) = 2X +1»; empty before any line
};

// The four result texts (statics 132 - 135).
struct CLineResult {
    std::string equation;
    std::string slope;
    std::string intercept;
    std::string distance;
};

// The recompute of every change of a field: the result texts, and the kept line updated
// unless X1 = X2 (then every result reads "Undefined!").
CLineResult ComputeLine(const CLineInput& input, CLineState& line);

// F(x) of the kept line for the plot; never overflowed.
CValue LineValue(const CLineState& line, double x);

// The lines printed below the title and the equation.
std::vector<std::string> LinePrintedLines(const CLineResult& result);

// Title, one navy curve, no legend; the Plot button on an open window redraws it.
CPlotFacts LinePlotFacts();
