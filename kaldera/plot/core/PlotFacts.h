#pragma once

#include "CurveStyle.h"

#include <string>
#include <vector>

// What a tool states about its plot window, as plain data; the plot window family draws,
// labels and prints every tool the same way from these facts and the tool's evaluators.

struct CCurveFacts {
    CCurveStyle screenPen;
    CCurveStyle paperPen;
    friend bool operator==(const CCurveFacts&, const CCurveFacts&) = default;
};

struct CPlotFacts {
    unsigned titleId = 0;            // string id of the window title and the printed title
    std::vector<CCurveFacts> curves; // curve k is drawn with entry k of the curve style table
    std::vector<std::string> legend; // one label per curve; empty for a tool without legend
    // The Plot button on an open plot window: true redraws it, false only gives it the focus.
    bool plotButtonRedraws = true;
    std::string title = {};    // a fixed title instead of the string; empty: titleId's
    int printedTitleSize = 20; // size of the printed title line
    friend bool operator==(const CPlotFacts&, const CPlotFacts&) = default;
};
