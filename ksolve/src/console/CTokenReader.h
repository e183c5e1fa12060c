#pragma once

#include "CLineSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace ksolve {

// Splits the console input into number tokens: runs of bytes above the space character.
// Spaces, tabs, control bytes and line ends are skipped, and a new line is read whenever the
// current one is used up, so one line may answer several prompts.
class CTokenReader {
public:
    explicit CTokenReader(CLineSource& source) : m_source(source) {}

    // The next token, valid until the next call; nullopt at end of input.
    std::optional<std::string_view> NextToken();

private:
    CLineSource& m_source;
    std::string m_line;
    std::size_t m_position = 0;
    bool m_ended = false;
};

} // namespace ksolve
