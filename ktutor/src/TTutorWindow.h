#pragma once

#include "textwin/TTerminal.h"
#include "textwin/TWindow.h"

#include <cstdint>

namespace ktutor {

// The viewer's window: a terminal view over its whole inside, scrolled by the standard
// horizontal and vertical scroll bars on the frame, with room for `bufSize` bytes of the
// file.
class TTutorWindow : public textwin::TWindow {
public:
    TTutorWindow(const textwin::TRect& bounds, const std::string& title, int number,
                 textwin::TTerminal*& interior, std::uint16_t bufSize);
};

} // namespace ktutor
