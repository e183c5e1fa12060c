#pragma once

#include "textwin/TCellGrid.h"
#include "textwin/TEvent.h"

#include <optional>

namespace textwin {

// The screen and the input the application runs on: the terminal in the program, a script of
// events and a plain cell grid in tests.
class TBackend {
public:
    virtual ~TBackend() = default;

    virtual TPoint ScreenSize() const = 0;
    // Whether the screen shows colours; without them the monochrome attributes are used.
    virtual bool HasColors() const = 0;
    virtual void Show(const TCellGrid& grid) = 0;
    // Waits for the next event; nothing when no event can come any more (end of input).
    virtual std::optional<TEvent> WaitEvent() = 0;
};

} // namespace textwin
