#include "ProfileText.h"

#include <cctype>
#include <climits>
#include <vector>

namespace profile_text {
namespace {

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
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos) {
            lines.push_back({text, {}});
            break;
        }
        std::size_t end = nl;
        if (end > 0 && text[end - 1] == '\r') {
            --end;
        }
        lines.push_back({text.substr(0, end), text.substr(end, nl + 1 - end)});
        text.remove_prefix(nl + 1);
    }
    return lines;
}

// The section name of a header line, or nothing.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') {
        return std::nullopt;
    }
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
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

} // namespace

std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key) {
    section = Trim(section);
    key = Trim(key);
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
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

std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    const std::vector<Line> lines = SplitLines(text);
    std::string eol = "\n";
    if (!lines.empty() && lines.front().ending == "\r\n") {
        eol = "\r\n";
    }
    const std::string entry = std::string(key) + "=" + std::string(value);

    // Find the section and, inside it, the key or the last non-blank line.
    std::optional<std::size_t> keyLine;
    std::optional<std::size_t> lastOfSection;
    bool inSection = false;
    bool found = false;
    for (std::size_t i = 0; i < lines.size() && !keyLine; ++i) {
        if (const auto name = SectionOf(lines[i].content)) {
            if (found && inSection) {
                break; // past the section (the first one with this name is the one used)
            }
            inSection = EqualNoCase(*name, section);
            if (inSection) {
                found = true;
                lastOfSection = i;
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (const auto e = EntryOf(lines[i].content); e && EqualNoCase(e->first, key)) {
            keyLine = i;
        } else if (!Trim(lines[i].content).empty()) {
            lastOfSection = i;
        }
    }

    std::string out;
    out.reserve(text.size() + entry.size() + section.size() + 8);
    auto append = [&](const Line& line) {
        out.append(line.content);
        out.append(line.ending);
    };
    if (keyLine || lastOfSection) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (keyLine && i == *keyLine) {
                out += entry;
                out += lines[i].ending.empty() ? std::string_view{} : lines[i].ending;
                continue;
            }
            append(lines[i]);
            if (!keyLine && i == *lastOfSection) {
                if (lines[i].ending.empty()) {
                    out += eol;
                }
                out += entry + eol;
            }
        }
        return out;
    }
    for (const Line& line : lines) {
        append(line);
    }
    if (!lines.empty()) {
        if (lines.back().ending.empty()) {
            out += eol;
        }
        if (!Trim(lines.back().content).empty()) {
            out += eol; // a blank line before the new section
        }
    }
    out += "[" + std::string(section) + "]" + eol + entry + eol;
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
    return name.find('=') == std::string_view::npos && name.front() != '[' && name.front() != ';' &&
           name.front() != '#';
}

} // namespace profile_text
