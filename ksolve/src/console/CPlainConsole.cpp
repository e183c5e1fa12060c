#include "CPlainConsole.h"

#include <algorithm>

namespace ksolve {

namespace {

bool IsC0ControlOrDelete(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

bool IsC1Control(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F;
}

// Whether the line can be written back as it is: no C0 control but tab, no delete and no
// byte in the C1 range (in UTF-8 that range also holds continuation bytes, which the slow
// path tells apart).
bool NeedsVisibleForm(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsC0ControlOrDelete(byte) || IsC1Control(byte);
}

// The length of the well-formed UTF-8 character starting at `at`, or 0 when the bytes there
// do not form one (a stray continuation byte, a cut or overlong sequence, a surrogate).
std::size_t Utf8CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() - at < length || byte(1) < secondLow || byte(1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

void AppendCaretForm(std::string& out, unsigned char control) {
    if (IsC1Control(control)) {
        out += "M-";
        control = static_cast<unsigned char>(control - 0x80);
    }
    out += '^';
    out += static_cast<char>(control ^ 0x40);
}

} // namespace

void AppendVisibly(std::string& out, std::string_view line, bool utf8) {
    // A carriage return before the line break belongs to a DOS line end, not to the entry.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < line.size()) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const std::size_t length = utf8 && byte >= 0x80 ? Utf8CharacterLength(line, i) : 0;
        if (length == 2 && byte == 0xC2 && IsC1Control(static_cast<unsigned char>(line[i + 1]))) {
            AppendCaretForm(out, static_cast<unsigned char>(line[i + 1])); // U+0080..U+009F
        } else if (length > 0) {
            out.append(line.substr(i, length));
        } else if (NeedsVisibleForm(line[i])) {
            AppendCaretForm(out, byte);
        } else {
            out += line[i];
        }
        i += std::max<std::size_t>(length, 1);
    }
}

bool CPlainConsole::ReadLine(std::string& line) {
    m_output.Flush();
    if (!m_input.ReadLine(line)) {
        return false;
    }
    if (std::none_of(line.begin(), line.end(), NeedsVisibleForm)) {
        m_output.Append(line);
    } else {
        m_echo.clear();
        AppendVisibly(m_echo, line, m_utf8);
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
