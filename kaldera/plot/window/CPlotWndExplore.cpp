// The plot window explored from the keyboard and the wheel: zoom steps, the read-out point
// and what a screen reader is told of the plot area.
#include "CPlotWnd.h"

#include "CGraphSetupDlg.h"
#include "GraphSettings.h"
#include "PlotTip.h"

#include <algorithm>
#include <cstdlib>

namespace {

// What a screen reader calls the plot area.
constexpr char kPlotAreaName[] = "Plot";

} // namespace

bool CPlotWnd::OnMouseWheel(unsigned, int delta, CPoint point) {
    // Turns over the caption strip are reported as unhandled.
    if (!PlotArea().PtInRect(point)) {
        return false;
    }
    // Turned by whole notches; a finer wheel adds up to them.
    m_wheelRemainder += delta;
    // Division rounds towards zero, so both directions work alike. With 120 units to a notch, a
    // total of 150 gives one step and keeps 30; -150 gives one step back and keeps -30.
    const int notches = m_wheelRemainder / WHEEL_DELTA;
    m_wheelRemainder -= notches * WHEEL_DELTA;
    if (notches != 0) {
        // The first notch starts from the run's zoom; later ones continue from the pending copy
        // until it is applied.
        if (!m_pendingZoom) {
            m_pendingZoom = GraphState();
        }
        for (int i = 0; i < std::abs(notches); ++i) {
            StepZoom(*m_pendingZoom, notches > 0 ? 1 : -1);
        }
        SetTimer(kZoomTimer, 0);
    }
    // A turn too small for a notch still counts as handled, since its remainder has been kept.
    return true;
}

bool CPlotWnd::OnKeyDown(unsigned key, unsigned flags) {
    // Columns come from the last paint, so the keys move over the samples on screen.
    const CReadoutColumns columns = ReadoutColumns(m_paintedState);
    switch (key) {
    case VK_OEM_PLUS:
    case VK_ADD:
        StepZoomBy(1);
        return true;
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        StepZoomBy(-1);
        return true;
    case VK_HOME:
        // Home alone is the zoom's home; Ctrl+Home the read-out's, as End is.
        if (flags & MK_CONTROL) {
            MoveReadout(columns.first);
        } else {
            StepZoomBy(0);
        }
        return true;
    case VK_END:
        MoveReadout(columns.last);
        return true;
    case VK_LEFT:
        // May fall outside the samples in view; MoveReadout brings it back.
        MoveReadout(ReadoutColumn() - columns.step);
        return true;
    case VK_RIGHT:
        MoveReadout(ReadoutColumn() + columns.step);
        return true;
    default:
        return false;
    }
}

void CPlotWnd::ApplyPendingZoom() {
    KillTimer(kZoomTimer);
    if (m_pendingZoom) {
        const CGraphState zoom = *m_pendingZoom;
        // Emptied before applying, so the next wheel turn starts again from the run's settings.
        m_pendingZoom.reset();
        ApplyZoom(zoom);
    }
}

void CPlotWnd::StepZoomBy(int direction) {
    // A key pressed before the wheel's timer fires steps on from the pending zoom. Clearing that
    // zoom and its timer keeps it from being applied again afterwards.
    CGraphState zoom = m_pendingZoom.value_or(GraphState());
    m_pendingZoom.reset();
    KillTimer(kZoomTimer);
    if (direction == 0) {
        ResetZoom(zoom);
    } else {
        StepZoom(zoom, direction);
    }
    ApplyZoom(zoom);
}

void CPlotWnd::ApplyZoom(const CGraphState& zoom) {
    CGraphState& state = GraphState();
    // Only these two fields are compared and copied. The rest of the copy may be older than the
    // run's settings, and assigning it whole could undo a change made meanwhile.
    if (state.zoom == zoom.zoom && state.zoomIn == zoom.zoomIn) {
        return;
    }
    state.zoom = zoom.zoom;
    state.zoomIn = zoom.zoomIn;
    // The settings must be stored before this loop, because each window's description is built
    // from them.
    for (CPlotWnd* plot : OpenPlotWindows()) {
        plot->UpdateAccessibility();
        plot->FocusClientElement(ZoomText(state));
        plot->Redraw();
    }
}

// The point is remembered as an x value, not a column, so its column is worked out afresh for the
// geometry last painted.
int CPlotWnd::ReadoutColumn() const {
    return ReadoutColumnNear(m_paintedState, m_readoutX);
}

void CPlotWnd::MoveReadout(int column) {
    const CReadoutColumns columns = ReadoutColumns(m_paintedState);
    // Nothing can be read out before the first paint or with no samples in view; this also gives
    // clamp the ordered bounds it needs.
    if (!m_painted || columns.first > columns.last) {
        return;
    }
    column = std::clamp(column, columns.first, columns.last);
    const std::optional<double> x = SampleAtColumn(m_paintedState, column);
    if (!x) {
        return;
    }
    const std::string text = ReadoutText(m_paintedState, m_description, *x);
    // The text is compared too: once the tip has been hidden its text is empty, so a key at the
    // same column shows it again.
    if (column == ReadoutColumn() && text == m_tipText) {
        return; // at the end already, as shown and told
    }
    m_readoutX = *x;
    // The tip stands beside the point, at the middle of the plot area's height.
    const CRect area = PlotArea();
    ShowTip(text, CPoint{column, area.top + area.Height() / 2});
    FocusClientElement(text);
}

std::string CPlotWnd::AccessibleDescription() const {
    std::vector<std::string> names;
    const std::size_t count = std::min<std::size_t>(m_description.curves.size(), MaxPlotCurves);
    for (std::size_t k = 0; k < count; ++k) {
        if (m_description.curves[k].IsDrawn()) {
            names.push_back(CurveName(m_description, k));
        }
    }
    std::string text = ZoomText(GraphState()) + ". ";
    if (names.empty()) {
        text += "No curve drawn";
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        // One name gives "Curve: A", two give "Curves: A, B".
        text += (i == 0 ? (names.size() == 1 ? "Curve: " : "Curves: ") : ", ") + names[i];
    }
    if (m_description.equationText) {
        text += ". " + m_description.equationText();
    }
    return text;
}

// Called again after each paint and zoom change, as the text is a copy that does not follow the
// settings by itself.
void CPlotWnd::UpdateAccessibility() {
    if (!IsWindow()) {
        return;
    }
    const std::string description = AccessibleDescription();
    SetClientAccessibility(ROLE_SYSTEM_CHART, kPlotAreaName, description);
    SetAccessibleDescription(description);
}
