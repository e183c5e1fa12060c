#pragma once

#include <cstdint>

namespace ktutor {

// Bytes for the terminal's text buffer; set from the file's size at start-up.
extern std::uint16_t BufSize;

constexpr std::uint16_t kInitialBufSize = 15000;
// The most a terminal buffer may hold.
constexpr std::uint16_t kMaxTerminalBuffer = 65520;

struct TBufSizeDecision {
    std::uint16_t bufSize = kInitialBufSize;
    // The file is larger than the free memory: warn that only its beginning is shown.
    bool tooBig = false;
};

// The buffer size for a file: first limited by the largest free memory block (less 16 bytes
// when the current size does not fit in it), then the file size up to 65520, unless the
// file does not fit in memory, when the size stays as it is.
TBufSizeDecision DecideBufSize(std::uint16_t current, std::uint64_t fileSize,
                               std::uint64_t largestFreeBlock);

} // namespace ktutor
