#pragma once

#include "Overflow.h"
#include "PlotFacts.h"
#include "ResultTable.h"

#include <array>
#include <cmath>
#include <span>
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

// The function value of one curve at x, with OverflowFlag as the power of x left it (the value
// itself is not checked: a tangent near an odd multiple of pi/2 shows its huge value). Inline:
// a plot evaluates it for every sample.
inline CValue TrigValue(const CTrigInput& in, double x, TrigCurve which) {
    if (in.a == 0.0) {
        return {0.0};
    }
    const CValue power = SafePow(x, in.c);
    const double t = in.b * power.value;
    switch (which) {
    case TrigSine:
        return {in.a * std::sin(t), power.OverflowFlag};
    case TrigCosine:
        return {in.a * std::cos(t), power.OverflowFlag};
    case TrigTangent:
        return {in.a * std::tan(t), power.OverflowFlag};
    }
    return {0.0};
}

// TrigValue at every x of xs, into values (as many): the same values, with the settings read
// once for the run (a plot's curve evaluates thousands of samples).
void TrigValues(const CTrigInput& input, TrigCurve which, std::span<const double> xs,
                std::span<CValue> values);

// The recompute of every change of a field: rows of X and the sine, cosine and tangent
// values (column 1 + TrigCurve) as result texts.
CResultTable TabulateTrig(const CTrigInput& input);

// The equation text of the plot caption and the printout, «F(x) = 2(Sine/Cos/Tan)(X^2)».
std::string TrigEquationText(const CTrigInput& input);

// Title, three curves drawn while their check box is on, legend "Sine", "Cos", "Tan" always.
CPlotFacts TrigPlotFacts();
