#pragma once

#include "CConsole.h"
#include "CTokenReader.h"
#include "number/Real48.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ksolve {

class CRuntimeError;

// "Runtime error NNN at hhhh:hhhh." and a line break.
std::string RuntimeErrorLine(const CRuntimeError& error);

// The console routines every solver shares: text and number output in the program's
// conventions, the banner, the pause, and the validated number entries with their retry.
class CSolverConsole {
public:
    CSolverConsole(CConsole& console, bool utf8);

    // Program text in UTF-8, written in the console's character set.
    void Write(std::string_view text);
    void WriteLine(std::string_view text = {});
    // A real written w:d.
    void WriteReal(long double value, int width, int decimals);
    // An integer in plain decimal.
    void WriteInteger(long value);

    void ShowBanner();
    void ClearScreen() { m_console.ClearScreen(); }
    void Pause() { m_console.Pause(); }
    void ErrorBeep() { m_console.ErrorBeep(); }

    // The next valid entry; an invalid token beeps, writes the message on the next line and
    // is erased, and the next token is tried. Raises CEndOfInput when the input has ended,
    // and run-time error 205 for a real entry beyond the 48-bit range.
    std::int16_t ReadInteger();
    Real48 ReadReal();

    // Ends the output with "Runtime error NNN at hhhh:hhhh." on a line of its own.
    void WriteRuntimeError(const CRuntimeError& error);
    void Flush() { m_console.Flush(); }

private:
    std::string_view NextEntryToken();

    CConsole& m_console;
    CTokenReader m_tokens;
    bool m_utf8;
    std::string m_scratch;
};

} // namespace ksolve
