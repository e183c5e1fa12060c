#pragma once

#include <string>
#include <string_view>

namespace ksolve {

// Collects output for a file descriptor and writes it in large blocks; the console flushes
// it before every read, every pause and at the end of the program.
class COutputBuffer {
public:
    explicit COutputBuffer(int fd);
    ~COutputBuffer();
    COutputBuffer(const COutputBuffer&) = delete;
    COutputBuffer& operator=(const COutputBuffer&) = delete;

    void Append(std::string_view text);
    void Append(char c);
    void Flush();

    // True when nothing was written yet or the last byte written was a line break.
    bool AtLineStart() const { return m_atLineStart; }

private:
    static constexpr std::size_t FlushThreshold = 1 << 16;

    int m_fd;
    std::string m_pending;
    bool m_atLineStart = true;
};

} // namespace ksolve
