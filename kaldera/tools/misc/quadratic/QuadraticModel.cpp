/*
 * Solves AX^2 + BX + C = 0 into ready-to-show texts, and supplies the equation text, curve values
 * and plot settings for the same coefficients. SolveQuadratic picks one of three outcomes from the
 * discriminant and A; its result later feeds QuadraticPrintedLines. The functions keep no state
 * between calls.
 */
#include "QuadraticModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringTable.h"

#include <cmath>

namespace {

// The plus sign is fixed and a negative im keeps its own sign, as in "1.0000 + -2.0000i".
std::string ComplexText(double re, double im) {
    return FormatFixed(re, 4) + " + " + FormatFixed(im, 4) + "i";
}

} // namespace

CQuadraticResult SolveQuadratic(const CQuadraticInput& in) {
    const double d = in.b * in.b - 4.0 * in.a * in.c;

    CQuadraticResult out;
    // The flag is clear at the start of the run and nothing here checks a value: a number.
    out.discriminant = FormatResultNumber(d);
    if (d < 0.0) {
        // Only possible with A != 0.
        out.message1 = "Discriminant(" + out.discriminant + ") is negative.";
        out.message2 = "Therefore, solutions are imaginary.";
        const double re = -(in.b / (2.0 * in.a));
        const double im = std::sqrt(-d) / (2.0 * in.a);
        out.x1 = out.x2 = ComplexText(re, im);
    } else if (in.a == 0.0) {
        // Must come before the divisions by 2A below. message2 stays empty.
        out.message1 = LoadResString(IDS_NO_SOLUTIONS);
        out.x1 = out.x2 = out.message1;
    } else {
        out.message1 = "Discriminant(" + out.discriminant + ") is positive.";
        out.message2 = "Therefore, solutions are real.";
        const double s = std::sqrt(d);
        // For 2, 5, -3: s = 7, so X1 = (7 - 5) / 4 = 0.5 and X2 = -(5 + 7) / 4 = -3. A
        // discriminant of 0 also lands here and gives two equal roots.
        out.x1 = FormatFixed((s - in.b) / (2.0 * in.a), 4);
        out.x2 = FormatFixed(-(in.b + s) / (2.0 * in.a), 4);
    }
    return out;
}

std::string QuadraticEquationText(const CQuadraticInput& in) {
    std::string text = "F(X) = ";
    if (in.a != 0.0) {
        text += FormatFixed(in.a, 2) + "X^2";
    }
    if (in.b != 0.0) {
        text += FormatSignedFixed(in.b, 2) + "X";
    }
    if (in.c != 0.0) {
        text += FormatSignedFixed(in.c, 2);
    }
    if (in.a == 0.0 && in.b == 0.0 && in.c == 0.0) {
        text += "0";
    }
    TidyEquationText(text);
    return text;
}

CValue QuadraticValue(const CQuadraticInput& in, double x) {
    // Only the final value is checked, not the intermediate product.
    const double v = (in.a * x + in.b) * x + in.c;
    return CheckOverflow(v) ? CValue{0.0, true} : CValue{v};
}

std::vector<std::string> QuadraticPrintedLines(const CQuadraticResult& result) {
    return {"Solution: X1 = " + result.x1, "Solution: X2 = " + result.x2};
}

CPlotFacts QuadraticPlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_QUADRATIC_TITLE;
    facts.curves = {{{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}}};
    facts.plotButtonRedraws = false;
    return facts;
}
