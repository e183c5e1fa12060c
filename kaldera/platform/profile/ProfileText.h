#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text rules of profile files, apart from the file system: lines, "[section]" headers
// and "key=value" entries, names compared without regard to case and surrounding blanks.
// A UTF-8 byte-order mark at the start of the text belongs to no line and stays where it is.
// The text is walked line by line without copies, so files of any size cost no more memory
// than their own text.
namespace profile_text {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// One change of a text: the characters [begin, end) are replaced by insert.
struct Splice {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string insert;
};
// How SetValue changes text; the caller may write the unchanged parts straight from text.
Splice PlanSetValue(std::string_view text, std::string_view section, std::string_view key,
                    std::string_view value);
// text with key of section set to value: the key's line replaced, or a line added at the end
// of the section, or the section added at the end of the text. Other lines stay as they are.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);
// The leading decimal number of a value (blanks and one sign allowed before it), 0 when there
// is none, saturated to the range of int.
int LeadingInt(std::string_view value);
bool IsValidName(std::string_view name, bool isSection);

} // namespace profile_text
