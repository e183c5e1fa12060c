#include "DerivativeModel.h"

#include "NumberText.h"
#include "StringIds.h"

CDerivativeRow DerivativeRowTexts(RationalFunc& f, double x) {
    CDerivativeRow row;
    row[0] = FormatFixed(x, 2);
    row[1] = RationalResultText(f, f.Value(x));
    row[2] = RationalResultText(f, f.FirstDerivative(x));
    row[3] = RationalResultText(f, f.SecondDerivative(x));
    return row;
}

double DerivativeCurveValue(RationalFunc& f, double x, DerivativeCurve which) {
    switch (which) {
    case DerivativeFirst:
        return f.FirstDerivative(x);
    case DerivativeSecond:
        return f.SecondDerivative(x);
    case DerivativeValue:
        break;
    }
    return f.Value(x);
}

CPlotFacts DerivativePlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_DERIVATIVE_TITLE;
    facts.curves = {
        {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, RGB(128, 0, 0)}},
        {{PS_SOLID, RGB(0, 128, 128)}, {PS_DASH, RGB(0, 128, 128)}},
    };
    facts.legend = {"F(x)", "F'(x)", "F''(x)"};
    return facts;
}
