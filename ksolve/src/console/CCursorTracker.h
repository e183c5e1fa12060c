#pragma once

#include <string_view>

namespace ksolve {

// Follows the cursor through everything written to the terminal, including the automatic
// wrap at the right margin, so that the console can return to a noted place with moves
// relative to where the cursor is now. Rows only count downwards and so stay right when the
// screen scrolls.
class CCursorTracker {
public:
    struct Position {
        long row = 0;   // lines moved down since the start, not a screen row
        int column = 0; // 0-based
    };

    void SetWidth(int width) { m_width = width > 0 ? width : 80; }
    void SetUtf8(bool utf8) { m_utf8 = utf8; }
    void Advance(std::string_view text);
    void Reset() { m_position = {}, m_pendingWrap = false; }
    void MoveTo(Position position) { m_position = position, m_pendingWrap = false; }
    // Backspace over one column within the row.
    void StepBack();

    Position Current() const { return m_position; }
    // The last column is written and the next character will wrap.
    bool PendingWrap() const { return m_pendingWrap; }

private:
    Position m_position;
    bool m_pendingWrap = false;
    int m_width = 80;
    bool m_utf8 = true;
};

} // namespace ksolve
