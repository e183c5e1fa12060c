/*
 * Computes the line through two points and the texts that describe it. ComputeLine returns the
 * result texts and updates the caller's CLineState, which LineValue later reads to give the plot
 * its points. The two can differ on purpose: for a vertical line the texts change but the state
 * stays.
 */
#include "LineModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringTable.h"

#include <cmath>

CLineResult ComputeLine(const CLineInput& in, CLineState& line) {
    CLineResult out;
    const double dx = in.x2 - in.x1;
    // Tested before the division and before line is written, so a vertical line returns with the
    // kept line untouched.
    if (dx == 0.0) {
        const std::string undefined = LoadResString(IDS_UNDEFINED);
        out = {undefined, undefined, undefined, undefined};
        return out;
    }
    const double dy = in.y2 - in.y1;
    const double m = dy / dx;
    // Solves y1 = m * x1 + b for b. From (-2, 3) to (4, -1), m is -4 / 6 = -0.67 and b is 3 - 1.33
    // = 1.67.
    const double b = -(in.x1 * m) + in.y1;
    const CValue dx2 = SafePow(dx, 2);
    const CValue dy2 = SafePow(dy, 2);
    const double distance = std::sqrt(dx2.value + dy2.value);
    // The last power decides: an overflow of dx^2 alone is not reported.
    const bool overflowed = dy2.OverflowFlag;

    std::string equation;
    if (overflowed) {
        equation = LoadResString(IDS_OVERFLOWED);
    } else {
        equation = "F(x) = " + FormatFixed(m, 2) + "X " + FormatSignedFixed(b, 2);
        TidyEquationText(equation);
    }
    // Reached for each line with a slope, overflowed ones included; the kept equation is then the
    // overflow text.
    line.hasLine = true;
    line.slope = m;
    line.intercept = b;
    line.equation = equation;

    out.equation = equation;
    // That one overflow shows in all three texts.
    out.slope = FormatResult({m, overflowed});
    out.intercept = FormatResult({b, overflowed});
    out.distance = FormatResult({distance, overflowed});
    return out;
}

CValue LineValue(const CLineState& line, double x) {
    return {line.slope * x + line.intercept};
}

std::vector<std::string> LinePrintedLines(const CLineResult& result) {
    return {
        "The Equation: " + result.equation,
        "The Slope   : " + result.slope,
        "The Y-Intercept: " + result.intercept,
        "The Distance Between 2 points: " + result.distance,
    };
}

CPlotFacts LinePlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_LINE_TITLE;
    facts.curves = {{{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}}};
    return facts;
}
