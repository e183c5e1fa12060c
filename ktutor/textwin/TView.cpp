/*
 * Stores a view's rectangle and calls BoundsChanged only when it differs.
 */
#include "textwin/TView.h"

namespace textwin {

void TView::SetBounds(const TRect& bounds) {
    if (bounds == m_bounds)
        return;
    m_bounds = bounds;
    BoundsChanged();
}

} // namespace textwin
