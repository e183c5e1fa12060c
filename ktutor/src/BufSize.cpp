#include "BufSize.h"

#include <algorithm>

namespace ktutor {

std::uint16_t BufSize = kInitialBufSize;

TBufSizeDecision DecideBufSize(std::uint16_t current, std::uint64_t fileSize,
                               std::uint64_t largestFreeBlock) {
    TBufSizeDecision decision{current, false};
    if (decision.bufSize >= largestFreeBlock) {
        // A block of 16 bytes or less leaves nothing for the buffer rather than wrapping round.
        decision.bufSize =
            static_cast<std::uint16_t>(largestFreeBlock > 16 ? largestFreeBlock - 16 : 0);
    }
    if (fileSize > largestFreeBlock)
        decision.tooBig = true;
    else
        decision.bufSize =
            static_cast<std::uint16_t>(std::min<std::uint64_t>(fileSize, kMaxTerminalBuffer));
    return decision;
}

} // namespace ktutor
