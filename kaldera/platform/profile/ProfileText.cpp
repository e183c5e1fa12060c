/*
 * Looks up and changes entries in INI text held in memory. LineCursor cuts the text into views
 * with offsets; SectionOf decides first whether a line is a header, and other lines inside the
 * wanted section go to EntryOf. FindValue copies out the first match, while PlanSetValue makes a
 * similar walk but returns a Splice. Its offsets refer to the given text, which must not change
 * before the splice is applied.
 */
#include "ProfileText.h"

#include <cctype>
#include <climits>

namespace profile_text {
namespace {

// The casts matter: isspace is undefined for negative char values, which bytes above 0x7F have
// where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

struct Line {
    std::string_view content; // without the line ending
    std::string_view ending;  // "\n", "\r\n" or "" for an unterminated last line
    std::size_t offset = 0;   // of content in the whole text
};

// The lines of a text one after the other, after a byte-order mark.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : m_text(text) {
        if (m_text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            m_pos = kByteOrderMark.size();
        }
    }
    // For "a\r\nb" the calls give "a" with ending "\r\n" at offset 0, "b" with no ending at offset
    // 3, then false. A final line break yields no extra empty line.
    bool Next(Line& line) {
        if (m_pos >= m_text.size()) {
            return false;
        }
        const std::size_t nl = m_text.find('\n', m_pos);
        std::size_t end = nl == std::string_view::npos ? m_text.size() : nl;
        const std::size_t next = nl == std::string_view::npos ? m_text.size() : nl + 1;
        // The test end > m_pos keeps an empty line at the start of the text from indexing before
        // it.
        if (nl != std::string_view::npos && end > m_pos && m_text[end - 1] == '\r') {
            --end;
        }
        line = {m_text.substr(m_pos, end - m_pos), m_text.substr(end, next - end), m_pos};
        m_pos = next;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The section name of a header line, or nothing.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') {
        return std::nullopt;
    }
    // Text after the first ']' is ignored: "[ A ] x" names A. "[]" is a header with an empty name
    // and still ends the section before it.
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
    line = Trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// The key of an entry line and its value, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> EntryOf(std::string_view line) {
    if (IsComment(line)) {
        return std::nullopt;
    }
    // The first '=' splits, so "a=b=c" is key a with value "b=c".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

} // namespace

// Later sections of the same name are searched too, and the first match wins. A key that
// PlanSetValue adds to the first such section therefore hides one further down.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    section = Trim(section);
    key = Trim(key);
    bool inSection = false;
    LineCursor cursor(text);
    for (Line line; cursor.Next(line);) {
        if (const auto name = SectionOf(line.content)) {
            inSection = EqualNoCase(*name, section);
        } else if (inSection) {
            if (const auto entry = EntryOf(line.content); entry && EqualNoCase(entry->first, key)) {
                return std::string(entry->second);
            }
        }
    }
    return std::nullopt;
}

Splice PlanSetValue(std::string_view text, std::string_view section, std::string_view key,
                    std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    const std::string entry = std::string(key) + "=" + std::string(value);

    // Find the section and, inside it, the key or the last non-blank line.
    std::optional<Line> first;
    std::optional<Line> last;
    std::optional<Line> keyLine;
    std::optional<Line> lastOfSection;
    bool inSection = false;
    bool found = false;
    LineCursor cursor(text);
    for (Line line; cursor.Next(line);) {
        if (!first) {
            first = line;
        }
        last = line;
        if (const auto name = SectionOf(line.content)) {
            if (found && inSection) {
                break; // past the section (the first one with this name is the one used)
            }
            inSection = EqualNoCase(*name, section);
            if (inSection) {
                found = true;
                lastOfSection = line;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (const auto e = EntryOf(line.content); e && EqualNoCase(e->first, key)) {
            keyLine = line;
            break;
        }
        // Comment lines count, blank ones do not, so a new key lands before the gap that separates
        // sections.
        if (!Trim(line.content).empty()) {
            lastOfSection = line;
        }
    }
    // The first line alone decides the ending of added lines; without a "\r\n" there, "\n" is
    // used.
    const std::string eol = first && first->ending == "\r\n" ? "\r\n" : "\n";

    // Only the content is replaced, so the line keeps its own ending. Setting x to 2 in
    // "[A]\nx=1\n" replaces [4, 7) with "x=2"; the key takes the caller's spelling.
    if (keyLine) {
        return {keyLine->offset, keyLine->offset + keyLine->content.size(), entry};
    }
    if (lastOfSection) {
        const std::size_t after =
            lastOfSection->offset + lastOfSection->content.size() + lastOfSection->ending.size();
        // An unterminated line must be ended first: adding y=2 to "[A]\nx=1" inserts "\ny=2\n" at
        // 7.
        std::string insert = lastOfSection->ending.empty() ? eol : std::string();
        return {after, after, insert + entry + eol};
    }
    std::string insert;
    // last is unset for an empty text or a lone byte-order mark; the new header then gets no blank
    // line before it.
    if (last) {
        if (last->ending.empty()) {
            insert += eol;
        }
        if (!Trim(last->content).empty()) {
            insert += eol; // a blank line before the new section
        }
    }
    insert += "[" + std::string(section) + "]" + eol + entry + eol;
    return {text.size(), text.size(), insert};
}

std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    const Splice splice = PlanSetValue(text, section, key, value);
    std::string out;
    out.reserve(text.size() - (splice.end - splice.begin) + splice.insert.size());
    out.append(text.substr(0, splice.begin));
    out.append(splice.insert);
    out.append(text.substr(splice.end));
    return out;
}

int LeadingInt(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        n = n * 10 + (value[i] - '0');
        // The cap is one above INT_MAX so that "-2147483648" still reaches INT_MIN exactly. Capped
        // at each digit, n * 10 + 9 cannot overflow long long.
        if (n > static_cast<long long>(INT_MAX) + 1) {
            n = static_cast<long long>(INT_MAX) + 1; // saturate; keeps scanning cheap
        }
    }
    if (negative) {
        n = -n;
    }
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(n);
}

bool IsValidName(std::string_view name, bool isSection) {
    name = Trim(name);
    if (name.empty() || name.find_first_of("\r\n") != std::string_view::npos) {
        return false;
    }
    if (isSection) {
        return name.find_first_of("[]") == std::string_view::npos;
    }
    // A key starting with ';' or '#' would read back as a comment, and one starting with '[' as a
    // header once the line also held a ']'.
    return name.find('=') == std::string_view::npos && name.front() != '[' && name.front() != ';' &&
           name.front() != '#';
}

} // namespace profile_text
