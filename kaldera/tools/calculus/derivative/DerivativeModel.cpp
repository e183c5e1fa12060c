#include "DerivativeModel.h"

#include "NumberText.h"
#include "StringIds.h"

CResultTable TabulateDerivatives(const RationalFunc& f, double initialX, double increment) {
    CResultTable table;
    double x = initialX;
    for (CResultRow& row : table) {
        row.push_back(FormatFixed(x, 2));
        row.push_back(RationalResultText(f.Value(x)));
        row.push_back(RationalResultText(f.FirstDerivative(x)));
        row.push_back(RationalResultText(f.SecondDerivative(x)));
        x += increment;
    }
    return table;
}

CValue DerivativeCurveValue(const RationalFunc& f, double x, DerivativeCurve which) {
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
