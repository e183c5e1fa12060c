#pragma once

#include "textwin/TCommand.h"
#include "textwin/TEvent.h"

#include <string>

namespace textwin {

// One entry of the status line: the part of the text between tildes is highlighted.
struct TStatusItem {
    std::string text;
    TKey key = TKey::None;
    TCommand command = TCommand::None;
};

} // namespace textwin
