/*
 * Builds the CPlotDescription that the plot drawing reads from a tool's facts and callables, and
 * resolves titles and curve names with their fallbacks.
 */
#include "CPlotDescription.h"

#include "StringTable.h"

#include <utility>

std::string PlotTitle(const CPlotDescription& description) {
    // The string table is read only when title is empty, so titleId may stay 0 beside a fixed
    // title.
    return description.title.empty() ? LoadResString(static_cast<unsigned>(description.titleId))
                                     : description.title;
}

std::string CurveName(const CPlotDescription& description, std::size_t k) {
    return k < description.legend.size() ? description.legend[k] : std::string("F(x)");
}

// Leaves markers and printedEquationLines empty; a caller that wants them sets them on the result.
CPlotDescription PlotDescriptionFromFacts(const CPlotFacts& facts,
                                          std::vector<CurveEvaluator> evaluators,
                                          std::function<std::string()> equationText,
                                          std::function<std::vector<std::string>()> printedLines,
                                          std::vector<std::function<bool()>> enabled) {
    CPlotDescription description;
    description.titleId = static_cast<int>(facts.titleId);
    description.title = facts.title;
    description.printedTitleSize = facts.printedTitleSize;
    // The shorter list decides: three curve facts with two evaluators give curves 0 and 1.
    for (std::size_t k = 0; k < facts.curves.size() && k < evaluators.size(); ++k) {
        const CCurveFacts& curve = facts.curves[k];
        CPlotCurveDescription entry;
        entry.evaluate = std::move(evaluators[k]);
        entry.screenPen = curve.screenPen;
        entry.paperPen = curve.paperPen;
        // A curve beyond the end of enabled keeps an empty switch, which IsDrawn takes as on.
        if (k < enabled.size()) {
            entry.enabled = std::move(enabled[k]);
        }
        description.curves.push_back(std::move(entry));
    }
    // Copied whole, whatever number of curves the loop added.
    description.legend = facts.legend;
    description.equationText = std::move(equationText);
    description.printedLines = std::move(printedLines);
    description.plotButtonRedraws = facts.plotButtonRedraws;
    return description;
}
