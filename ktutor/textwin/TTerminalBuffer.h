#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textwin {

// The text of a terminal view: a circular byte buffer of fixed size. The newest text goes in
// at the write position; when a write does not fit, whole lines are dropped from the oldest
// end first. One byte always stays free, so equal positions mean "empty".
class TTerminalBuffer {
public:
    // A buffer needs at least one byte; a smaller size is raised to one (which holds nothing).
    explicit TTerminalBuffer(std::size_t size);

    std::size_t Size() const { return m_buffer.size(); }
    std::size_t WritePosition() const { return m_write; }
    std::size_t OldestPosition() const { return m_oldest; }
    std::size_t UsedBytes() const;

    // Whether `amount` further bytes fit without dropping anything.
    bool CanInsert(std::size_t amount) const;

    // Appends text: carriage returns are dropped, a text longer than the buffer can ever hold
    // is cut to the buffer size minus one, and the oldest lines are dropped until it fits.
    // Returns the number of bytes stored.
    std::size_t Write(std::string_view text);

    // Lines of the text; the part after the last line feed counts as a line, so an empty
    // buffer has one (empty) line.
    std::size_t LineCount() const { return m_lineFeeds + 1; }
    std::string_view Line(std::size_t index) const;
    std::string Contents() const;

private:
    std::size_t Next(std::size_t pos) const { return pos + 1 == m_buffer.size() ? 0 : pos + 1; }
    void DropOldestLine();
    void Store(std::string_view text);
    void RebuildIndex() const;

    std::vector<char> m_buffer;
    std::size_t m_write = 0;
    std::size_t m_oldest = 0;
    std::size_t m_lineFeeds = 0;

    // The text in order and where its lines start, built when first asked for after a write.
    // The text is viewed in place while it has not wrapped round the end of the buffer, and
    // copied in order once it has.
    mutable bool m_indexValid = false;
    mutable std::string m_linear;
    mutable std::string_view m_text;
    mutable std::vector<std::size_t> m_lineStarts;
};

} // namespace textwin
