/*
 * Computes the three table rows that the dialog shows and gives the plot its title and curve pens.
 */
#include "UserFuncModel.h"

#include "NumberText.h"
#include "StringIds.h"

CResultTable TabulateUserFunction(const RationalFunc& f, double initialX, double increment) {
    CResultTable table;
    double x = initialX;
    for (CResultRow& row : table) {
        row.push_back(FormatFixed(x, 2));
        // F takes x unrounded: 0.333 is shown as 0.33 but evaluated as 0.333.
        row.push_back(RationalResultText(f.Value(x)));
        x += increment;
    }
    return table;
}

CPlotFacts UserFuncPlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_USER_FUNCTION_TITLE;
    facts.curves = {{{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}}};
    return facts;
}
