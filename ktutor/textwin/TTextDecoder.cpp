#include "textwin/TTextDecoder.h"

#include <array>

namespace textwin {
namespace {

// Indexed directly by the byte, so the order and the count of 32 matter.
constexpr std::array<char16_t, 32> kControlGlyphs = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

// Indexed by the byte minus 0x80.
constexpr std::array<char16_t, 128> kHighGlyphs = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0'};

// Both ends are included.
struct TRange {
    char32_t first;
    char32_t last;
};

constexpr TRange kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489},  {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},  {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},
    {0x2028, 0x202E}, {0x2060, 0x206F},  {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF}};

constexpr TRange kWide[] = {{0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
                            {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
                            {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE30, 0xFE4F},
                            {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
                            {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};

template <std::size_t N> bool InRanges(const TRange (&ranges)[N], char32_t ch) {
    for (const TRange& r : ranges)
        if (ch >= r.first && ch <= r.last)
            return true;
    return false;
}

// The character shown for a decoded code point, or 0 when it takes no cell.
char32_t VisibleChar(char32_t ch) {
    // CharWidth counts control characters as one cell, so they have to be replaced here by
    // something printable.
    if (ch < 0x20)
        return kControlGlyphs[ch];
    if (ch == 0x7F)
        return U'\u2302';
    if (ch >= 0x80 && ch < 0xA0)
        return U'?'; // C1 controls: some terminals act on them
    if (CharWidth(ch) == 0)
        return 0;
    return ch;
}

} // namespace

char32_t Cp437ToUnicode(unsigned char byte) {
    if (byte < 0x20)
        return kControlGlyphs[byte];
    if (byte == 0x7F)
        return U'\u2302';
    if (byte < 0x80)
        return byte;
    return kHighGlyphs[byte - 0x80];
}

int UncommonCharWidth(char32_t ch) {
    if (InRanges(kZeroWidth, ch))
        return 0;
    if (InRanges(kWide, ch))
        return 2;
    return 1;
}

// Each following byte carries six bits: U+20AC becomes E2 82 AC. The code point is not checked, so
// surrogates and values above 0x10FFFF are for the caller to keep out.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Needs pos to be inside the text. Both pos and out change only on Ok; after any other result the
// caller has to move on by itself or stop.
TUtf8Step DecodeUtf8(std::string_view text, std::size_t& pos, char32_t& out) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return TUtf8Step::Ok;
    }
    int length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 only values past
    // 0x10FFFF, so they fall through to Invalid along with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return TUtf8Step::Invalid;
    }
    for (int i = 1; i < length; ++i) {
        if (pos + static_cast<std::size_t>(i) >= text.size()) {
            // A cut sequence is only "truncated" if what there is of it could still be valid.
            char32_t partial = value << (6 * (length - i));
            return partial > 0x10FFFF ? TUtf8Step::Invalid : TUtf8Step::Truncated;
        }
        const unsigned char next = byteAt(pos + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
            return TUtf8Step::Invalid;
        value = (value << 6) | (next & 0x3F);
        // Catching these now means that a text ending in ED A0 is Invalid rather than Truncated:
        // the two bytes already give 0xD800, which no third byte can mend. E0 80 likewise gives 0,
        // below the minimum of 0x800.
        if (i == 1 && length > 2) {
            // Rule out overlong forms and surrogates as early as the second byte.
            const char32_t high = value << (6 * (length - 2));
            if (high < minimum || (high >= 0xD800 && high <= 0xDFFF) || high > 0x10FFFF)
                return TUtf8Step::Invalid;
        }
    }
    if (value < minimum || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return TUtf8Step::Invalid;
    out = value;
    pos += static_cast<std::size_t>(length);
    return TUtf8Step::Ok;
}

// Invalid and cut sequences are treated alike: one byte becomes its code page 437 character and
// decoding resumes at the next. A final byte E9 thus gives U+0398. Each pass consumes at least one
// byte, so the loop ends.
std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string result;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t ch = 0;
        if (DecodeUtf8(utf8, pos, ch) == TUtf8Step::Ok) {
            result += ch;
        } else {
            result += Cp437ToUnicode(static_cast<unsigned char>(utf8[pos]));
            ++pos;
        }
    }
    return result;
}

std::u32string DecodeDisplayLine(std::string_view bytes, TTextEncoding encoding) {
    std::u32string chars;
    // Counted in cells, not characters, so that tab stops stay in place after wide characters.
    int column = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        if (byte == '\t') {
            // The next multiple of 8, always at least one cell on: column 3 goes to 8 with 5
            // spaces, column 8 to 16 with 8.
            const int next = (column / 8 + 1) * 8;
            chars.append(static_cast<std::size_t>(next - column), U' ');
            column = next;
            ++pos;
            continue;
        }
        char32_t shown = 0;
        if (encoding == TTextEncoding::Utf8 && byte >= 0x80) {
            char32_t ch = 0;
            const TUtf8Step step = DecodeUtf8(bytes, pos, ch);
            // Truncated means the bytes run out inside a sequence, so nothing after it is lost by
            // stopping. A terminal line whose last character has only partly arrived shows it once
            // the rest is written.
            if (step == TUtf8Step::Truncated)
                break;
            if (step == TUtf8Step::Ok) {
                shown = VisibleChar(ch);
            } else {
                // Only the first byte is given up, so a valid character right after it is still
                // found.
                shown = Cp437ToUnicode(byte);
                ++pos;
            }
        } else {
            // Bytes below 0x80 take this path in either encoding: printable ASCII is the same in
            // both, and control bytes get a glyph.
            shown = Cp437ToUnicode(byte);
            ++pos;
        }
        if (shown != 0) {
            chars += shown;
            column += CharWidth(shown);
        }
    }
    return chars;
}

// Combining marks add nothing and wide characters add 2, so the result can be smaller or larger
// than the number of characters.
int DisplayWidth(std::u32string_view chars) {
    int width = 0;
    for (char32_t ch : chars)
        width += CharWidth(ch);
    return width;
}

} // namespace textwin
