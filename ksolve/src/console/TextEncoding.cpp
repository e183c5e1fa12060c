#include "TextEncoding.h"

#include <clocale>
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

bool ConsoleUsesUtf8() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

} // namespace ksolve
