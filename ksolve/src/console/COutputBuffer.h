#pragma once

#include <cstddef>
#include <string_view>

namespace ksolve {

// Collects output for a file descriptor and writes it in large blocks; the console flushes
// it before every read, every pause and at the end of the program. A write that fails (a
// full disk, a closed descriptor) raises run-time error 101; what is still collected then
// is dropped, and the buffer writes nothing more when it is destroyed.
class COutputBuffer {
public:
    explicit COutputBuffer(int fd) : m_fd(fd) {}
    ~COutputBuffer();
    COutputBuffer(const COutputBuffer&) = delete;
    COutputBuffer& operator=(const COutputBuffer&) = delete;

    void Append(std::string_view text);
    void Append(char c) { Append(std::string_view(&c, 1)); }
    void Flush();

    // True when nothing was written yet or the last byte written was a line break.
    bool AtLineStart() const { return m_atLineStart; }

private:
    static constexpr std::size_t Capacity = 1 << 16;

    void WriteAll(const char* data, std::size_t size);

    int m_fd;
    bool m_failed = false;
    char m_data[Capacity];
    std::size_t m_size = 0;
    bool m_atLineStart = true;
};

} // namespace ksolve
