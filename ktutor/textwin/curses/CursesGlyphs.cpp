/*
 * Picks what to draw for a character when the terminal does not take UTF-8, giving an ASCII
 * character along with the glyph, or alone where the glyph is null. The WACS_ cells are filled in
 * when curses sets up a screen, so the pointers are of use only after that.
 */
#include "textwin/curses/CursesGlyphs.h"

namespace textwin {

TFallbackGlyph FallbackGlyph(char32_t ch) {
    switch (ch) {
    case U'\u2500':
    case U'\u2550':
        // Single and double lines share a glyph, so a dragged window's frame differs from a
        // resting one by colour, not by line style.
        return {WACS_HLINE, '-'};
    case U'\u2502':
    case U'\u2551':
        return {WACS_VLINE, '|'};
    case U'\u250C':
    case U'\u2554':
        return {WACS_ULCORNER, '+'};
    case U'\u2510':
    case U'\u2557':
        return {WACS_URCORNER, '+'};
    case U'\u2514':
    case U'\u255A':
        return {WACS_LLCORNER, '+'};
    case U'\u2518':
    case U'\u255D':
        return {WACS_LRCORNER, '+'};
    case U'\u251C':
    case U'\u2560':
        return {WACS_LTEE, '+'};
    case U'\u2524':
    case U'\u2563':
        return {WACS_RTEE, '+'};
    case U'\u252C':
    case U'\u2566':
        return {WACS_TTEE, '+'};
    case U'\u2534':
    case U'\u2569':
        return {WACS_BTEE, '+'};
    case U'\u253C':
    case U'\u256C':
        return {WACS_PLUS, '+'};
    case U'\u2591':
    case U'\u2592':
    case U'\u2593':
        // The light, medium and dark shades come out alike.
        return {WACS_CKBOARD, '#'};
    case U'\u2588':
    case U'\u25A0':
        return {WACS_BLOCK, '#'};
    case U'\u25B2':
    case U'\u2191':
        return {WACS_UARROW, '^'};
    case U'\u25BC':
    case U'\u2193':
        return {WACS_DARROW, 'v'};
    case U'\u25C4':
    case U'\u2190':
        return {WACS_LARROW, '<'};
    case U'\u25BA':
    case U'\u2192':
        return {WACS_RARROW, '>'};
    case U'\u00B0':
        return {WACS_DEGREE, 'o'};
    case U'\u00B1':
        return {WACS_PLMINUS, '+'};
    case U'\u2264':
        return {WACS_LEQUAL, '<'};
    case U'\u2265':
        return {WACS_GEQUAL, '>'};
    case U'\u03C0':
        return {WACS_PI, 'p'};
    case U'\u00B7':
    case U'\u2219':
    case U'\u2022':
        return {WACS_BULLET, '*'};
    case U'\u2195':
        // Null makes TCursesBackend::Show write the ASCII character in its place.
        return {nullptr, '|'};
    case U'\u2584':
        return {nullptr, '_'};
    case U'\u2580':
        return {nullptr, '~'};
    default:
        // Plain ASCII would land here too; Show writes it directly without asking.
        return {nullptr, '?'};
    }
}

} // namespace textwin
