#pragma once

#include "CLineSource.h"

#include <string>

namespace ksolve {

// Reads lines from a file descriptor in large blocks. A last line without a line break is
// still a line; any bytes are kept as they are, up to MaxLineLength bytes of a line.
class CFdLineReader : public CLineSource {
public:
    explicit CFdLineReader(int fd) : m_fd(fd) {}

    bool ReadLine(std::string& line) override;

private:
    bool Fill();
    void SkipRestOfLine();

    int m_fd;
    char m_block[1 << 16];
    std::string m_buffer;
    std::size_t m_start = 0;
    bool m_ended = false;
};

} // namespace ksolve
