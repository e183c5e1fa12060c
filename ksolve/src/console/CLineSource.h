#pragma once

#include <string>

namespace ksolve {

// Where typed lines come from: the terminal's line editor, a pipe, or a test's script.
class CLineSource {
public:
    virtual ~CLineSource() = default;

    // Reads the next line without its line break; false at end of input (and from then on).
    virtual bool ReadLine(std::string& line) = 0;
};

} // namespace ksolve
