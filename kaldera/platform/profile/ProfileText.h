#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text rules of profile files, apart from the file system: lines, "[section]" headers
// and "key=value" entries, names compared without regard to case and surrounding blanks.
namespace profile_text {

std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);
// text with key of section set to value: the key's line replaced, or a line added at the end
// of the section, or the section added at the end of the text. Other lines stay as they are.
std::string SetValue(std::string_view text, std::string_view section, std::string_view key,
                     std::string_view value);
// The leading decimal number of a value (blanks and one sign allowed before it), 0 when there
// is none, saturated to the range of int.
int LeadingInt(std::string_view value);
bool IsValidName(std::string_view name, bool isSection);

} // namespace profile_text
