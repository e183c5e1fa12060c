/*
 * Cuts lines out of a buffer refilled from the descriptor in blocks. m_start marks the first byte
 * not yet handed out; Fill moves the unread bytes to the front, so offsets taken before it no
 * longer hold afterwards.
 */
#include "CFdLineReader.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace ksolve {

bool CFdLineReader::Fill() {
    if (m_ended) {
        return false;
    }
    if (m_start > 0) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    ssize_t result = 0;
    do {
        result = ::read(m_fd, m_block, sizeof m_block);
    } while (result < 0 && errno == EINTR);
    if (result > 0) {
        m_buffer.append(m_block, static_cast<std::size_t>(result));
    }
    // A read error ends the input just as end of file does, and the flag keeps later calls from
    // reading again.
    if (result <= 0) {
        m_ended = true;
        return false;
    }
    return true;
}

void CFdLineReader::SkipRestOfLine() {
    // The caller has already copied its part of the line. Dropping each block without a line break
    // keeps memory bounded.
    m_buffer.clear();
    m_start = 0;
    while (Fill()) {
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            m_start = end + 1;
            return;
        }
        m_buffer.clear();
    }
}

bool CFdLineReader::ReadLine(std::string& line) {
    std::size_t searchFrom = m_start;
    for (;;) {
        const std::size_t end = m_buffer.find('\n', searchFrom);
        if (end != std::string::npos) {
            line.assign(m_buffer, m_start, std::min(end - m_start, MaxLineLength));
            m_start = end + 1;
            return true;
        }
        // These bytes hold no line break, so the next search can start behind them.
        const std::size_t scanned = m_buffer.size() - m_start;
        if (scanned >= MaxLineLength) {
            line.assign(m_buffer, m_start, MaxLineLength);
            SkipRestOfLine();
            return true;
        }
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
