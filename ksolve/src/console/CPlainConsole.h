#pragma once

#include "CConsole.h"
#include "COutputBuffer.h"

#include <string>
#include <string_view>

namespace ksolve {

// The line as a terminal's echo shows it, so that piped text cannot drive the terminal:
// control characters other than tab as ^ and a letter (escape as ^[, delete as ^?), and the
// C1 controls as M- and the caret form of the matching C0 control (0x9B as M-^[). In UTF-8
// these are U+0080..U+009F and any byte 0x80..0x9F that is not part of a well-formed
// character; in a single-byte character set every byte 0x80..0x9F, as a terminal working in
// one takes those for controls. A carriage return at the line's end is left out.
void AppendVisibly(std::string& out, std::string_view line, bool utf8);

// The console on pipes and files: no escape sequences, no bell, no screen clearing. Every
// line read is written back visibly followed by a line break, as a terminal's echo would
// show it, so that a transcript reads like the screen. The pause writes and reads nothing.
class CPlainConsole : public CConsole {
public:
    CPlainConsole(CLineSource& input, COutputBuffer& output, bool utf8)
        : m_input(input), m_output(output), m_utf8(utf8) {}

    bool ReadLine(std::string& line) override;
    void Write(std::string_view text) override { m_output.Append(text); }
    void ClearScreen() override {}
    void Pause() override {}
    void ErrorBeep() override {}
    void NoteEntryPosition() override {}
    void RetryEntry(std::string_view message) override;
    bool AtLineStart() const override { return m_output.AtLineStart(); }
    void Flush() override { m_output.Flush(); }

private:
    CLineSource& m_input;
    COutputBuffer& m_output;
    bool m_utf8;
    std::string m_echo;
};

} // namespace ksolve
