#pragma once

#include "PlotFacts.h"
#include "ResultTable.h"

#include <array>
#include <string>

// The Trigonometry Functions tool: A·sin(B·X^c), A·cos(B·X^c) and A·tan(B·X^c) in radians,
// tabulated at three values of X and plotted.

enum TrigCurve { TrigSine = 0, TrigCosine = 1, TrigTangent = 2 };

struct CTrigInput {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0; // exponent of X, used as a whole number
    double initialX = 1.0;
    double increment = 2.0;
    // The "Plot Sine", "Plot Cos" and "Plot Tan" check boxes.
    std::array<bool, 3> plotCurve{true, true, true};
};

// The function value of one curve at x. Clears OverflowFlag first; the power of x may set it.
double TrigValue(const CTrigInput& input, double x, TrigCurve which);

// The recompute of every change of a field: rows of X and the sine, cosine and tangent
// values (column 1 + TrigCurve) as result texts.
CResultTable TabulateTrig(const CTrigInput& input);

// The equation text of the plot caption and the printout, «F(x) = 2(Sine/Cos/Tan)(X^2)».
std::string TrigEquationText(const CTrigInput& input);

// Title, three curves drawn while their check box is on, legend "Sine", "Cos", "Tan" always.
CPlotFacts TrigPlotFacts();
