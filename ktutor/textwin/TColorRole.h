#pragma once

#include <cstdint>

namespace textwin {

// What a cell shows; the back end turns each role into colours or, on a terminal without
// colours, into plain video attributes.
enum class TColorRole : std::uint8_t {
    Desktop,
    MenuBar,
    StatusText,
    StatusHighlight,
    WindowFrame,     // frame lines and title of the active window
    WindowFrameIcon, // close and zoom icons, the resize corner
    WindowFrameDrag, // frame while it is being moved or resized
    ScrollBarTrack,
    ScrollBarControl, // arrows and thumb
    TerminalText,
    DialogFrame,
    DialogText,
    ButtonDefault,
    ButtonShortcut,
    ButtonShadow,
    Shadow,
    Count
};

} // namespace textwin
