#include "CFdLineReader.h"

#include <cerrno>
#include <unistd.h>

namespace ksolve {

namespace {
constexpr std::size_t BlockSize = 1 << 16;
}

bool CFdLineReader::Fill() {
    if (m_ended) {
        return false;
    }
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    const std::size_t oldSize = m_buffer.size();
    m_buffer.resize(oldSize + BlockSize);
    ssize_t result = 0;
    do {
        result = ::read(m_fd, m_buffer.data() + oldSize, BlockSize);
    } while (result < 0 && errno == EINTR);
    m_buffer.resize(oldSize + (result > 0 ? static_cast<std::size_t>(result) : 0));
    if (result <= 0) {
        m_ended = true;
        return false;
    }
    return true;
}

bool CFdLineReader::ReadLine(std::string& line) {
    std::size_t searchFrom = m_start;
    for (;;) {
        const std::size_t end = m_buffer.find('\n', searchFrom);
        if (end != std::string::npos) {
            line.assign(m_buffer, m_start, end - m_start);
            m_start = end + 1;
            return true;
        }
        const std::size_t scanned = m_buffer.size() - m_start;
        if (!Fill()) {
            if (m_buffer.size() > m_start) {
                line.assign(m_buffer, m_start, std::string::npos);
                m_buffer.clear();
                m_start = 0;
                return true;
            }
            return false;
        }
        searchFrom = m_start + scanned; // Fill moved the unread part to the front
    }
}

} // namespace ksolve
