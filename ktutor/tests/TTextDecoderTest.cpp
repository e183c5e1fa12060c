/*
 * Checks how raw bytes become characters for terminal cells: the code page 437 table, symbols in
 * place of controls, tab expansion, UTF-8 with its fallback, and character widths. The line tests
 * go through Shown, which decodes a line and encodes the result as UTF-8 again, so that
 * expectations can be plain strings. The validator is tested apart from the decoder, because it
 * keeps state from one Feed call to the next.
 */
#include "textwin/TTextDecoder.h"
#include "textwin/TUtf8Validator.h"

#include <gtest/gtest.h>

using namespace textwin;

namespace {

std::string Shown(std::string_view bytes, TTextEncoding encoding) {
    std::string out;
    for (char32_t ch : DecodeDisplayLine(bytes, encoding))
        AppendUtf8(out, ch);
    return out;
}

} // namespace

TEST(TTextDecoder, Cp437GivesEveryByteAVisibleCharacter) {
    struct Case {
        unsigned char byte;
        char32_t expected;
    };
    const Case cases[] = {{0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x1B, U'\u2190'},
                          {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9B, U'\u00A2'},
                          {0xB0, U'\u2591'}, {0xC9, U'\u2554'}, {0xE3, U'\u03C0'},
                          {0xFD, U'\u00B2'}, {0xFF, U'\u00A0'}, {'A', U'A'}};
    for (const Case& c : cases)
        EXPECT_EQ(Cp437ToUnicode(c.byte), c.expected) << "byte " << int(c.byte);
    // Byte 0 is left out of this sweep. The refused values are below 0x20 and from 0x7F to 0x9F,
    // so 0xFF, which maps to U+00A0, lies just outside them.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t ch = Cp437ToUnicode(static_cast<unsigned char>(byte));
        EXPECT_FALSE(ch < 0x20 || (ch >= 0x7F && ch < 0xA0))
            << "byte " << byte << " would reach the terminal as a control";
    }
}

TEST(TTextDecoder, EscapeSequencesAndControlsBecomeSymbolsInBothEncodings) {
    for (TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Cp437}) {
        EXPECT_EQ(Shown("\x1b[31mred\x1b[0m", encoding), "\u2190[31mred\u2190[0m");
        EXPECT_EQ(Shown("bell\x07", encoding), "bell\u2022");
    }
    // C1 controls written as UTF-8 act as escapes on some terminals.
    EXPECT_EQ(Shown("\xc2\x9b"
                    "2J",
                    TTextEncoding::Utf8),
              "?2J");
}

TEST(TTextDecoder, TabsExpandToTheNextMultipleOfEight) {
    EXPECT_EQ(Shown("a\tb", TTextEncoding::Utf8), "a       b");
    // Eight characters end exactly on a tab stop, so the tab adds eight more spaces, up to column
    // 16. After the single "a" above it adds seven.
    EXPECT_EQ(Shown("12345678\tc", TTextEncoding::Utf8), "12345678        c");
    EXPECT_EQ(Shown("\t", TTextEncoding::Cp437), std::string(8, ' '));
}

TEST(TTextDecoder, Utf8AndCp437ReadTheSameBytesDifferently) {
    EXPECT_EQ(Shown("caf\xc3\xa9", TTextEncoding::Utf8), "caf\u00e9");
    EXPECT_EQ(Shown("caf\xc3\xa9", TTextEncoding::Cp437), "caf\u251c\u2310");
    // A sequence cut by the end of a line (the 255-byte cut) is left out.
    EXPECT_EQ(Shown("ab\xe2\x82", TTextEncoding::Utf8), "ab");
    // A stray byte in UTF-8 text falls back to its code page 437 character.
    EXPECT_EQ(Shown("x\xb0y", TTextEncoding::Utf8), "x\u2591y");
}

TEST(TTextDecoder, WidthsOfWideAndCombiningCharacters) {
    EXPECT_EQ(CharWidth(U'A'), 1);
    EXPECT_EQ(CharWidth(U'\u4E2D'), 2);
    EXPECT_EQ(CharWidth(U'\u0301'), 0);
    // The e takes 1 column, the combining accent 0 and the wide character 2.
    EXPECT_EQ(DisplayWidth(DecodeDisplayLine("e\xcc\x81\xe4\xb8\xad", TTextEncoding::Utf8)), 3);
}

TEST(TUtf8Validator, AcceptsSequencesSplitBetweenPiecesAndRejectsBadOnes) {
    TUtf8Validator split;
    // The three bytes E2 82 AC form one character and arrive in three calls.
    split.Feed("ab\xe2");
    EXPECT_FALSE(split.Valid()) << "unfinished so far";
    split.Feed("\x82");
    split.Feed("\xac tail");
    EXPECT_TRUE(split.Valid());

    // In order: a byte that UTF-8 never uses, an overlong form of the slash, a surrogate, a value
    // above U+10FFFF, a continuation byte with no lead byte, and a sequence that stops early.
    const char* invalid[] = {"\xff",  "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                             "a\x80", "\xe2\x82"};
    for (const char* text : invalid) {
        TUtf8Validator validator;
        validator.Feed(text);
        EXPECT_FALSE(validator.Valid()) << text;
    }
}
