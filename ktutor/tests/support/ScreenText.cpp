/*
 * Finds things on a screen captured as UTF-8 text. FindFrame first has Rows turn each line into
 * one element per character, so that an index is a column as long as each character fills one
 * cell. Row returns the line's bytes undecoded, for searches with ordinary strings.
 */
#include "ScreenText.h"

#include <sstream>
#include <vector>

namespace {

std::vector<std::u32string> Rows(const std::string& screen) {
    std::vector<std::u32string> rows;
    std::istringstream in(screen);
    std::string line;
    while (std::getline(in, line)) {
        // Decode just enough UTF-8 to count cells of the frame characters.
        std::u32string row;
        for (std::size_t i = 0; i < line.size();) {
            const auto byte = static_cast<unsigned char>(line[i]);
            char32_t ch = byte;
            int length = 1;
            // The lead byte gives the length and the top bits of the value. E2 95 94 is three
            // bytes long and becomes U+2554, the corner that FindFrame looks for.
            if (byte >= 0xF0) {
                ch = byte & 0x07;
                length = 4;
            } else if (byte >= 0xE0) {
                ch = byte & 0x0F;
                length = 3;
            } else if (byte >= 0xC0) {
                ch = byte & 0x1F;
                length = 2;
            }
            // The size check keeps a sequence cut by the end of the line from being read past it.
            for (int k = 1; k < length && i + static_cast<std::size_t>(k) < line.size(); ++k)
                ch = (ch << 6) |
                     (static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]) & 0x3F);
            row += ch;
            i += static_cast<std::size_t>(length);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TFrameOnScreen FindFrame(const std::string& screen) {
    const std::vector<std::u32string> rows = Rows(screen);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::size_t x = rows[y].find(U'\u2554');
        if (x == std::u32string::npos)
            continue;
        const std::size_t right = rows[y].find(U'\u2557', x);
        std::size_t bottom = y + 1;
        // The lower left corner counts only in the same column as the upper left one.
        while (bottom < rows.size() && rows[bottom].find(U'\u255A') != x)
            ++bottom;
        // An incomplete frame gives all -1, and no further frame is tried.
        if (right == std::u32string::npos || bottom == rows.size())
            return {};
        return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(right - x + 1),
                static_cast<int>(bottom - y + 1)};
    }
    return {};
}

std::string Row(const std::string& screen, int y) {
    std::istringstream in(screen);
    std::string line;
    // Rows count from 0, and a row past the end gives an empty string.
    for (int i = 0; i <= y; ++i)
        if (!std::getline(in, line))
            return {};
    return line;
}
