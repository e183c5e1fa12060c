/*
 * Carries the solvers' console traffic: text is recoded for the console where needed, numbers are
 * formatted, and entries are parsed from tokens. A number entry notes its position, then loops:
 * take a token, parse it, and on failure beep and have the console erase it and show a message.
 * The token reader and the writes work on the same console object. End of input leaves the loop as
 * an exception.
 */
#include "CSolverConsole.h"

#include "CEndOfInput.h"
#include "TextEncoding.h"
#include "number/CRuntimeError.h"
#include "number/FixedFormat.h"
#include "number/NumberParse.h"

#include <optional>

namespace ksolve {

namespace {
constexpr std::uint16_t CodeSegment = 0x0001;

void AppendHex4(std::string& out, unsigned value) {
    constexpr char Digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out.push_back(Digits[(value >> shift) & 0xF]);
    }
}

bool HasNonAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}
} // namespace

CSolverConsole::CSolverConsole(CConsole& console, bool utf8)
    : m_console(console), m_tokens(console), m_utf8(utf8) {}

void CSolverConsole::Write(std::string_view text) {
    // Plain ASCII has the same bytes in both character sets, so only text with higher bytes needs
    // the conversion.
    if (!m_utf8 && HasNonAscii(text)) {
        m_console.Write(ToCodePage437(text));
    } else {
        m_console.Write(text);
    }
}

void CSolverConsole::WriteLine(std::string_view text) {
    Write(text);
    m_console.Write("\n");
}

void CSolverConsole::WriteReal(long double value, int width, int decimals) {
    m_scratch.clear();
    AppendFixed(m_scratch, value, width, decimals);
    m_console.Write(m_scratch);
}

void CSolverConsole::WriteInteger(long value) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the lowest long, whose magnitude does not fit
    // in a long.
    unsigned long magnitude =
        negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--begin = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--begin = '-';
    }
    m_console.Write(std::string_view(begin, static_cast<std::size_t>(end - begin)));
}

void CSolverConsole::ShowBanner() {
    WriteLine("KALDERA IVc  Copyright (c) 2026 The Kaldera developers. MIT licence.");
    WriteLine("Command Line Version. 80x87 coprocessor not found. Will emulate 80x87.");
}

// The view is valid only until the next token is taken, so callers parse it at once.
std::string_view CSolverConsole::NextEntryToken() {
    const std::optional<std::string_view> token = m_tokens.NextToken();
    if (!token) {
        throw CEndOfInput();
    }
    return *token;
}

std::int16_t CSolverConsole::ReadInteger() {
    // Noted once, before the loop, so that every retry returns to the start of the same entry.
    m_console.NoteEntryPosition();
    for (;;) {
        if (const auto value = ParseInteger16(NextEntryToken())) {
            return *value;
        }
        ErrorBeep();
        m_console.RetryEntry("Please enter a integer number.");
    }
}

Real48 CSolverConsole::ReadReal() {
    m_console.NoteEntryPosition();
    for (;;) {
        if (const auto value = ParseReal(NextEntryToken())) {
            // The conversion to Real48 happens here, outside the syntax check, so a well-formed
            // number beyond its range is not retried.
            return *value;
        }
        ErrorBeep();
        m_console.RetryEntry("Please enter a real number.");
    }
}

std::string RuntimeErrorLine(const CRuntimeError& error) {
    std::string line = "Runtime error ";
    const int code = error.Code();
    // Three digits, zeros included: code 205 at location 0x1A06 gives "Runtime error 205 at
    // 0001:1A06.".
    line += static_cast<char>('0' + code / 100 % 10);
    line += static_cast<char>('0' + code / 10 % 10);
    line += static_cast<char>('0' + code % 10);
    line += " at ";
    AppendHex4(line, CodeSegment);
    line += ':';
    AppendHex4(line, error.Location());
    line += ".\n";
    return line;
}

void CSolverConsole::WriteRuntimeError(const CRuntimeError& error) {
    if (!m_console.AtLineStart()) {
        m_console.Write("\n");
    }
    m_console.Write(RuntimeErrorLine(error));
    m_console.Flush();
}

} // namespace ksolve
