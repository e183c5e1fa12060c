#include "TrigModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringIds.h"

#include <utility>

CResultTable TabulateTrig(const CTrigInput& in) {
    CResultTable out;
    double x = in.initialX;
    for (CResultRow& row : out) {
        // The flag is cleared at the start of every row: X itself always shows as a number.
        std::string xText = FormatResultNumber(x);
        TidyEquationText(xText);
        row.push_back(std::move(xText));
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
    facts.curves = {
        {{PS_SOLID, navy}, {PS_SOLID, navy}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, navy}},
        {{PS_SOLID, RGB(0, 128, 128)}, {PS_DASH, navy}},
    };
    facts.legend = {"Sine", "Cos", "Tan"};
    return facts;
}
