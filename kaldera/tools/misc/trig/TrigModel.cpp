#include "TrigModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringIds.h"

#include <utility>

namespace {

// TrigValue of f's function with the power of x taken as x itself (an exponent of 1): a zero
// x counts as +0, as SafePow gives it.
template <class F>
void OfPlainX(const CTrigInput& in, F f, std::span<const double> xs, std::span<CValue> values) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i] + 0.0; // -0 + 0 is +0; every other x stays as it is
        values[i] = {in.a * f(in.b * x)};
    }
}

} // namespace

void TrigValues(const CTrigInput& input, TrigCurve which, std::span<const double> xs,
                std::span<CValue> values) {
    const CTrigInput in = input;
    if (in.a != 0.0 && in.c == 1.0) {
        switch (which) {
        case TrigSine:
            return OfPlainX(
                in, [](double t) { return std::sin(t); }, xs, values);
        case TrigCosine:
            return OfPlainX(
                in, [](double t) { return std::cos(t); }, xs, values);
        case TrigTangent:
            return OfPlainX(
                in, [](double t) { return std::tan(t); }, xs, values);
        }
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        values[i] = TrigValue(in, xs[i], which);
    }
}

CResultTable TabulateTrig(const CTrigInput& in) {
    CResultTable out;
    double x = in.initialX;
    for (CResultRow& row : out) {
        // X itself always shows as a number; only a row's values can have overflowed.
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
    // Curves and legend follow the order of TrigCurve.
    facts.curves = {
        {{PS_SOLID, navy}, {PS_SOLID, navy}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, navy}},
        {{PS_SOLID, RGB(0, 128, 128)}, {PS_DASH, navy}},
    };
    facts.legend = {"Sine", "Cos", "Tan"};
    return facts;
}
