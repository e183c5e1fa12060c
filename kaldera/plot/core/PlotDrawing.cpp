#include "PlotDrawing.h"

#include "CCurvePoints.h"
#include "PlotText.h"
#include "SampleRows.h"
#include "VectorState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF GridColour = RGB(192, 192, 192);
constexpr COLORREF LabelColour = RGB(128, 0, 0);
constexpr COLORREF White = RGB(255, 255, 255);

// Grid spacing in device pixels: zoom x step when zoomed in, step / zoom (truncating) when out.
int GridSpacing(const CGraphState& state) {
    // With gridStep 10 and zoom 3 this gives 30 pixels zoomed in and 3 zoomed out.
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

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer) {
    return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
           inner.bottom <= outer.bottom;
}

// Where the axis letters go, in device units ("X" at the left end of the x axis, "Y" near the
// lower end of the y axis).
CRect XLetterRect(const CGraphState& state, CDC& dc) {
    const CSize size = dc.GetTextExtent("X");
    const int left = state.plotRect.left + 5;
    return CRect{left, state.centreY, left + size.cx, state.centreY + size.cy};
}
CRect YLetterRect(const CGraphState& state, CDC& dc) {
    const CSize size = dc.GetTextExtent("Y");
    const int top = state.plotRect.bottom - 15;
    return CRect{state.centreX + 5, top, state.centreX + 5 + size.cx, top + size.cy};
}

// Fine Plot's tick labels: on every k-th grid line counted from the axis, k the fewest lines
// with room for a label and 2 pixels, so that no label overlaps the one before it; the y
// values at the left border as always, the x values under the x axis (minus on the left
// half). A label that would overlap an axis letter, the legend box or a label of the other
// axis, or would not fit inside the plot area, is left out.
void DrawSpacedLabels(const CGraphState& state, CDC& dc, int s) {
    const CRect& r = state.plotRect;
    std::vector<CRect> taken{XLetterRect(state, dc), YLetterRect(state, dc)};
    if (state.legendBox.Width() > 0) {
        taken.push_back(state.legendBox);
    }
    const auto free = [&](const CRect& label) {
        return Inside(label, CRect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}) &&
               std::none_of(taken.begin(), taken.end(),
                            [&](const CRect& t) { return Overlap(label, t); });
    };
    const auto put = [&](const CRect& label, const std::string& text, std::vector<CRect>& drawn) {
        if (free(label)) {
            dc.TextOut(label.left, label.top, text);
            drawn.push_back(label);
        }
    };

    const int height = dc.GetTextMetrics().tmHeight;
    const int halfText = height / 2;
    std::vector<CRect> yLabels;
    const int ky = LinesPerLabel(height, s);
    for (int j = ky; state.centreY - j * s > r.top; j += ky) {
        const int value = j * state.gridStep;
        for (const auto& [y, text] :
             {std::pair{state.centreY - j * s, AxisNumberText("", value)},
              std::pair{state.centreY + j * s, AxisNumberText("-", value)}}) {
            const CSize size = dc.GetTextExtent(text);
            put(CRect{r.left + 2, y - halfText, r.left + 2 + size.cx, y - halfText + size.cy}, text,
                yLabels);
        }
    }
    taken.insert(taken.end(), yLabels.begin(), yLabels.end());

    // The vertical lines left of the axis (x > left); the widest label is the farthest left.
    const int lines = (state.centreX - r.left - 1) / s;
    if (lines <= 0) {
        return;
    }
    const int kx =
        LinesPerLabel(dc.GetTextExtent(AxisNumberText("-", lines * state.gridStep)).cx, s);
    const int top = state.centreY + 3; // below the two-pixel axis
    std::vector<CRect> xLabels;
    for (int j = kx; j <= lines; j += kx) {
        const int value = j * state.gridStep;
        for (const auto& [x, text] :
             {std::pair{state.centreX - j * s, AxisNumberText("-", value)},
              std::pair{state.centreX + j * s, AxisNumberText("", value)}}) {
            const CSize size = dc.GetTextExtent(text);
            const int left = x - size.cx / 2;
            put(CRect{left, top, left + size.cx, top + size.cy}, text, xLabels);
        }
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
        const bool labels = state.onScreen && s >= 10 && !state.finePlot;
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
        // Spaced, Fine Plot's labels need no lower bound on the spacing.
        if (state.onScreen && state.finePlot) {
            DrawSpacedLabels(state, dc, s);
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
    // plotRect is in device units here, so a mapping left from an earlier curve must go first.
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
    // Must come last: it replaces plotRect with function units, while everything above draws in
    // pixels.
    SetupMapping(state, dc);
}

// Puts the origin at the centre and works out the visible range. For a width of 400 and zoom 3,
// zooming in gives (400 / 2) / 3 = 66, so x runs from -66 to 66; zooming out gives 200 * 3 = 600.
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

// Zoom factors below 1 cannot come from Graph Setup; treat them as 1 rather than divide by 0.
int ZoomFactor(const CGraphState& state) {
    return std::max(1, state.zoom);
}

int LinesPerLabel(int extent, int s) {
    return std::max(1, (extent + 2 + s - 1) / s);
}

bool SamplesEveryColumn(const CGraphState& state) {
    return state.finePlot && state.zoomIn && state.zoom > 1;
}

namespace {

// One sample per function unit: sample i at x = xFrom + i, its value at row -ClampToScreen
// (logical y grows downwards). x holds whole numbers within int range, so converting it
// truncates it exactly.
struct CUnitSampling {
    int xFrom;
    double X(int i) const { return double(xFrom + i); }
    int Row(const CValue& v) const { return -ClampToScreen(v); }
    CSampleRows Rows(const CValue* values, int count, int* rows) const {
        return ScreenRows(values, count, rows);
    }
};

// One sample per device column, zoom columns to the function unit, drawn in pixels from the
// origin: a value's row is 0 when it overflowed, otherwise the value cut to +-ScreenLimit,
// scaled and rounded to a pixel.
struct CColumnSampling {
    int firstColumn;
    int zoom;
    double X(int i) const { return double(firstColumn + i) / zoom; }
    int Row(const CValue& v) const {
        if (v.OverflowFlag || std::isnan(v.value)) {
            return 0;
        }
        const double cut = std::clamp(v.value, -double(ScreenLimit), double(ScreenLimit));
        return -static_cast<int>(std::lround(cut * zoom));
    }
    CSampleRows Rows(const CValue* values, int count, int* rows) const {
        CSampleRows run;
        for (int i = 0; i < count; ++i) {
            rows[i] = Row(values[i]);
            run.low = std::min(run.low, rows[i]);
            run.high = std::max(run.high, rows[i]);
            run.overflowed = run.overflowed || values[i].OverflowFlag;
        }
        return run;
    }
};

// Draws f at the samples i = 0 .. count - 1 (x = sampling.X(i)) with the selected pen, the
// sample at logical point (firstX + i, sampling.Row(value)); the first is also the starting
// point. A segment is drawn when one of its ends lies in rect and the sample did not overflow
// (an overflowed one lifts the pen, so the next segment starts fresh from it). A sample at one
// of the markers that a segment was just drawn to also gets its vertical line to y = 0.
template <class Sampling>
void DrawSamples(const CurveEvaluator& f, const Sampling& sampling, int firstX, int count,
                 const CRect& rect, CDC& dc, const CCurveMarkers& markers) {
    CCurvePoints points(dc);
    const bool fold = dc.FoldsPixelColumns();
    CColumnFold columns(dc, firstX + count - 1);
    const auto add = [&](CPoint p, unsigned char type) {
        if (fold) {
            columns.Add(points, p, type);
        } else {
            points.Add(p, type);
        }
    };
    const bool hasMarkers = !markers.at.empty();
    // PtInRect with two comparisons (unsigned offsets within the width and the height).
    const long long left = rect.left;
    const long long top = rect.top;
    const auto width = static_cast<unsigned long long>(std::max(0LL, rect.right - left));
    const auto height = static_cast<unsigned long long>(std::max(0LL, rect.bottom - top));
    const auto inside = [=](CPoint p) {
        return static_cast<unsigned long long>(p.x - left) < width &&
               static_cast<unsigned long long>(p.y - top) < height;
    };
    const CPoint start{firstX, sampling.Row(f(sampling.X(0)))};
    bool previousInside = inside(start);
    add(start, PT_MOVETO);
    // The samples are evaluated a run at a time, with one call of the curve function each.
    constexpr int kRun = CCurvePoints::kRun;
    double xs[kRun];
    CValue values[kRun];
    int rows[kRun];
    for (int first = 0; first < count; first += kRun) {
        const int n = std::min(kRun, count - first);
        for (int i = 0; i < n; ++i) {
            xs[i] = sampling.X(first + i);
        }
        const auto size = static_cast<std::size_t>(n);
        ClearUpperVectorHalves(); // what drawing the last run may have left
        f.Evaluate(std::span<const double>(xs, size), std::span<CValue>(values, size));
        const CSampleRows run = sampling.Rows(values, n, rows);
        const int x0 = firstX + first;
        // A run whose every sample lies in rect and did not overflow is drawn to from end to
        // end, and goes to the column fold in one piece.
        if (fold && !hasMarkers && !run.overflowed && inside(CPoint{x0, run.low}) &&
            inside(CPoint{x0 + n - 1, run.high})) {
            columns.AddLines(points, x0, rows, n);
            previousInside = true;
            points.Send();
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const CPoint current{x0 + i, rows[i]};
            const bool currentInside = inside(current);
            const bool draw = (previousInside || currentInside) && !values[i].OverflowFlag;
            add(current, draw ? PT_LINETO : PT_MOVETO);
            if (hasMarkers && draw &&
                std::find(markers.at.begin(), markers.at.end(), xs[i]) != markers.at.end()) {
                columns.Flush(points);
                points.Send();
                const CPen curvePen =
                    dc.SelectObject(CPen{markers.pen.penStyle, 1, markers.pen.color});
                dc.LineTo(current.x, 0);
                dc.MoveTo(current.x, current.y);
                dc.SelectObject(curvePen);
            }
            previousInside = currentInside;
        }
        points.Send();
    }
    columns.Flush(points);
    points.Send();
}

} // namespace

void PlotCurve(const CGraphState& state, const CurveEvaluator& f, const CRect& rect, CDC& dc,
               const CCurveMarkers& markers) {
    if (!SamplesEveryColumn(state)) {
        DrawSamples(f, CUnitSampling{state.xFrom}, state.xFrom, state.xTo - state.xFrom, rect, dc,
                    markers);
        return;
    }
    // A sample at every device column: drawn in pixels from the origin for the time being,
    // with the area in function units scaled to match.
    const int zoom = ZoomFactor(state);
    const int firstColumn = state.xFrom * zoom;
    const CRect pixels{rect.left * zoom, rect.top * zoom, rect.right * zoom, rect.bottom * zoom};
    dc.SetViewportExt(1, 1);
    DrawSamples(f, CColumnSampling{firstColumn, zoom}, firstColumn,
                (state.xTo - state.xFrom) * zoom, pixels, dc, markers);
    dc.SetViewportExt(zoom, zoom);
}

CRect LegendBox(bool onScreen, const std::vector<std::string>& labels, const CRect& rect, CDC& dc) {
    const int count = std::min(static_cast<int>(labels.size()), MaxPlotCurves);
    if (count == 0) {
        return {};
    }
    ResetMapping(dc);
    // The box is as wide as the second label (the first when there is only one).
    const CSize extent = dc.GetTextExtent(labels[count > 1 ? 1 : 0]);
    const int bh = (extent.cy + 2) * count;
    const int bw = extent.cx + 25;
    return onScreen
               ? CRect{rect.left + 10, rect.bottom - bh - 20, rect.left + bw + 10, rect.bottom - 10}
               : CRect{rect.left, rect.bottom + 25, rect.left + bw, rect.bottom + bh + 25};
}

void DrawLegend(CGraphState& state, bool onScreen, const std::vector<std::string>& labels,
                const CCurvePens& pens, const CRect& rect, CDC& dc) {
    const int count = std::min(static_cast<int>(labels.size()), MaxPlotCurves);
    if (count == 0) {
        return;
    }
    const CRect box = LegendBox(onScreen, labels, rect, dc); // in device units from here on
    const CSize extent = dc.GetTextExtent(labels[count > 1 ? 1 : 0]);
    const CPen previousPen = dc.SelectObject(CPen::Stock(BLACK_PEN));
    CBrush previousBrush;
    if (onScreen) {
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
        previousBrush = dc.SelectObject(CBrush::Stock(WHITE_BRUSH));
        dc.Rectangle(box);
        state.printPosition = box.bottom + 10; // rect bottom + box height + 35
    }

    CFont font;
    const CFont previousFont = CreateHelvFont(dc, font, 15, 12);
    const int previousBkMode = dc.SetBkMode(TRANSPARENT);
    const int x = box.left + 5;
    int y = box.top + 5;
    for (int k = 0; k < count; ++k) {
        const CCurveStyle& style = pens[static_cast<std::size_t>(k)];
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

CCurvePens CurvePens(const CPlotDescription& description, bool onPaper) {
    CCurvePens pens{};
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        pens[k] = onPaper ? description.curves[k].paperPen : description.curves[k].screenPen;
    }
    return pens;
}

void FillCurveStyles(const CPlotDescription& description, bool onPaper) {
    const CCurvePens pens = CurvePens(description, onPaper);
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    std::copy_n(pens.begin(), count, RunSettings().CurveStyleTable.begin());
}

void DrawPlot(CGraphState& state, const CPlotDescription& description, const CCurvePens& pens,
              CDC& dc) {
    if (description.equationText) {
        description.equationText();
    }
    DrawAxesAndGrid(state, dc);
    const CPen previousPen = dc.GetCurrentPen();
    const std::size_t count = std::min<std::size_t>(description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        const CPlotCurveDescription& curve = description.curves[k];
        if (!curve.IsDrawn()) {
            continue;
        }
        dc.SelectObject(CPen{pens[k].penStyle, 1, pens[k].color});
        CCurveMarkers markers;
        if (curve.markers) {
            markers = {curve.markers(), pens[1]};
        }
        PlotCurve(state, curve.evaluate, state.plotRect, dc, markers);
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
    const CCurvePens pens = CurvePens(description, false);
    FillCurveStyles(description, false);
    state.onScreen = 1;
    const CRect legendArea{0, 0, client.right, client.bottom};
    state.legendBox = LegendBox(true, description.legend, legendArea, dc);
    DrawPlot(state, description, pens, dc);
    if (!description.legend.empty()) {
        DrawLegend(state, true, description.legend, pens, legendArea, dc);
    }
}
