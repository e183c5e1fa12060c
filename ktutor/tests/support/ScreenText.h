#pragma once

#include "textwin/TCellGrid.h"

#include <string>

// Where a window's frame is on a screen captured as text: the top-left corner of the
// double-line frame and its size; all -1 when there is none.
struct TFrameOnScreen {
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
};

TFrameOnScreen FindFrame(const std::string& screen);
std::string Row(const std::string& screen, int y);
