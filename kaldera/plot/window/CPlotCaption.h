#pragma once

#include "CFrameStatic.h"

#include <string>

// The caption strip of the plot window: a framed static (raised frame with a sunken inset,
// equation text centred with raised exponents in the small "Helv" font) across the top of the
// window. One object serves every plot window; there is at most one plot window at a time.
class CPlotCaption : public CFrameStatic {
public:
    static constexpr unsigned kFrameStyle = FS_SMALLMATH | FS_INSET | FS_CENTER;
    static constexpr int kControlId = 1001;

    // Puts the strip at rect of parent, with empty text. A strip already shown there stays:
    // deleting a child window makes its parent paint again, so a strip re-created at every
    // paint would keep the window painting for ever.
    void Show(CWnd* parent, const CRect& rect);
    // Forgets parent's strip (its window goes with the parent's).
    void Release(CWnd* parent);
    bool IsCreated() const;
    CWnd* OwnerWindow() const { return m_owner; }

private:
    bool m_created = false;
    CWnd* m_owner = nullptr;
    CRect m_rect;
};

// The one caption strip of the program.
CPlotCaption& PlotCaption();
