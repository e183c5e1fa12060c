/*
 * Checks the drawing of equation texts and the choice of font on a recording device context, whose
 * logged calls are compared with positions worked out by hand. The settings are reset before each
 * test, so the weights set by the font test do not reach another one.
 */
#include "MathText.h"
#include "RunSettings.h"
#include "RunSettingsReset.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Its value is not read; initializing it registers the reset before any test runs.
const bool kRunSettingsReset = ResetRunSettingsBeforeEachTest();

struct Glyph {
    int x, y;
    std::string text;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Reduces the recorded TextOut calls to position and text, so one comparison covers a whole
// drawing, its order included.
std::vector<Glyph> Glyphs(const CRecordingDC& dc) {
    std::vector<Glyph> glyphs;
    for (const DCCall& call : dc.CallsOf(DCCall::Op::TextOut)) {
        glyphs.push_back({call.a, call.b, call.text});
    }
    return glyphs;
}

// The recorder's default font: characters 6 wide, cells 13 high, so the raise step is 4.
TEST(DrawMathText, CentresAndRaisesOnlyTheNextCharacter) {
    CRecordingDC dc;
    DrawMathText(dc, "X^10", 0, 0, 100, 33, true); // measured with the marker: 24 wide
    // Starts at (100 - 24) / 2 = 38 across and (33 - 13) / 2 = 10 down. The 1 is raised by 4 to 6,
    // and the 0, with no marker before it, is back at 10.
    const std::vector<Glyph> expected = {{38, 10, "X"}, {44, 6, "1"}, {50, 10, "0"}};
    EXPECT_EQ(Glyphs(dc), expected);
}

TEST(DrawMathText, LowersAfterBangAndKeepsOtherCharactersOnTheBaseLine) {
    CRecordingDC dc;
    DrawMathText(dc, "X!1+X^2", 10, 20, 200, 33, false);
    // The rectangle is exactly 13 high, so the base line is its top, 20; lowered is 24 and raised
    // 16.
    const std::vector<Glyph> expected = {
        {10, 20, "X"}, {16, 24, "1"}, {22, 20, "+"}, {28, 20, "X"}, {34, 16, "2"}};
    EXPECT_EQ(Glyphs(dc), expected);
}

TEST(DrawMathText, TooWideTextStartsAtTheLeftAndStopsAtTheRightEdge) {
    CRecordingDC dc;
    // 36 wide in a space of 18, so centring is dropped and drawing starts at 5. After the C the
    // position is 23, no longer left of the edge, and the loop ends.
    DrawMathText(dc, "ABCDEF", 5, 0, 23, 13, true);
    const std::vector<Glyph> expected = {{5, 0, "A"}, {11, 0, "B"}, {17, 0, "C"}};
    EXPECT_EQ(Glyphs(dc), expected);
}

TEST(DrawMathText, LeadingMarkerIsDrawnAndLowRectangleUsesItsTop) {
    CRecordingDC dc;
    // Only 5 high for a cell of 13, so the text starts at the top, 7, instead of being centred
    // above it.
    DrawMathText(dc, "^2", CRect{0, 7, 50, 12}, false);
    const std::vector<Glyph> expected = {{0, 7, "^"}, {6, 7, "2"}};
    EXPECT_EQ(Glyphs(dc), expected);
}

TEST(DrawMathText, TransparentWhileDrawingThenRestored) {
    CRecordingDC dc;
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(255, 0, 0));
    DrawMathText(dc, "X", 0, 0, 50, 20, true);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    const auto modes = dc.CallsOf(DCCall::Op::SetBkMode);
    // One call is the test's own OPAQUE; the other two are the switch to transparent and the
    // return.
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_EQ(modes[1].a, TRANSPARENT);
    // An empty text adds no TextOut, so the count stays at the one from "X".
    DrawMathText(dc, "", 0, 0, 50, 20, true);
    EXPECT_EQ(dc.CallsOf(DCCall::Op::TextOut).size(), 1u);
}

TEST(CreateHelvFont, UsesThePrintWeightAndHandsBackThePreviousFont) {
    CRecordingDC dc;
    const CFont original = dc.GetCurrentFont();
    for (int weight : {400, 700, 900}) {
        RunSettings().PrintWeight = weight;
        CFont font;
        const CFont previous = CreateHelvFont(dc, font, 15, 12);
        EXPECT_EQ(previous, original);
        EXPECT_EQ(font, (CFont{"Helv", 15, 12, weight}));
        EXPECT_EQ(dc.GetCurrentFont(), font);
        // Puts the first font back, so the next round again finds the original as the previous
        // one.
        dc.SelectObject(previous);
    }
}

} // namespace
