#pragma once

#include "textwin/TTextEncoding.h"

#include <string>
#include <string_view>

namespace textwin {

// The character code page 437 shows for a byte, control bytes included (1 is a smiling face,
// 27 a left arrow), so that no byte of a file ever reaches the terminal as a control.
char32_t Cp437ToUnicode(unsigned char byte);

// CharWidth of the characters outside the common ranges below.
int UncommonCharWidth(char32_t ch);

// Screen cells a character takes: 2 for East Asian wide characters, 0 for combining and
// invisible formatting characters, 1 otherwise. Inline for the common ranges, asked of every
// cell the screen is drawn with.
inline int CharWidth(char32_t ch) {
    // Latin text, and the arrows, box drawing, blocks and shapes the screen is drawn with.
    if (ch < 0x300 || (ch >= 0x2190 && ch < 0x2800))
        return 1;
    return UncommonCharWidth(ch);
}

void AppendUtf8(std::string& out, char32_t ch);

enum class TUtf8Step { Ok, Invalid, Truncated };

// Decodes one strict UTF-8 sequence at `pos` (no overlong forms, no surrogates); on Ok moves
// `pos` past it. Truncated: the bytes are the start of a sequence cut by the end of `text`.
TUtf8Step DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& out);

// UTF-8 of the program's own texts; a byte that is not UTF-8 counts as code page 437.
std::u32string Utf8ToCodePoints(std::string_view utf8);

// One line of a file as the characters to show, in order: tabs expanded to the next multiple
// of 8 columns, control characters turned into visible symbols, characters that take no
// cell left out. In UTF-8 a sequence cut by the end of the line is left out, any other
// invalid byte shown as its code page 437 character.
std::u32string DecodeDisplayLine(std::string_view bytes, TTextEncoding encoding);

// Cells that DecodeDisplayLine's result takes on the screen.
int DisplayWidth(std::u32string_view chars);

} // namespace textwin
