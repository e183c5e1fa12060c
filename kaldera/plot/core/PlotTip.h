#pragma once

#include "CGraphState.h"
#include "CPlotDescription.h"

#include <optional>
#include <string>

// The function-unit x of the sample drawn at device column px, for the state of the last
// screen paint (after SetupMapping); none when px lies outside the sampled range.
std::optional<int> SampleAtColumn(const CGraphState& state, int px);

// The text of the plot window's mouse tip at device point p: the sampled x and F(x) of each
// drawn curve ("x = 3   Sine = 0.14   Cos = -0.99"); empty outside the plot area.
std::string PlotTipText(const CGraphState& state, const CPlotDescription& description,
                        const CRect& area, CPoint p);
