#pragma once

#include <cstddef>
#include <string>

namespace ksolve {

// The longest line kept, far beyond any list of numbers typed or piped in; the rest of a
// longer line is skipped, so that input without line ends cannot fill the memory.
constexpr std::size_t MaxLineLength = std::size_t{4} << 20;

// Where typed lines come from: the terminal's line editor, a pipe, or a test's script.
class CLineSource {
public:
    virtual ~CLineSource() = default;

    // Reads the next line without its line break; false at end of input (and from then on).
    virtual bool ReadLine(std::string& line) = 0;
};

} // namespace ksolve
