#pragma once

#include "GdiTypes.h"

// HORZRES and VERTRES of the display: the screen's size in pixels.
// TEMPORARY: stands in until the window-system layer offers a display device context.
CSize GetDisplaySize();
