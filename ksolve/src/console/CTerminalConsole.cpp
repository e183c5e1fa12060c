/*
 * Drives a terminal by appending text and escape sequences to an output buffer while a cursor
 * tracker follows along. Write updates both; code that appends to the buffer directly must adjust
 * the tracker itself or leave the cursor where it was. Input is read in blocks and handed out byte
 * by byte to the line editor and the pause. A rejected entry is erased by returning to its noted
 * position, so NoteEntryPosition must come before RetryEntry.
 */
#include "CTerminalConsole.h"

#include <cerrno>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace ksolve {

namespace {

constexpr char ClearToEndOfScreen[] = "\x1b[J";
constexpr char ClearToEndOfLine[] = "\x1b[K";
constexpr int EscapeWaitMilliseconds = 50;

void Sleep(int milliseconds) {
    timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    // When a signal interrupts it, nanosleep stores the time left, so the loop sleeps only for the
    // rest.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void AppendNumber(std::string& out, long value) {
    char buffer[24];
    char* begin = buffer + sizeof buffer;
    do {
        *--begin = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(begin, buffer + sizeof buffer);
}

} // namespace

CTerminalConsole::CTerminalConsole(int inputFd, COutputBuffer& output, bool utf8)
    : m_inputFd(inputFd), m_output(output), m_utf8(utf8) {
    m_cursor.SetUtf8(utf8);
    UpdateWidth();
}

void CTerminalConsole::UpdateWidth() {
    winsize size{};
    // If the query fails or reports zero columns, the width known so far stays in use.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
        m_cursor.SetWidth(size.ws_col);
    }
}

void CTerminalConsole::SettlePendingWrap() {
    if (m_cursor.PendingWrap()) {
        Write("\r\n");
    }
}

void CTerminalConsole::NoteEntryPosition() {
    UpdateWidth();
    // The wrap is settled before the position is saved; otherwise the echo would start on another
    // row than the one noted.
    SettlePendingWrap();
    m_entry = m_cursor.Current();
}

void CTerminalConsole::Write(std::string_view text) {
    m_output.Append(text);
    m_cursor.Advance(text);
}

bool CTerminalConsole::AtLineStart() const {
    return m_cursor.Current().column == 0 && !m_cursor.PendingWrap();
}

void CTerminalConsole::ReturnTo(CCursorTracker::Position position) {
    // The carriage return gives a known column to count from. Going from row 5, column 12 to row
    // 3, column 4 sends CR, ESC[2A, ESC[4C. Zero counts are left out because terminals take 0 as
    // 1. The target must not lie below the current row, since only upward moves are made.
    std::string moves = "\r";
    const long up = m_cursor.Current().row - position.row;
    if (up > 0) {
        moves += "\x1b[";
        AppendNumber(moves, up);
        moves += 'A';
    }
    if (position.column > 0) {
        moves += "\x1b[";
        AppendNumber(moves, position.column);
        moves += 'C';
    }
    m_output.Append(moves);
    m_cursor.MoveTo(position);
}

void CTerminalConsole::ClearScreen() {
    m_output.Append("\x1b[H\x1b[2J");
    m_cursor.Reset();
}

void CTerminalConsole::ErrorBeep() {
    // The bell has no pitch here; the two tones become two bells with the same timing.
    m_output.Append('\a');
    // Each bell is flushed before its wait; left in the buffer, both would sound together after
    // the delays.
    m_output.Flush();
    Sleep(100);
    m_output.Append('\a');
    m_output.Flush();
    Sleep(200);
}

void CTerminalConsole::RetryEntry(std::string_view message) {
    // Erase the rejected text (also where it wrapped onto further rows), then write the
    // message on the row below and come back to where the entry started.
    ReturnTo(m_entry);
    m_output.Append(ClearToEndOfScreen);
    Write("\r\n");
    Write(message);
    ReturnTo(m_entry);
}

void CTerminalConsole::Pause() {
    UpdateWidth();
    const CCursorTracker::Position start = m_cursor.Current();
    Write("Press any key to continue...");
    m_output.Flush();
    const int key = NextByte();
    if (key == 0x1b) {
        SkipEscapeSequence();
    } else if (m_utf8 && key >= 0xC0) {
        // The continuation bytes of a multi-byte key are dropped with it, so that they do not turn
        // up in the next entry.
        while (m_inputPosition < m_input.size() &&
               (static_cast<unsigned char>(m_input[m_inputPosition]) & 0xC0) == 0x80) {
            ++m_inputPosition;
        }
    }
    ReturnTo({start.row, 0});
    m_output.Append(ClearToEndOfScreen);
}

int CTerminalConsole::NextByte() {
    if (m_inputPosition < m_input.size()) {
        return static_cast<unsigned char>(m_input[m_inputPosition++]);
    }
    if (m_ended) {
        return -1;
    }
    // Flushed before a read that may block, so that prompts and echoed keys are visible while the
    // user types.
    m_output.Flush();
    char buffer[4096];
    ssize_t result = 0;
    do {
        result = ::read(m_inputFd, buffer, sizeof buffer);
    } while (result < 0 && errno == EINTR);
    if (result <= 0) {
        m_ended = true;
        return -1;
    }
    m_input.assign(buffer, static_cast<std::size_t>(result));
    m_inputPosition = 1;
    return static_cast<unsigned char>(m_input[0]);
}

bool CTerminalConsole::ByteArrives(int milliseconds) {
    if (m_inputPosition < m_input.size()) {
        return true;
    }
    pollfd descriptor{m_inputFd, POLLIN, 0};
    return poll(&descriptor, 1, milliseconds) > 0;
}

void CTerminalConsole::SkipEscapeSequence() {
    // An Escape key alone is dropped; a cursor or function key's sequence is dropped whole.
    if (!ByteArrives(EscapeWaitMilliseconds)) {
        return;
    }
    const int introducer = NextByte();
    if (introducer == 'O') {
        NextByte();
    } else if (introducer == '[') {
        // Skips up to the final byte, 0x40 to 0x7E: for ESC [ 3 ~ the 3 is passed over and ~ ends
        // the loop. End of input ends it too.
        for (int c = NextByte(); c >= 0; c = NextByte()) {
            if (c >= 0x40 && c <= 0x7E) {
                break;
            }
        }
    }
}

void CTerminalConsole::EraseLastCharacter(std::string& line, CCursorTracker::Position start) {
    if (line.empty()) {
        return;
    }
    if (m_utf8) {
        // One UTF-8 character may take several bytes: for C2 B0 the loop drops B0 and the pop
        // below drops C2.
        while (line.size() > 1 && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
            line.pop_back();
        }
    }
    line.pop_back();
    if (m_cursor.Current().column > 0 && !m_cursor.PendingWrap()) {
        // Back, blank, back again: the net move is one column left, which the tracker is told
        // separately because Write is bypassed.
        m_output.Append("\b \b");
        m_cursor.StepBack();
    } else {
        // The character stands at the end of a wrapped row: redraw the whole entry.
        ReturnTo(start);
        m_output.Append(ClearToEndOfScreen);
        Write(line);
    }
}

bool CTerminalConsole::ReadLine(std::string& line) {
    line.clear();
    if (m_ended && m_inputPosition >= m_input.size()) {
        return false;
    }
    UpdateWidth();
    SettlePendingWrap();
    const CCursorTracker::Position start = m_cursor.Current();
    for (;;) {
        const int c = NextByte();
        if (c < 0) {
            if (line.empty()) {
                return false;
            }
            break; // the input ended inside a line: it still counts as typed
        }
        if (c == '\r' || c == '\n') {
            break;
        }
        if (c == 0x7F || c == '\b') {
            EraseLastCharacter(line, start);
        } else if (c == 0x04) { // Ctrl-D on an empty line ends the input, as in a shell
            if (line.empty()) {
                // The flag makes later calls return false without reading, and clearing the buffer
                // discards whatever was typed after Ctrl-D.
                m_ended = true;
                m_input.clear();
                m_inputPosition = 0;
                return false;
            }
        } else if (c == 0x1b) {
            SkipEscapeSequence();
        } else if ((c == '\t' || c >= 0x20) && line.size() < MaxLineLength) {
            // A tab is stored and echoed as one space, so the cursor does not jump to a tab stop.
            // Once the line is full, further bytes are dropped without echo.
            const char typed = c == '\t' ? ' ' : static_cast<char>(c);
            line.push_back(typed);
            Write(std::string_view(&typed, 1));
        }
    }
    // Enter moves to the start of the next row; clear what an earlier message left there.
    Write("\r\n");
    m_output.Append(ClearToEndOfLine);
    return true;
}

} // namespace ksolve
