/*
 * Hands out tokens as views into the current line and fetches another line when only separators
 * remain; the end of input is remembered, so the source is not asked again.
 */
#include "CTokenReader.h"

namespace ksolve {

namespace {
bool IsSeparator(char c) {
    // Without the cast, bytes from 0x80 up would count as separators where char is signed.
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

std::optional<std::string_view> CTokenReader::NextToken() {
    for (;;) {
        while (m_position < m_line.size() && IsSeparator(m_line[m_position])) {
            ++m_position;
        }
        if (m_position < m_line.size()) {
            break;
        }
        if (m_ended || !m_source.ReadLine(m_line)) {
            m_ended = true;
            m_line.clear();
            m_position = 0;
            return std::nullopt;
        }
        m_position = 0;
    }
    const std::size_t start = m_position;
    while (m_position < m_line.size() && !IsSeparator(m_line[m_position])) {
        ++m_position;
    }
    return std::string_view(m_line).substr(start, m_position - start);
}

} // namespace ksolve
