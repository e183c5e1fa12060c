#pragma once

#include "textwin/TTerminal.h"

#include <cstdio>

namespace ktutor {

// The longest line kept; the rest of a longer line is skipped.
constexpr std::size_t kMaxLineLength = 255;

struct TLoadResult {
    std::size_t linesRead = 0;
    // Everything read was valid UTF-8 (else it is shown as code page 437).
    bool utf8 = true;
    // 0, or the error number of a failed read.
    int readError = 0;
};

// Writes an empty line to the terminal, then the file's lines (each cut to 255 bytes, the
// rest of a longer line skipped, a carriage return before the line feed dropped), until the
// file ends, the next line does not fit, or the terminal cannot take as many further bytes
// as the line just written is long. Nothing is dropped from the start, so the terminal
// shows the file from its beginning. Sets the terminal's encoding from what was read.
TLoadResult LoadTutorial(std::FILE* file, textwin::TTerminal& terminal);

} // namespace ktutor
