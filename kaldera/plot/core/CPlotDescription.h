#pragma once

#include "CCurveFunction.h"
#include "CurveStyle.h"
#include "PlotFacts.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Evaluates one curve of a tool at x.
using CurveEvaluator = CCurveFunction;

// One curve of a tool's plot.
struct CPlotCurveDescription {
    CurveEvaluator evaluate;
    CCurveStyle screenPen;
    CCurveStyle paperPen;
    // Switch of a curve the tool lets the user hide; empty means always drawn.
    std::function<bool()> enabled;
    // Points whose samples get a vertical marker line down to y = 0 (in the pen of style
    // entry 1) when a segment was just drawn to them; empty means none.
    std::function<std::vector<double>()> markers = {};

    // Whether the curve is drawn now: it has an evaluator and the tool has not switched it off.
    bool IsDrawn() const { return evaluate && (!enabled || enabled()); }
};

// What a tool states about its plot; the plot window, its painting and its printing do the
// rest the same way for every tool.
struct CPlotDescription {
    int titleId = 0;                           // string-table id of the window title
    std::string title;                         // a fixed title instead; empty: titleId's
    int printedTitleSize = 20;                 // size of the printed title line
    std::vector<CPlotCurveDescription> curves; // at most MaxPlotCurves; curve k uses style entry k
    std::vector<std::string> legend;           // curve names; empty for a tool without legend
    // Rebuilds the tool's equation text and returns it (caption, printed equation line).
    std::function<std::string()> equationText;
    // The printed equation lines (math) in place of the caption's text; empty: the caption's.
    std::function<std::vector<std::string>()> printedEquationLines;
    // The tool's further printed lines below the equation; empty when it has none.
    std::function<std::vector<std::string>()> printedLines;
    // The Plot button on an open window: true redraws it, false only gives it the focus.
    bool plotButtonRedraws = true;
};

// The window and printed title: the fixed title, else the string titleId.
std::string PlotTitle(const CPlotDescription& description);
// Curve k as the read-outs and a screen reader name it: its legend entry, else "F(x)".
std::string CurveName(const CPlotDescription& description, std::size_t k);

// A tool's plot from the facts its model states and the evaluators of its curves (curve k
// is evaluators[k]; enabled[k], where given, switches it).
CPlotDescription
PlotDescriptionFromFacts(const CPlotFacts& facts, std::vector<CurveEvaluator> evaluators,
                         std::function<std::string()> equationText,
                         std::function<std::vector<std::string>()> printedLines = {},
                         std::vector<std::function<bool()>> enabled = {});
