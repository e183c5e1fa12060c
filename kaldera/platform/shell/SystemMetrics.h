#pragma once

// Sizes of the window system's parts, in pixels.
constexpr int SM_CXVSCROLL = 2; // the width of a vertical scroll bar
constexpr int SM_CYHSCROLL = 3; // the height of a horizontal scroll bar

// The size named by index; 0 for an index not listed above.
int GetSystemMetrics(int index);
