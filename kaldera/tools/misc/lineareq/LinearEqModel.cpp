/*
 * Evaluates, compares and describes two lines of the form (MX + B - D) / A. TabulateLinearEq steps
 * through x and builds each row from LinearEqValue, which also serves the plot, while
 * LinearEqFunctionText supplies the equations for caption and printout. A = 0 is handled twice:
 * the table says so in words, but the value itself is a plain 0.
 */
#include "LinearEqModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringTable.h"

namespace {

constexpr const char* kUndefined = "Undefined";

std::string ValueText(const CLineFunction& f, double x) {
    return f.a != 0.0 ? FormatResult(LinearEqValue(f, x)) : kUndefined;
}

std::string Comment(const CLinearEqInput& in, double x) {
    // Without this check the 0 that stands in for an undefined function would be compared as if it
    // were a real value.
    if (in.f[0].a == 0.0 || in.f[1].a == 0.0) {
        return kUndefined;
    }
    const double f1 = LinearEqValue(in.f[0], x).value;
    const double f2 = LinearEqValue(in.f[1], x).value;
    if (f2 < f1) {
        return "F1(x) > F2(x)";
    }
    if (f2 > f1) {
        return "F1(x) < F2(x)";
    }
    // Left only when both values are exactly equal. F1 = X and F2 = 1 meet at x = 1, for example.
    return "Intersection";
}

} // namespace

CValue LinearEqValue(const CLineFunction& f, double x) {
    return {f.a != 0.0 ? (f.m * x - f.d + f.b) / f.a : 0.0};
}

CResultTable TabulateLinearEq(const CLinearEqInput& in) {
    CResultTable table;
    double x = in.initialX;
    for (CResultRow& row : table) {
        // X shows as a number: nothing in the table checks it for an overflow.
        row = {FormatResultNumber(x), ValueText(in.f[0], x), ValueText(in.f[1], x), Comment(in, x)};
        // With the starting values 1 and 2 the rows are at x = 1, 3 and 5; an increment of 0
        // repeats the same row.
        x += in.increment;
    }
    return table;
}

std::string LinearEqFunctionText(const CLineFunction& f, int number) {
    // M = 0 with A != 0 leaves the closing bracket without its opening one, «F1(X) = 3) / +1».
    std::string text(1, 'F');
    text += std::to_string(number);
    text += "(X) = ";
    if (f.m != 0.0) {
        if (f.a != 0.0) {
            text += "(";
        }
        text += FormatFixed(f.m, 2) + "X";
    }
    // B and D appear as one constant: B = 3 and D = 1 show as +2, and equal values show nothing.
    if (f.b - f.d != 0.0) {
        text += FormatSignedFixed(f.b - f.d, 2);
    }
    if (f.a != 0.0) {
        text += ") / ";
        text += FormatSignedFixed(f.a, 2);
    }
    TidyEquationText(text);
    return text;
}

std::string LinearEqCaption(const CLinearEqInput& in) {
    return LinearEqFunctionText(in.f[0], 1) + " | " + LinearEqFunctionText(in.f[1], 2);
}

std::vector<std::string> LinearEqPrintedLines(const CLinearEqInput& in) {
    return {LinearEqFunctionText(in.f[0], 1), LinearEqFunctionText(in.f[1], 2)};
}

CPlotFacts LinearEqPlotFacts() {
    const COLORREF navy = RGB(0, 0, 128);
    const COLORREF maroon = RGB(128, 0, 0);
    CPlotFacts facts;
    facts.titleId = IDS_LINEAR_SOLVING_TITLE;
    facts.curves = {{{PS_SOLID, navy}, {PS_SOLID, navy}}, {{PS_SOLID, maroon}, {PS_DOT, maroon}}};
    facts.legend = {"F1(x)", "F2(x)"};
    return facts;
}
