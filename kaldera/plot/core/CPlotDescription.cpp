#include "CPlotDescription.h"

#include "StringTable.h"

#include <utility>

std::string PlotTitle(const CPlotDescription& spec) {
    return spec.title.empty() ? LoadResString(static_cast<unsigned>(spec.titleId)) : spec.title;
}

CPlotDescription PlotDescriptionFromFacts(const CPlotFacts& facts,
                                          std::vector<CurveEvaluator> evaluators,
                                          std::function<std::string()> equationText,
                                          std::function<std::vector<std::string>()> printedLines,
                                          std::vector<std::function<bool()>> enabled) {
    CPlotDescription spec;
    spec.titleId = static_cast<int>(facts.titleId);
    spec.title = facts.title;
    spec.printedTitleSize = facts.printedTitleSize;
    for (std::size_t k = 0; k < facts.curves.size() && k < evaluators.size(); ++k) {
        const CCurveFacts& curve = facts.curves[k];
        CPlotCurveDescription entry;
        entry.evaluate = std::move(evaluators[k]);
        entry.screenPen = curve.screenPen;
        entry.paperPen = curve.paperPen;
        if (k < enabled.size()) {
            entry.enabled = std::move(enabled[k]);
        }
        spec.curves.push_back(std::move(entry));
    }
    spec.legend = facts.legend;
    spec.equationText = std::move(equationText);
    spec.printedLines = std::move(printedLines);
    spec.plotButtonRedraws = facts.plotButtonRedraws;
    return spec;
}
