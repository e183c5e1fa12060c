#pragma once

#include "CConsole.h"
#include "COutputBuffer.h"

#include <string>
#include <string_view>

namespace ksolve {

// The line as a terminal's echo shows it: control characters other than tab as ^ and a
// letter (escape as ^[, delete as ^?), so that piped text cannot drive the terminal; a
// carriage return at its end is left out.
void AppendVisibly(std::string& out, std::string_view line);

// The console on pipes and files: no escape sequences, no bell, no screen clearing. Every
// line read is written back visibly followed by a line break, as a terminal's echo would
// show it, so that a transcript reads like the screen. The pause writes and reads nothing.
class CPlainConsole : public CConsole {
public:
    CPlainConsole(CLineSource& input, COutputBuffer& output) : m_input(input), m_output(output) {}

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
    std::string m_echo;
};

} // namespace ksolve
