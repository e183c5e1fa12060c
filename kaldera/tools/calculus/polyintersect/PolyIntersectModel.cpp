/*
 * Evaluates two cubics at successive x values and turns the results into table cells, equation
 * texts and plot facts. EvaluatePolyIntersect runs CubicValue on both cubics for each row, while
 * both text functions build on Pieces and finish with TidyEquationText. No state is kept between
 * calls.
 */
#include "PolyIntersectModel.h"

#include "EquationText.h"
#include "NumberText.h"

namespace {

const char* Comment(double y1, double y2) {
    if (y2 < y1) {
        return "F1(x) > F2(x)";
    }
    if (y2 > y1) {
        return "F1(x) < F2(x)";
    }
    // Reached for equal values, and also when either value is NaN, because both comparisons are
    // then false.
    return "Intersection";
}

// The pieces of the non-zero coefficients, untidied: «+1.00X^3-1.00X».
std::string Pieces(const CCubic& cubic) {
    std::string text;
    if (cubic.a != 0.0) {
        text += FormatSignedFixed(cubic.a, 2) + "X^3";
    }
    if (cubic.b != 0.0) {
        text += FormatSignedFixed(cubic.b, 2) + "X^2";
    }
    if (cubic.c != 0.0) {
        text += FormatSignedFixed(cubic.c, 2) + "X";
    }
    if (cubic.d != 0.0) {
        text += FormatSignedFixed(cubic.d, 2);
    }
    return text;
}

} // namespace

CValue CubicValue(const CCubic& cubic, double x) {
    double y = cubic.a * SafePow(x, 3.0).value;
    // The last power decides: an overflow of x^3 alone is not reported.
    const CValue square = SafePow(x, 2.0);
    y += cubic.b * square.value;
    y += cubic.c * x;
    return {y + cubic.d, square.OverflowFlag};
}

CResultTable EvaluatePolyIntersect(const CPolyIntersectInput& input) {
    CResultTable table;
    double x = input.initialX;
    for (CResultRow& row : table) {
        row.push_back(FormatFixed(x, 2));
        const CValue y1 = CubicValue(input.f1, x);
        row.push_back(FormatResult(y1));
        const CValue y2 = CubicValue(input.f2, x);
        row.push_back(FormatResult(y2));
        row.push_back(Comment(y1.value, y2.value));
        // Steps by repeated addition, so the default input 1.0 and 2.0 gives rows at 1, 3 and 5.
        x += input.increment;
    }
    return table;
}

std::string CubicEquationText(const char* label, const CCubic& cubic) {
    std::string text = label + Pieces(cubic);
    TidyEquationText(text);
    return text;
}

std::string PolyIntersectCaptionText(const CPolyIntersectInput& input) {
    // The F1 half is tidied here and again with the whole line, so TidyEquationText must leave
    // already tidied text unchanged.
    std::string text = CubicEquationText("F1(X) = ", input.f1) + " # F2(X) = " + Pieces(input.f2);
    TidyEquationText(text);
    return text;
}

CPlotFacts PolyIntersectPlotFacts() {
    CPlotFacts facts;
    facts.title = "Polynomial Intersection";
    facts.curves = {
        {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, RGB(128, 0, 0)}},
    };
    facts.legend = {"F1(x)", "F2(x)"};
    return facts;
}
