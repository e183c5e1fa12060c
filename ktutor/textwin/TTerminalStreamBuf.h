#pragma once

#include "textwin/TTerminal.h"

#include <streambuf>
#include <string>

namespace textwin {

// Binds a text stream to a terminal view, the way a text file is bound to a device: what is
// written goes to the terminal at each line feed and on flush, one write per line.
class TTerminalStreamBuf : public std::streambuf {
public:
    explicit TTerminalStreamBuf(TTerminal& terminal) : m_terminal(terminal) {}
    ~TTerminalStreamBuf() override { FlushPending(); }

    TTerminalStreamBuf(const TTerminalStreamBuf&) = delete;
    TTerminalStreamBuf& operator=(const TTerminalStreamBuf&) = delete;

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void FlushPending();

    TTerminal& m_terminal;
    std::string m_pending;
};

} // namespace textwin
