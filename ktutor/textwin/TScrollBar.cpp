/*
 * Keeps a value inside a range and converts between that value and a thumb cell on the bar. Keys,
 * clicks, the wheel and thumb drags work out a target value and hand it to SetValue, which goes
 * through SetParams, the one place that clamps and calls the listener. Drawing reads the state
 * back through ThumbPosition. Positions along the bar count from 0 at the first arrow, whichever
 * way the bar runs.
 */
#include "textwin/TScrollBar.h"

#include <algorithm>

namespace textwin {

TScrollBar::TScrollBar(TOrientation orientation) : m_orientation(orientation) {}

// A maximum below the minimum is raised to it, because std::clamp needs an ordered range, and
// steps are at least 1 so that a step is never zero or backwards. The listener runs last, when all
// fields are already consistent, and hears of a changed value only, not of a changed range.
void TScrollBar::SetParams(int value, int minimum, int maximum, int pageStep, int arrowStep) {
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    m_pageStep = std::max(pageStep, 1);
    m_arrowStep = std::max(arrowStep, 1);
    const int old = m_value;
    m_value = std::clamp(value, m_min, m_max);
    if (m_value != old && m_onChange)
        m_onChange(m_value);
}

void TScrollBar::SetValue(int value) {
    SetParams(value, m_min, m_max, m_pageStep, m_arrowStep);
}

int TScrollBar::Length() const {
    return m_orientation == TOrientation::Vertical ? Bounds().Height() : Bounds().Width();
}

// With 12 cells the track has 10; in a range of 0 to 90 the value 30 gives 1 + (30 * 9 + 45) / 90
// = 4. Half the span is added so that the division rounds to the nearest cell.
int TScrollBar::ThumbPosition() const {
    const int track = Length() - 2;
    if (track <= 0)
        return 1;
    // An empty range would divide by zero below.
    if (m_max == m_min)
        return 1;
    // Rounded proportion of the value over the track cells 1 .. track.
    const long long span = m_max - m_min;
    return 1 + static_cast<int>(((m_value - m_min) * static_cast<long long>(track - 1) + span / 2) /
                                span);
}

// An owner of 60 by 17 cells gives a vertical bar at (59,1)-(60,16) and a horizontal one at
// (2,16)-(58,17).
void TScrollBar::OwnerResized(TPoint size) {
    // The standard places: the right edge of the frame between the corners, and the bottom
    // edge from the third column to the resize corner.
    if (m_orientation == TOrientation::Vertical)
        SetBounds({size.x - 1, 1, size.x, size.y - 1});
    else
        SetBounds({2, size.y - 1, size.x - 2, size.y});
}

void TScrollBar::Draw(TCanvas& canvas) const {
    const int length = Length();
    if (length <= 0)
        return;
    const bool vertical = m_orientation == TOrientation::Vertical;
    const auto at = [&](int along) { return vertical ? TPoint{0, along} : TPoint{along, 0}; };
    for (int i = 1; i < length - 1; ++i)
        canvas.Put(at(i), U'\u2592', TColorRole::ScrollBarTrack);
    canvas.Put(at(0), vertical ? U'\u25B2' : U'\u25C4', TColorRole::ScrollBarControl);
    if (length > 1)
        canvas.Put(at(length - 1), vertical ? U'\u25BC' : U'\u25BA', TColorRole::ScrollBarControl);
    // The thumb goes last, over the track cell already drawn. With two cells or fewer there is no
    // track, and ThumbPosition() would name the second arrow.
    if (length > 2)
        canvas.Put(at(ThumbPosition()), U'\u25A0', TColorRole::ScrollBarControl);
}

// Keys of the other orientation return false, so the caller can offer them elsewhere. A key of
// this bar returns true even when the value is already at its limit.
bool TScrollBar::HandleKey(const TKeyEvent& key) {
    const bool vertical = m_orientation == TOrientation::Vertical;
    int target = m_value;
    switch (key.key) {
    case TKey::Up:
        if (!vertical)
            return false;
        target -= m_arrowStep;
        break;
    case TKey::Down:
        if (!vertical)
            return false;
        target += m_arrowStep;
        break;
    case TKey::PageUp:
        if (!vertical)
            return false;
        target -= m_pageStep;
        break;
    case TKey::PageDown:
        if (!vertical)
            return false;
        target += m_pageStep;
        break;
    case TKey::CtrlPageUp:
        if (!vertical)
            return false;
        target = m_min;
        break;
    case TKey::CtrlPageDown:
        if (!vertical)
            return false;
        target = m_max;
        break;
    case TKey::Left:
        if (vertical)
            return false;
        target -= m_arrowStep;
        break;
    case TKey::Right:
        if (vertical)
            return false;
        target += m_arrowStep;
        break;
    case TKey::CtrlLeft:
        if (vertical)
            return false;
        target -= m_pageStep;
        break;
    case TKey::CtrlRight:
        if (vertical)
            return false;
        target += m_pageStep;
        break;
    case TKey::Home:
        if (vertical)
            return false;
        target = m_min;
        break;
    case TKey::End:
        if (vertical)
            return false;
        target = m_max;
        break;
    default:
        return false;
    }
    SetValue(target);
    return true;
}

// The inverse of ThumbPosition, also rounded: with 10 track cells and a range of 0 to 90, position
// 4 is cell 3 and gives (3 * 90 + 4) / 9 = 30. A track of one cell cannot tell values apart and
// would divide by zero.
void TScrollBar::DragThumbTo(int along) {
    const int track = Length() - 2;
    if (track <= 1)
        return;
    const int cell = std::clamp(along, 1, track) - 1;
    const long long span = m_max - m_min;
    SetValue(m_min + static_cast<int>((cell * span + (track - 1) / 2) / (track - 1)));
}

// Returns true only while the thumb is held, so wheel turns and clicks on arrows or track return
// false even though they may move the value.
bool TScrollBar::HandleMouse(TMouseAction action, TPoint local) {
    const int along = Along(local);
    const int length = Length();
    switch (action) {
    case TMouseAction::WheelUp:
        SetValue(m_value - 3 * m_arrowStep);
        return false;
    case TMouseAction::WheelDown:
        SetValue(m_value + 3 * m_arrowStep);
        return false;
    case TMouseAction::Press:
        if (along <= 0) {
            SetValue(m_value - m_arrowStep);
        } else if (along >= length - 1) {
            SetValue(m_value + m_arrowStep);
        } else {
            const int thumb = ThumbPosition();
            if (along < thumb) {
                SetValue(m_value - m_pageStep);
            } else if (along > thumb) {
                SetValue(m_value + m_pageStep);
            } else {
                m_draggingThumb = true;
                return true;
            }
        }
        return false;
    case TMouseAction::Drag:
        if (m_draggingThumb)
            DragThumbTo(along);
        return m_draggingThumb;
    case TMouseAction::Release:
        m_draggingThumb = false;
        return false;
    }
    return false;
}

} // namespace textwin
