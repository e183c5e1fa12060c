#pragma once

#include "textwin/TView.h"

#include <functional>

namespace textwin {

// A scroll bar on a window's frame: arrows at both ends, a track and a thumb that shows the
// value between its minimum and maximum. It answers its own keys when the window passes
// them on: Up/Down, Page Up/Down, Ctrl-Page Up/Down for a vertical bar; Left/Right,
// Ctrl-Left/Right, Home/End for a horizontal one.
class TScrollBar : public TView {
public:
    enum class TOrientation { Vertical, Horizontal };

    explicit TScrollBar(TOrientation orientation);

    TOrientation Orientation() const { return m_orientation; }
    int Value() const { return m_value; }
    int Minimum() const { return m_min; }
    int Maximum() const { return m_max; }
    int PageStep() const { return m_pageStep; }

    // Clamps the value into the new range; tells the listener when the value changes.
    void SetParams(int value, int minimum, int maximum, int pageStep, int arrowStep);
    void SetValue(int value);
    void SetOnChange(std::function<void(int)> onChange) { m_onChange = std::move(onChange); }

    // The track cell that shows the thumb, counted from the first arrow.
    int ThumbPosition() const;

    void OwnerResized(TPoint ownerSize) override;
    void Draw(TCanvas& canvas) const override;
    bool HandleKey(const TKeyEvent& key) override;
    bool HandleMouse(TMouseAction action, TPoint local) override;

private:
    int Length() const;
    int Along(TPoint local) const {
        return m_orientation == TOrientation::Vertical ? local.y : local.x;
    }
    void DragThumbTo(int along);

    TOrientation m_orientation;
    int m_value = 0;
    int m_min = 0;
    int m_max = 0;
    int m_pageStep = 1;
    int m_arrowStep = 1;
    bool m_draggingThumb = false;
    std::function<void(int)> m_onChange;
};

} // namespace textwin
