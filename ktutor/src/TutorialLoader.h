#pragma once

#include "textwin/TTerminal.h"

#include <cstddef>
#include <cstdint>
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

// The terminal buffer that holds `bufSize` bytes of a file in full: besides the file's text
// the loader writes an empty line before it and a line end after a last line that has none,
// and the ring keeps one byte free.
constexpr std::size_t TerminalBufferFor(std::uint16_t bufSize) {
    return std::size_t{bufSize} + 3;
}

// Writes an empty line to the terminal, then the file's lines (each cut to 255 bytes, the
// rest of a longer line skipped, a carriage return before the line feed dropped), until the
// file ends or the next line does not fit. Nothing is dropped from the start, so the
// terminal shows the file from its beginning. Sets the terminal's encoding from what was
// read.
TLoadResult LoadTutorial(std::FILE* file, textwin::TTerminal& terminal);

} // namespace ktutor
