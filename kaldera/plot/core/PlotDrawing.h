#pragma once

#include "CDC.h"
#include "CGraphState.h"
#include "CPlotDescription.h"

#include <array>
#include <string>
#include <vector>

// The drawing routines every plot window shares, on any device context.

// Height and top strip of a plot window's client area taken by the caption strip.
constexpr int PlotCaptionHeight = 28;

// An axis number: "%d" of value after prefix ("" or "-").
std::string AxisNumberText(const char* prefix, int value);

// Back to device units: window and viewport extents 1, 1 and viewport origin 0, 0.
void ResetMapping(CDC& dc);

// Plot-area background, grid, tick labels and axes over state.plotRect (device units); ends
// with SetupMapping.
void DrawAxesAndGrid(CGraphState& state, CDC& dc);

// Maps function units onto the plot area and turns state.plotRect into function units.
void SetupMapping(CGraphState& state, CDC& dc);

// The zoom factor: one below 1 cannot come from Graph Setup, and is taken as 1 rather than
// divide by 0.
int ZoomFactor(const CGraphState& state);

// The fewest grid lines (or ticks) of spacing s that leave room for a label of the given
// extent and 2 pixels before the next label: Fine Plot labels every that many.
int LinesPerLabel(int extent, int s);

// Whether curves are sampled at every device pixel column: Fine Plot when zoomed in by more
// than 1. Otherwise a curve is sampled once per function unit.
bool SamplesEveryColumn(const CGraphState& state);

// The pens of a plot: entry k draws curve k and its legend line.
using CCurvePens = std::array<CCurveStyle, MaxPlotCurves>;

// The tool's screen or paper pens; entries beyond its curves hold the default pen.
CCurvePens CurvePens(const CPlotDescription& description, bool onPaper);

// Fills the curve style table with the tool's screen or paper pens, the entries of its curves.
void FillCurveStyles(const CPlotDescription& description, bool onPaper);

// The samples of a curve that get a vertical line down to y = 0, and the pen of those lines.
struct CCurveMarkers {
    std::vector<double> at;
    CCurveStyle pen;
};

// Draws one curve with the selected pen, one sample per function unit from state.xFrom up to
// state.xTo - 1 (where SamplesEveryColumn, one per device column over the same range); a
// segment is drawn when one of its ends lies in rect (function units). A sample at one of the
// markers that a segment was just drawn to also gets its marker line.
void PlotCurve(const CGraphState& state, const CurveEvaluator& f, const CRect& rect, CDC& dc,
               const CCurveMarkers& markers = {});

// Where the legend box of labels goes: on screen in the lower left corner of rect, on paper
// below it; empty without labels.
CRect LegendBox(bool onScreen, const std::vector<std::string>& labels, const CRect& rect, CDC& dc);

// The framed legend box: on screen in the lower left corner of rect, on paper below it
// (which also moves the print position below the box); label k with a line in pen k.
void DrawLegend(CGraphState& state, bool onScreen, const std::vector<std::string>& labels,
                const CCurvePens& pens, const CRect& rect, CDC& dc);

// The tool's draw step: equation text, axes and grid, the enabled curves in their pens (the
// limit markers in pen 1), mapping reset. state.plotRect is the area in device units.
void DrawPlot(CGraphState& state, const CPlotDescription& description, const CCurvePens& pens,
              CDC& dc);

// One paint of a plot window's client area below the caption strip, legend included.
void PaintPlot(CGraphState& state, const CPlotDescription& description, CDC& dc,
               const CRect& client);
