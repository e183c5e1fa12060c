#include "PlotDrawing.h"

#include "PlotText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

namespace {

constexpr COLORREF GridColour = RGB(192, 192, 192);
constexpr COLORREF LabelColour = RGB(128, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// Zoom factors below 1 cannot come from Graph Setup; treat them as 1 rather than divide by 0.
int ZoomFactor(const CGraphState& state) {
    return std::max(1, state.zoom);
}

// Grid spacing in device pixels: zoom x step when zoomed in, step / zoom (truncating) when out.
int GridSpacing(const CGraphState& state) {
    return state.zoomIn ? ZoomFactor(state) * state.gridStep : state.gridStep / ZoomFactor(state);
}

// A grid line of the one-pixel grid pen, from (x1, y1) to (x2, y2), horizontal or vertical.
// Filled as a one-pixel rectangle: the same pixels as the pen's LineTo (which leaves out its
// end point), for a fraction of the cost on every device, which matters with hundreds of
// lines on a large window.
void GridLine(CDC& dc, const CBrush& brush, int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        dc.FillRect(CRect{x1, y1, x2, y1 + 1}, brush);
    } else {
        dc.FillRect(CRect{x1, y1, x1 + 1, y2}, brush);
    }
}

void DrawGrid(CGraphState& state, CDC& dc) {
    const CRect& r = state.plotRect;
    const CBrush grid = CBrush::Solid(GridColour);
    const int s = GridSpacing(state);
    state.gridSpacing = s;
    // A spacing of 0 pixels (zoom out by more than the grid step) would never leave the loops
    // below; such a grid would be solid grey anyway, so it is not drawn.
    if (s > 0) {
        dc.SetBkMode(OPAQUE);
        dc.SetBkColor(White);
        const COLORREF previousText = dc.SetTextColor(LabelColour);
        const int halfText = dc.GetTextMetrics().tmHeight / 2;
        const bool labels = state.onScreen && s >= 10;
        int value = state.gridStep;
        for (int yu = state.centreY - s, yd = state.centreY + s; r.top < yu; yu -= s, yd += s) {
            GridLine(dc, grid, r.left, yu, r.right, yu);
            GridLine(dc, grid, r.left, yd, r.right, yd);
            if (labels) {
                dc.TextOut(r.left + 2, yu - halfText, AxisNumberText("", value));
                dc.TextOut(r.left + 2, yd - halfText, AxisNumberText("-", value));
                value += state.gridStep;
            }
        }
        for (int xl = state.centreX - s, xr = state.centreX + s; xl > r.left; xl -= s, xr += s) {
            GridLine(dc, grid, xl, r.top, xl, r.bottom);
            GridLine(dc, grid, xr, r.top, xr, r.bottom);
        }
        dc.SetTextColor(previousText);
    }
}

} // namespace

std::string AxisNumberText(const char* prefix, int value) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%d", prefix, value);
    return text;
}

void ResetMapping(CDC& dc) {
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, 1);
    dc.SetViewportOrg(0, 0);
}

void DrawAxesAndGrid(CGraphState& state, CDC& dc) {
    ResetMapping(dc);
    const CRect r = state.plotRect;
    const CBrush previousBrush = dc.SelectObject(CBrush::Stock(WHITE_BRUSH));
    const CPen previousPen = dc.SelectObject(CPen::Stock(BLACK_PEN));
    dc.Rectangle(r);
    dc.SetMapMode(MM_ANISOTROPIC);

    const int w = r.Width();
    const int h = r.Height();
    state.centreX = r.left + w / 2;
    state.centreY = r.top + h / 2;

    CFont font;
    const CFont previousFont = CreateHelvFont(dc, font, 15, 12);
    const int previousBkMode = dc.GetBkMode();
    if (state.drawGrid) {
        DrawGrid(state, dc);
    }

    dc.SelectObject(CPen{PS_SOLID, 2, RGB(0, 0, 0)});
    CreateHelvFont(dc, font, 15, 12);
    dc.SetBkMode(TRANSPARENT);
    dc.MoveTo(r.left, state.centreY);
    dc.LineTo(r.right, state.centreY);
    dc.MoveTo(state.centreX, r.top);
    dc.LineTo(state.centreX, r.bottom);
    if (state.onScreen) {
        dc.TextOut(r.left + 5, state.centreY, "X");
        dc.TextOut(state.centreX + 5, r.bottom - 15, "Y");
    }

    dc.SelectObject(previousFont);
    dc.SetBkMode(previousBkMode);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
    SetupMapping(state, dc);
}

void SetupMapping(CGraphState& state, CDC& dc) {
    const int w = state.plotRect.Width();
    const int h = state.plotRect.Height();
    const int zoom = ZoomFactor(state);
    int hw = 0;
    int hh = 0;
    if (state.zoomIn) {
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(zoom, zoom);
        hw = (w / 2) / zoom;
        hh = (h / 2) / zoom;
    } else {
        dc.SetWindowExt(zoom, zoom);
        dc.SetViewportExt(1, 1);
        hw = (w / 2) * zoom;
        hh = (h / 2) * zoom;
    }
    dc.SetViewportOrg(state.centreX, state.centreY);
    state.xFrom = -hw;
    state.xTo = hw;
    state.plotRect = CRect{-hw, -hh, hw, hh};
}

void PlotCurve(const CGraphState& state, const CurveEvaluator& f, const CRect& rect, CDC& dc,
               const std::vector<double>& markers) {
    // The MoveTo and LineTo calls go to the device context in runs of PolyDraw.
    constexpr int kRun = 1024;
    CPoint points[kRun];
    unsigned char types[kRun];
    int count = 0;
    const auto flush = [&] {
        dc.PolyDraw(points, types, count);
        count = 0;
    };
    const auto add = [&](CPoint p, unsigned char type) {
        points[count] = p;
        types[count] = type;
        if (++count == kRun) {
            flush();
        }
    };
    // Logical y grows downwards, so function values are negated. x holds whole numbers
    // within int range, so converting it truncates it exactly.
    double x = state.xFrom;
    CPoint previous{static_cast<int>(x), -ClampToScreen(f(x))};
    add(previous, PT_MOVETO);
    // The samples are evaluated a run at a time, with one call of the curve function each.
    constexpr std::size_t kSampleRun = kRun;
    double xs[kSampleRun];
    CValue values[kSampleRun];
    while (x < state.xTo) {
        std::size_t n = 0;
        for (; n < kSampleRun && x < state.xTo; x += 1.0) {
            xs[n++] = x;
        }
        f.Evaluate(std::span<const double>(xs, n), std::span<CValue>(values, n));
        for (std::size_t i = 0; i < n; ++i) {
            const CValue& value = values[i];
            const CPoint current{static_cast<int>(xs[i]), -ClampToScreen(value)};
            // An overflowed sample lifts the pen: the next segment starts fresh from it.
            const bool draw =
                (rect.PtInRect(previous) || rect.PtInRect(current)) && !value.OverflowFlag;
            add(current, draw ? PT_LINETO : PT_MOVETO);
            if (draw && !markers.empty() &&
                std::find(markers.begin(), markers.end(), xs[i]) != markers.end()) {
                flush();
                const CCurveStyle& style = CurveStyleTable[1];
                const CPen curvePen = dc.SelectObject(CPen{style.penStyle, 1, style.color});
                dc.LineTo(current.x, 0);
                dc.MoveTo(current.x, current.y);
                dc.SelectObject(curvePen);
            }
            previous = current;
        }
    }
    flush();
}

void DrawLegend(CGraphState& state, bool onScreen, const std::vector<std::string>& labels,
                const CRect& rect, CDC& dc) {
    const int count = std::min(static_cast<int>(labels.size()), MaxPlotCurves);
    if (count == 0) {
        return;
    }
    ResetMapping(dc);
    // The box is as wide as the second label (the first when there is only one).
    const CSize extent = dc.GetTextExtent(labels[count > 1 ? 1 : 0]);
    const int bh = (extent.cy + 2) * count;
    const int bw = extent.cx + 25;
    const CPen previousPen = dc.SelectObject(CPen::Stock(BLACK_PEN));
    CRect box;
    CBrush previousBrush;
    if (onScreen) {
        box = CRect{rect.left + 10, rect.bottom - bh - 20, rect.left + bw + 10, rect.bottom - 10};
        previousBrush = dc.SelectObject(CBrush::Stock(LTGRAY_BRUSH));
        dc.Rectangle(box);
        dc.SelectObject(CPen::Stock(WHITE_PEN));
        dc.MoveTo(box.left + 1, box.bottom - 1);
        dc.LineTo(box.left + 1, box.top + 1);
        dc.LineTo(box.right - 1, box.top + 1);
        dc.SelectObject(CPen::Stock(BLACK_PEN));
        dc.MoveTo(box.left + 1, box.bottom - 1);
        dc.LineTo(box.right - 1, box.bottom - 1);
        dc.LineTo(box.right - 1, box.top + 1);
    } else {
        box = CRect{rect.left, rect.bottom + 25, rect.left + bw, rect.bottom + bh + 25};
        previousBrush = dc.SelectObject(CBrush::Stock(WHITE_BRUSH));
        dc.Rectangle(box);
        state.printPosition = rect.bottom + bh + 35;
    }

    CFont font;
    const CFont previousFont = CreateHelvFont(dc, font, 15, 12);
    const int previousBkMode = dc.SetBkMode(TRANSPARENT);
    const int x = box.left + 5;
    int y = box.top + 5;
    for (int k = 0; k < count; ++k) {
        const CCurveStyle& style = CurveStyleTable[static_cast<std::size_t>(k)];
        dc.SelectObject(CPen{style.penStyle, 1, style.color});
        dc.MoveTo(x, y);
        dc.LineTo(x + 10, y + 10);
        dc.TextOut(x + 15, y, labels[static_cast<std::size_t>(k)]);
        y += extent.cy + 2;
    }
    dc.SetBkMode(previousBkMode);
    dc.SelectObject(previousFont);
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
}

void FillCurveStyles(const CPlotDescription& description, bool onPaper) {
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        CurveStyleTable[k] =
            onPaper ? description.curves[k].paperPen : description.curves[k].screenPen;
    }
}

void DrawPlot(CGraphState& state, const CPlotDescription& description, CDC& dc) {
    if (description.equationText) {
        description.equationText();
    }
    DrawAxesAndGrid(state, dc);
    const CPen previousPen = dc.GetCurrentPen();
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        const CPlotCurveDescription& curve = description.curves[k];
        if (!curve.evaluate || (curve.enabled && !curve.enabled())) {
            continue;
        }
        const CCurveStyle& style = CurveStyleTable[k];
        dc.SelectObject(CPen{style.penStyle, 1, style.color});
        PlotCurve(state, curve.evaluate, state.plotRect, dc,
                  curve.markers ? curve.markers() : std::vector<double>{});
    }
    dc.SelectObject(previousPen);
    ResetMapping(dc);
    if (description.equationText) {
        description.equationText();
    }
}

void PaintPlot(CGraphState& state, const CPlotDescription& description, CDC& dc,
               const CRect& client) {
    state.plotRect = client;
    state.plotRect.top += PlotCaptionHeight;
    FillCurveStyles(description, false);
    state.onScreen = 1;
    DrawPlot(state, description, dc);
    if (!description.legend.empty()) {
        DrawLegend(state, true, description.legend, CRect{0, 0, client.right, client.bottom}, dc);
    }
}
