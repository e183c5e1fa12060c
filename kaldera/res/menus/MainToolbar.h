#pragma once

#include "FrameIds.h"

#include <array>

// The main window's toolbar: 14 slots left to right, 0 a gap; one image of bitmap "2" per
// button in this order.
constexpr int kMainToolbarSlots = 14;
const std::array<int, kMainToolbarSlots>& MainToolbarButtons();

// The status bar: the message pane, then the Caps Lock, Num Lock and Scroll Lock indicators.
constexpr std::array<int, 4> kMainIndicators = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                                ID_INDICATOR_SCRL};
