#pragma once

#include "Overflow.h"
#include "PlotFacts.h"
#include "ResultTable.h"

#include <string>

// The Polynomial Intersection tool: two cubics F1(X) = a1X^3 + b1X^2 + c1X + d1 and
// F2(X) = a2X^3 + b2X^2 + c2X + d2 at three equally spaced points, with a comment saying
// which is larger at each point or that they meet there (exactly equal values only).

// The four numbers of one cubic aX^3 + bX^2 + cX + d.
struct CCubic {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
};

struct CPolyIntersectInput {
    CCubic f1;
    CCubic f2;
    double initialX = 1.0;
    double increment = 2.0;
};

// aX^3 + bX^2 + cX + d, the terms added in that order, with OverflowFlag as the power x^2 left
// it; a power that gives up contributes 0.
CValue CubicValue(const CCubic& cubic, double x);

// The recompute of every change of a field: per row X, F1(X), F2(X) and the comment.
CResultTable EvaluatePolyIntersect(const CPolyIntersectInput& input);

// «F1(X) = +X^3-X»: label and the pieces of the non-zero coefficients, tidied. The printout
// shows the two texts as two lines.
std::string CubicEquationText(const char* label, const CCubic& cubic);

// The plot caption's one line: «F1(X) = +X^3-X # F2(X) = +2X^3».
std::string PolyIntersectCaptionText(const CPolyIntersectInput& input);

// Title "Polynomial Intersection", curves F1 and F2, legend "F1(x)", "F2(x)".
CPlotFacts PolyIntersectPlotFacts();
