#include "COutputBuffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace ksolve {

COutputBuffer::~COutputBuffer() {
    Flush();
}

void COutputBuffer::Append(std::string_view text) {
    if (text.empty()) {
        return;
    }
    m_atLineStart = text.back() == '\n';
    if (m_size + text.size() > Capacity) {
        Flush();
        if (text.size() > Capacity) {
            WriteAll(text.data(), text.size()); // a huge echo goes out directly
            return;
        }
    }
    std::memcpy(m_data + m_size, text.data(), text.size());
    m_size += text.size();
}

void COutputBuffer::Flush() {
    WriteAll(m_data, m_size);
    m_size = 0;
}

void COutputBuffer::WriteAll(const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t result = ::write(m_fd, data + written, size - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            break; // the reader is gone; the output has nowhere to go
        }
        written += static_cast<std::size_t>(result);
    }
}

} // namespace ksolve
