#include "PlotTip.h"

#include "PlotText.h"

#include <algorithm>
#include <cmath>

std::optional<int> SampleAtColumn(const CGraphState& state, int px) {
    if (state.xTo <= state.xFrom) {
        return std::nullopt;
    }
    const int zoom = std::max(1, state.zoom);
    const int offset = px - state.centreX;
    // Zoomed in, samples sit zoom pixels apart: take the nearest. Zoomed out, one column
    // holds zoom samples: take the one the column starts with.
    const int x = state.zoomIn ? static_cast<int>(std::lround(static_cast<double>(offset) / zoom))
                               : offset * zoom;
    if (x < state.xFrom || x >= state.xTo) {
        return std::nullopt;
    }
    return x;
}

std::string PlotTipText(const CGraphState& state, const CPlotDescription& description,
                        const CRect& area, CPoint p) {
    if (!area.PtInRect(p)) {
        return {};
    }
    const std::optional<int> x = SampleAtColumn(state, p.x);
    if (!x) {
        return {};
    }
    std::string text = "x = " + std::to_string(*x);
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        const CPlotCurveDescription& curve = description.curves[k];
        if (!curve.evaluate || (curve.enabled && !curve.enabled())) {
            continue;
        }
        char value[32];
        FormatResult(value, curve.evaluate(*x));
        const std::string name =
            k < description.legend.size() ? description.legend[k] : std::string("F(x)");
        text += "   " + name + " = " + value;
    }
    return text;
}
