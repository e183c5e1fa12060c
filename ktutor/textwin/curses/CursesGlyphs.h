#pragma once

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>

namespace textwin {

// How a character is shown on a terminal that does not take UTF-8: a line-drawing
// character of the terminal's own set where one fits, else an ASCII look-alike.
struct TFallbackGlyph {
    const cchar_t* acs = nullptr;
    char ascii = '?';
};

TFallbackGlyph FallbackGlyph(char32_t ch);

} // namespace textwin
