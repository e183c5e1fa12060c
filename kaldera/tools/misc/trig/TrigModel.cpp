/*
 * Evaluates a scaled sine, cosine or tangent of a power of X, fills a three-row result table from
 * it and writes the equation as text. The table and the plot both use TrigValue, so they agree on
 * every point.
 */
#include "TrigModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringIds.h"

#include <cmath>
#include <utility>

double TrigValue(const CTrigInput& in, double x, TrigCurve which) {
    OverflowFlag = 0;
    // Returns after the flag is cleared and before the power is taken, so A = 0 can't report an
    // overflow.
    if (in.a == 0.0) {
        return 0.0;
    }
    // Not checked for overflow: a tangent near an odd multiple of pi/2 shows its huge value.
    const double t = in.b * SafePow(x, in.c);
    switch (which) {
    case TrigSine:
        return in.a * std::sin(t);
    case TrigCosine:
        return in.a * std::cos(t);
    case TrigTangent:
        return in.a * std::tan(t);
    }
    return 0.0;
}

CResultTable TabulateTrig(const CTrigInput& in) {
    CResultTable out;
    double x = in.initialX;
    for (CResultRow& row : out) {
        OverflowFlag = 0;
        std::string xText = FormatResult(x);
        // The X column is tidied and the function values are not: -0.5 shows as -.50, but its sine
        // as -0.48.
        TidyEquationText(xText);
        row.push_back(std::move(xText));
        // This order fixes the columns: a value lands in column 1 + which.
        for (TrigCurve which : {TrigSine, TrigCosine, TrigTangent}) {
            row.push_back(FormatResult(TrigValue(in, x, which)));
        }
        x += in.increment;
    }
    return out;
}

std::string TrigEquationText(const CTrigInput& in) {
    std::string text = "F(x) = ";
    if (in.a == 0.0) {
        return text + "0";
    }
    text += in.a != 1.0 ? FormatFixed(in.a, 2) + "(Sine/Cos/Tan)(" : "(Sine/Cos/Tan)(";
    text += in.b != 0.0 ? FormatFixed(in.b, 2) + "X^" + FormatFixed(in.c, 2) + ")" : "0)";
    TidyEquationText(text);
    return text;
}

CPlotFacts TrigPlotFacts() {
    const COLORREF navy = RGB(0, 0, 128);
    CPlotFacts facts;
    facts.titleId = IDS_TRIGONOMETRY_TITLE;
    // Curves and legend follow the order of TrigCurve.
    facts.curves = {
        {{PS_SOLID, navy}, {PS_SOLID, navy}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, navy}},
        {{PS_SOLID, RGB(0, 128, 128)}, {PS_DASH, navy}},
    };
    facts.legend = {"Sine", "Cos", "Tan"};
    return facts;
}
