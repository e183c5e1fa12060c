/*
 * Keeps one caption strip and hands it from plot window to plot window by destroying and
 * re-creating it.
 */
#include "CPlotCaption.h"

void CPlotCaption::Show(CWnd* parent, const CRect& rect) {
    if (IsCreated() && m_owner == parent && m_rect == rect) {
        return;
    }
    if (IsWindow()) {
        DestroyWindow();
    }
    m_created = CreateStatic("", kFrameStyle, rect, parent, kControlId);
    m_owner = parent;
    m_rect = rect;
}

// Does nothing for a window that no longer owns the strip, so closing an old plot leaves a newer
// one's strip alone.
void CPlotCaption::Release(CWnd* parent) {
    if (m_owner != parent) {
        return;
    }
    if (IsWindow()) {
        DestroyWindow();
    }
    m_created = false;
    m_owner = nullptr;
}

bool CPlotCaption::IsCreated() const {
    return m_created && IsWindow();
}

CPlotCaption& PlotCaption() {
    // Lives for the whole run; never destroyed after the window system is gone.
    static CPlotCaption* caption = new CPlotCaption;
    return *caption;
}
