#pragma once

#include <string>
#include <string_view>

namespace ksolve {

// The program's texts are kept in UTF-8. On a console whose character set is not UTF-8
// the four characters outside ASCII that they use (Θ, °, ², √) are written as their
// code page 437 bytes instead.
std::string ToCodePage437(std::string_view utf8);

// Whether the locale chosen by the environment (LC_ALL, LC_CTYPE, LANG) uses UTF-8, as
// nl_langinfo(CODESET) tells after setlocale(LC_CTYPE, ""); the C, POSIX and C.UTF-8 locales,
// which are built into the C library, are recognised by name without loading anything.
bool ConsoleUsesUtf8();

} // namespace ksolve
