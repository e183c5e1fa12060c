#pragma once

#include <clocale>
#include <string>

// Sets the C library's locale (every category) for as long as it lives, then puts back the
// locale it found. A test fixture holds one to pin the locale its number texts are read in.
class CScopedLocale {
public:
    explicit CScopedLocale(const char* locale = "C") : m_found(std::setlocale(LC_ALL, nullptr)) {
        std::setlocale(LC_ALL, locale);
    }
    ~CScopedLocale() { std::setlocale(LC_ALL, m_found.c_str()); }
    CScopedLocale(const CScopedLocale&) = delete;
    CScopedLocale& operator=(const CScopedLocale&) = delete;

private:
    std::string m_found;
};
