#include "COutputBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace ksolve {

COutputBuffer::COutputBuffer(int fd) : m_fd(fd) { m_pending.reserve(FlushThreshold * 2); }

COutputBuffer::~COutputBuffer() { Flush(); }

void COutputBuffer::Append(std::string_view text) {
    if (text.empty()) {
        return;
    }
    m_pending.append(text);
    m_atLineStart = text.back() == '\n';
    if (m_pending.size() >= FlushThreshold) {
        Flush();
    }
}

void COutputBuffer::Append(char c) { Append(std::string_view(&c, 1)); }

void COutputBuffer::Flush() {
    std::size_t written = 0;
    while (written < m_pending.size()) {
        const ssize_t result = ::write(m_fd, m_pending.data() + written, m_pending.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            break; // the reader is gone; the output has nowhere to go
        }
        written += static_cast<std::size_t>(result);
    }
    m_pending.clear();
}

} // namespace ksolve
