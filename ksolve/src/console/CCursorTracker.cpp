/*
 * Turns written bytes into cursor movements, one byte at a time, so a text may be split anywhere
 * between calls.
 */
#include "CCursorTracker.h"

namespace ksolve {

void CCursorTracker::Advance(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            ++m_position.row;
            m_position.column = 0; // the terminal's output processing adds the return
            m_pendingWrap = false;
        } else if (c == '\r') {
            m_position.column = 0;
            m_pendingWrap = false;
        } else if (c == '\b') {
            StepBack();
        } else if (byte < 0x20 || byte == 0x7F || (m_utf8 && (byte & 0xC0) == 0x80)) {
            // no column: other controls, and the continuation bytes of a UTF-8 character
        } else {
            // The wrap waits for the next printing character, so a line break after a full row
            // moves down one row, not two.
            if (m_pendingWrap) {
                ++m_position.row;
                m_position.column = 0;
                m_pendingWrap = false;
            }
            // At width 80 the character written in column 79 leaves the column at 79.
            if (m_position.column == m_width - 1) {
                m_pendingWrap = true;
            } else {
                ++m_position.column;
            }
        }
    }
}

void CCursorTracker::StepBack() {
    // The column still names the last cell, so stepping back goes from 79 to 78.
    if (m_pendingWrap) {
        m_pendingWrap = false;
        --m_position.column;
    } else if (m_position.column > 0) {
        --m_position.column;
    }
}

} // namespace ksolve
