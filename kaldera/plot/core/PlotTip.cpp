/*
 * Translates between device columns and the x of the samples drawn there, and turns a sample into
 * text. The column functions split into the same three cases, a sample in every column, samples
 * zoom pixels apart, or zoom samples to a column, and must stay in step with each other. For the
 * mouse tip a point goes through SampleAtColumn and then ReadoutText.
 */
#include "PlotTip.h"

#include "PlotText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// x with two decimals and a decimal point whatever the locale.
std::string TwoDecimals(double x) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 2);
    // to_chars writes no terminating null, so the end comes from result.ptr.
    return std::string(text, result.ptr);
}

} // namespace

std::optional<double> SampleAtColumn(const CGraphState& state, int px) {
    if (state.xTo <= state.xFrom) {
        return std::nullopt;
    }
    const int zoom = ZoomFactor(state);
    const int offset = px - state.centreX;
    double x = 0;
    if (SamplesEveryColumn(state)) {
        // At zoom 20, 10 columns right of the axis is x = 0.5 and 3 columns left is -0.15.
        x = static_cast<double>(offset) / zoom;
    } else if (state.zoomIn) {
        // Samples sit zoom pixels apart: take the nearest.
        x = static_cast<double>(std::lround(static_cast<double>(offset) / zoom));
    } else {
        // One column holds zoom samples: take the one the column starts with.
        x = static_cast<double>(offset) * zoom;
    }
    // The range includes xFrom but not xTo: for -10 to 10 the last whole sample is 9.
    if (x < state.xFrom || x >= state.xTo) {
        return std::nullopt;
    }
    return x;
}

CReadoutColumns ReadoutColumns(const CGraphState& state) {
    CReadoutColumns columns;
    if (state.xTo <= state.xFrom) {
        return columns;
    }
    const int zoom = ZoomFactor(state);
    if (SamplesEveryColumn(state)) {
        // With xFrom -10, xTo 10 and zoom 20 this gives centreX - 200 to centreX + 199, 400
        // columns; the next case gives 20 columns, the last at centreX + 180.
        columns.first = state.centreX + state.xFrom * zoom;
        columns.last = state.centreX + state.xTo * zoom - 1;
    } else if (state.zoomIn) {
        columns.first = state.centreX + state.xFrom * zoom;
        columns.last = state.centreX + (state.xTo - 1) * zoom;
        columns.step = zoom;
    } else {
        // The first sample of a column is a multiple of zoom; the range starts at one.
        columns.first = state.centreX + state.xFrom / zoom;
        // Rounds down, also below zero: with xTo 0 and zoom 3, -1 / 3 must give column -1 (x =
        // -3), as column 0 would show x = 0, outside the range.
        columns.last = state.centreX + static_cast<int>(std::floor((state.xTo - 1.0) / zoom));
    }
    return columns;
}

int ReadoutColumnNear(const CGraphState& state, double x) {
    const CReadoutColumns columns = ReadoutColumns(state);
    if (columns.first > columns.last) {
        return state.centreX;
    }
    const int zoom = ZoomFactor(state);
    double offset = 0;
    if (SamplesEveryColumn(state)) {
        offset = std::round(x * zoom);
    } else if (state.zoomIn) {
        offset = std::round(x) * zoom;
    } else {
        offset = std::round(x / zoom);
    }
    // Clamped as a double, so that a far-off x is brought into range before the conversion to int.
    // When samples are zoom pixels apart, both ends are sample columns, so the result is one too.
    const double column = std::clamp(state.centreX + offset, static_cast<double>(columns.first),
                                     static_cast<double>(columns.last));
    return static_cast<int>(column);
}

std::string ReadoutText(const CGraphState& state, const CPlotDescription& description, double x) {
    // Unless every column is sampled, x is a whole number and the cast loses nothing.
    std::string text =
        "x = " +
        (SamplesEveryColumn(state) ? TwoDecimals(x) : std::to_string(static_cast<long long>(x)));
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        const CPlotCurveDescription& curve = description.curves[k];
        // A skipped curve still uses up its index, so the names of the later ones stay right.
        if (!curve.IsDrawn()) {
            continue;
        }
        char value[32];
        FormatResult(value, curve.evaluate(x));
        text += "   " + CurveName(description, k) + " = " + value;
    }
    return text;
}

std::string PlotTipText(const CGraphState& state, const CPlotDescription& description,
                        const CRect& area, CPoint p) {
    // The height of p matters only here; within the area the whole column gives the same text.
    if (!area.PtInRect(p)) {
        return {};
    }
    const std::optional<double> x = SampleAtColumn(state, p.x);
    return x ? ReadoutText(state, description, *x) : std::string();
}
