#pragma once

#include "CGraphState.h"
#include "CPlotDescription.h"
#include "PlotDrawing.h"

#include <optional>
#include <string>

// What the plot window reads out of the last screen paint (the state after SetupMapping):
// the mouse tip and the keyboard read-out show the samples of the curves.

// The function-unit x of the sample drawn at device column px; none when px lies outside the
// sampled range.
std::optional<double> SampleAtColumn(const CGraphState& state, int px);

// The device columns whose samples the read-out shows: first to last (inclusive), every step
// columns. first > last when nothing is sampled.
struct CReadoutColumns {
    int first = 0;
    int last = -1;
    int step = 1;
};
CReadoutColumns ReadoutColumns(const CGraphState& state);
// The read-out column nearest to the function-unit x, kept within the columns.
int ReadoutColumnNear(const CGraphState& state, double x);

// The read-out of the sample at x: x and F(x) of each drawn curve ("x = 3   Sine = 0.14   Cos
// = -0.99"); x with two decimals where every column is sampled.
std::string ReadoutText(const CGraphState& state, const CPlotDescription& description, double x);

// The text of the plot window's mouse tip at device point p: the read-out of the sample under
// it; empty outside the plot area.
std::string PlotTipText(const CGraphState& state, const CPlotDescription& description,
                        const CRect& area, CPoint p);
