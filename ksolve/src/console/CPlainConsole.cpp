#include "CPlainConsole.h"

#include <algorithm>

namespace ksolve {

namespace {

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

} // namespace

void AppendVisibly(std::string& out, std::string_view line) {
    // A carriage return before the line break belongs to a DOS line end, not to the entry.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    for (const char c : line) {
        if (IsControl(c)) {
            out += '^';
            out += static_cast<char>(c ^ 0x40);
        } else {
            out += c;
        }
    }
}

bool CPlainConsole::ReadLine(std::string& line) {
    m_output.Flush();
    if (!m_input.ReadLine(line)) {
        return false;
    }
    if (std::none_of(line.begin(), line.end(), IsControl)) {
        m_output.Append(line);
    } else {
        m_echo.clear();
        AppendVisibly(m_echo, line);
        m_output.Append(m_echo);
    }
    m_output.Append('\n');
    return true;
}

void CPlainConsole::RetryEntry(std::string_view message) {
    m_output.Append(message);
    m_output.Append('\n');
}

} // namespace ksolve
