#include "TextEncoding.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

namespace ksolve {

namespace {
struct Mapping {
    std::string_view utf8;
    char codePage437;
};
constexpr Mapping Mappings[] = {
    {"\u0398", '\xE9'}, // Θ
    {"\u00B0", '\xF8'}, // °
    {"\u00B2", '\xFD'}, // ²
    {"\u221A", '\xFB'}, // √
};
} // namespace

std::string ToCodePage437(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        bool mapped = false;
        for (const Mapping& mapping : Mappings) {
            if (utf8.substr(i, mapping.utf8.size()) == mapping.utf8) {
                result.push_back(mapping.codePage437);
                i += mapping.utf8.size();
                mapped = true;
                break;
            }
        }
        if (!mapped) {
            result.push_back(utf8[i++]);
        }
    }
    return result;
}

namespace {
// The locale name that decides LC_CTYPE: LC_ALL, else LC_CTYPE, else LANG.
const char* CharacterLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "";
}
} // namespace

bool ConsoleUsesUtf8() {
    // Loading a locale costs a quarter of a millisecond, as much as the rest of a short run.
    // The C library answers these names without looking at any file, so neither do we.
    const std::string_view name = CharacterLocaleName();
    if (name.empty() || name == "C" || name == "POSIX") {
        return false;
    }
    if (name == "C.UTF-8" || name == "C.utf8") {
        return true;
    }
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace ksolve
