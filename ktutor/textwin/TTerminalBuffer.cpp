#include "textwin/TTerminalBuffer.h"

#include <algorithm>

namespace textwin {

namespace {

// The line feeds in a text, summed a byte at a time in pieces short enough for byte-wide sums,
// which the compiler turns into wide compares.
std::size_t CountLineFeeds(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, 255);
        unsigned char inPiece = 0;
        for (char ch : piece)
            inPiece = static_cast<unsigned char>(inPiece + (ch == '\n'));
        count += inPiece;
        text.remove_prefix(piece.size());
    }
    return count;
}

} // namespace

TTerminalBuffer::TTerminalBuffer(std::size_t size)
    : m_buffer(std::max<std::size_t>(size, 1), '\0') {}

std::size_t TTerminalBuffer::UsedBytes() const {
    return m_write >= m_oldest ? m_write - m_oldest : m_buffer.size() - m_oldest + m_write;
}

bool TTerminalBuffer::CanInsert(std::size_t amount) const {
    // With write position W, oldest position B and size S the text fits when B > T, where
    // T = W + A if W < B and T = W - S + A otherwise; signed and wide, so nothing overflows.
    if (amount >= m_buffer.size())
        return false; // more than the buffer can ever hold; also keeps the sums below small
    const auto w = static_cast<long long>(m_write);
    const auto b = static_cast<long long>(m_oldest);
    const auto s = static_cast<long long>(m_buffer.size());
    const auto a = static_cast<long long>(amount);
    const long long t = w < b ? w + a : w - s + a;
    return b > t;
}

void TTerminalBuffer::DropOldestLine() {
    while (m_oldest != m_write) {
        const char ch = m_buffer[m_oldest];
        m_oldest = Next(m_oldest);
        if (ch == '\n') {
            --m_lineFeeds;
            return;
        }
    }
}

void TTerminalBuffer::Store(std::string_view text) {
    const std::size_t first = std::min(text.size(), m_buffer.size() - m_write);
    std::copy_n(text.data(), first, m_buffer.data() + m_write);
    std::copy_n(text.data() + first, text.size() - first, m_buffer.data());
    m_write = (m_write + text.size()) % m_buffer.size();
    m_lineFeeds += CountLineFeeds(text);
}

std::size_t TTerminalBuffer::Write(std::string_view text) {
    std::string withoutReturns;
    std::string_view kept = text;
    if (kept.find('\r') != std::string_view::npos) {
        withoutReturns.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(withoutReturns),
                     [](char ch) { return ch != '\r'; });
        kept = withoutReturns;
    }
    // At most size - 1 bytes can ever be held; a longer write is cut to that, so that making
    // room always ends.
    if (kept.size() > m_buffer.size() - 1)
        kept = kept.substr(0, m_buffer.size() - 1);
    while (!CanInsert(kept.size()) && m_oldest != m_write)
        DropOldestLine();
    Store(kept);
    m_indexValid = false;
    return kept.size();
}

void TTerminalBuffer::RebuildIndex() const {
    if (m_write >= m_oldest) {
        m_linear.clear();
        m_text = std::string_view(m_buffer.data() + m_oldest, m_write - m_oldest);
    } else {
        m_linear = Contents();
        m_text = m_linear;
    }
    m_lineStarts.clear();
    m_lineStarts.reserve(m_lineFeeds + 1);
    m_lineStarts.push_back(0);
    for (std::size_t i = m_text.find('\n'); i != std::string_view::npos;
         i = m_text.find('\n', i + 1))
        m_lineStarts.push_back(i + 1);
    m_indexValid = true;
}

std::string_view TTerminalBuffer::Line(std::size_t index) const {
    if (!m_indexValid)
        RebuildIndex();
    if (index >= m_lineStarts.size())
        return {};
    const std::size_t start = m_lineStarts[index];
    const std::size_t end =
        index + 1 < m_lineStarts.size() ? m_lineStarts[index + 1] - 1 : m_text.size();
    return m_text.substr(start, end - start);
}

std::string TTerminalBuffer::Contents() const {
    std::string text;
    text.reserve(UsedBytes());
    if (m_write >= m_oldest) {
        text.append(m_buffer.data() + m_oldest, m_write - m_oldest);
    } else {
        text.append(m_buffer.data() + m_oldest, m_buffer.size() - m_oldest);
        text.append(m_buffer.data(), m_write);
    }
    return text;
}

} // namespace textwin
