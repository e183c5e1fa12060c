#pragma once

#include "textwin/TTerminal.h"

#include <string>
#include <string_view>

namespace textwin {

// A text file bound to a terminal view, the way a text file is bound to a device: what is
// written collects in the file's buffer and goes to the terminal at each line end, at Flush
// and at Close, one write per line. (Plain, without the C++ streams, whose locale set-up
// would cost the viewer a good part of its start-up time.)
class TTerminalTextFile {
public:
    explicit TTerminalTextFile(TTerminal& terminal) : m_terminal(terminal) {}
    ~TTerminalTextFile() { Close(); }

    TTerminalTextFile(const TTerminalTextFile&) = delete;
    TTerminalTextFile& operator=(const TTerminalTextFile&) = delete;

    void Write(std::string_view text);
    // The text and a line end.
    void WriteLine(std::string_view text = {});
    void Flush();
    void Close() { Flush(); }

private:
    TTerminal& m_terminal;
    std::string m_pending;
};

} // namespace textwin
