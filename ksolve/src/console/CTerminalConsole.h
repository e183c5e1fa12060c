#pragma once

#include "CConsole.h"
#include "CCursorTracker.h"
#include "COutputBuffer.h"

#include <string>

namespace ksolve {

// The console on a real terminal: VT escape sequences for clearing and cursor moves, the
// bell for the beep, and a line editor of its own (echo, Backspace), so that the console
// always knows what the screen shows. All cursor moves are relative to the cursor, which
// keeps them right after the screen has scrolled. The terminal must be in single-key mode
// without echo (CRawMode) while the console is used.
class CTerminalConsole : public CConsole {
public:
    CTerminalConsole(int inputFd, COutputBuffer& output, bool utf8);

    bool ReadLine(std::string& line) override;
    void Write(std::string_view text) override;
    void ClearScreen() override;
    void Pause() override;
    void ErrorBeep() override;
    void NoteEntryPosition() override;
    void RetryEntry(std::string_view message) override;
    bool AtLineStart() const override;
    void Flush() override { m_output.Flush(); }

private:
    void UpdateWidth();
    // A prompt that ends in the last column leaves the cursor waiting to wrap, a state no
    // cursor move can restore; so the wrap is made now.
    void SettlePendingWrap();
    void ReturnTo(CCursorTracker::Position position);
    void EraseLastCharacter(std::string& line, CCursorTracker::Position start);
    // The next input byte, or -1 at end of input; waits only when nothing is pending.
    int NextByte();
    // Whether a byte arrives within the time (for telling the Escape key from a sequence).
    bool ByteArrives(int milliseconds);
    void SkipEscapeSequence();

    int m_inputFd;
    COutputBuffer& m_output;
    bool m_utf8;
    CCursorTracker m_cursor;
    CCursorTracker::Position m_entry;
    std::string m_input;
    std::size_t m_inputPosition = 0;
    bool m_ended = false;
};

} // namespace ksolve
