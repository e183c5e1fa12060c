#pragma once

#include "textwin/TCanvas.h"
#include "textwin/TEvent.h"
#include "textwin/TRect.h"

namespace textwin {

// A rectangle of a window that draws itself and answers events. Bounds are relative to the
// owning window's top-left corner.
class TView {
public:
    virtual ~TView() = default;

    const TRect& Bounds() const { return m_bounds; }
    void SetBounds(const TRect& bounds);

    // Places the view again after its window changed size.
    virtual void OwnerResized(TPoint ownerSize) = 0;
    virtual void Draw(TCanvas& canvas) const = 0;
    // Returns true when the key was used.
    virtual bool HandleKey(const TKeyEvent&) { return false; }
    // `local` is relative to the view. Returns true when the view wants the following drag
    // and release events too.
    virtual bool HandleMouse(TMouseAction, TPoint /*local*/) { return false; }

protected:
    virtual void BoundsChanged() {}

private:
    TRect m_bounds;
};

} // namespace textwin
