/*
 * Checks the painting of a framed static text from the calls logged by a recording device context,
 * without looking at pixels. Segments turns the MoveTo and LineTo calls into lines with their
 * pens, while fills, outlines and texts are read from the Rectangle and text calls. Comparisons
 * follow the order of the log, so a change in drawing order fails a test even if the picture stays
 * the same. Small fixed rectangles and a fixed font size keep the expected coordinates easy to
 * work out by hand.
 */
#include "FrameStaticPainter.h"

#include "CRecordingDC.h"
#include "FrameStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Segment {
    CPoint from;
    CPoint to;
    CPen pen;
    // Compares both ends and the pen, so whole lists of lines can be checked with one EXPECT_EQ.
    friend bool operator==(const Segment&, const Segment&) = default;
};

// The lines drawn, as (from, to, pen) from the MoveTo/LineTo log.
std::vector<Segment> Segments(const CRecordingDC& dc) {
    std::vector<Segment> result;
    CPoint at;
    for (const DCCall& call : dc.Calls()) {
        if (call.op == DCCall::Op::MoveTo) {
            at = {call.a, call.b};
        } else if (call.op == DCCall::Op::LineTo) {
            result.push_back({at, {call.a, call.b}, call.pen});
            // A line also moves the current position, so one MoveTo followed by four LineTo calls
            // comes out as four joined lines.
            at = {call.a, call.b};
        }
    }
    return result;
}

const CPen kWhite = CPen::Stock(WHITE_PEN);
const CPen kGray1{PS_SOLID, 1, RGB(128, 128, 128)};
// Differs from kGray1 in width alone: the raised frame has a shadow two pixels wide, the sunken
// frame uses one pixel.
const CPen kGray2{PS_SOLID, 2, RGB(128, 128, 128)};

// Sets the style and leaves the other members at their defaults, among them the light gray fill
// that the outline test expects.
FrameStaticLook Look(unsigned style) {
    FrameStaticLook look;
    look.frameStyle = style;
    return look;
}

TEST(FrameStaticPainter, OutlineOnlyWithMathRaisedOrSunkenBits) {
    for (unsigned style : {FS_MATHTEXT, FS_RAISED, FS_SUNKEN, FS_CENTER, FS_INSET, FS_ETCHED,
                           FS_SMALLMATH | FS_INSET | FS_CENTER}) {
        CRecordingDC dc;
        PaintFrameStatic(dc, CRect{0, 0, 60, 20}, Look(style), "");
        const auto rects = dc.CallsOf(DCCall::Op::Rectangle);
        ASSERT_FALSE(rects.empty());
        const bool outlined = (style & (FS_MATHTEXT | FS_RAISED | FS_SUNKEN)) != 0;
        // The first rectangle paints the background over the full area in all these styles. The
        // pen decides the outline: a null pen fills without a border, as for the last combination,
        // which has none of the three bits.
        EXPECT_EQ(rects[0].pen, CPen::Stock(outlined ? BLACK_PEN : NULL_PEN)) << style;
        EXPECT_EQ(rects[0].brush, CBrush::Solid(RGB(192, 192, 192))) << style;
        EXPECT_EQ((CRect{rects[0].a, rects[0].b, rects[0].c, rects[0].d}), (CRect{0, 0, 60, 20}));
    }
}

TEST(FrameStaticPainter, RaisedAndSunkenFrameLines) {
    const CRect r{0, 0, 60, 20};
    CRecordingDC raised;
    PaintFrameStatic(raised, r, Look(FS_RAISED), "");
    // The path starts at the bottom left, one pixel inside the 60 by 20 area, and runs up, right,
    // down and back. Light falls on the left and top, shadow on the right and bottom; the sunken
    // frame below swaps the two.
    const std::vector<Segment> raisedLines = {
        {{1, 19}, {1, 1}, kWhite},
        {{1, 1}, {59, 1}, kWhite},
        {{59, 1}, {59, 19}, kGray2},
        {{59, 19}, {1, 19}, kGray2},
    };
    EXPECT_EQ(Segments(raised), raisedLines);

    CRecordingDC sunken;
    PaintFrameStatic(sunken, r, Look(FS_SUNKEN | FS_LEFT), "");
    const std::vector<Segment> sunkenLines = {
        {{1, 19}, {1, 1}, kGray1},
        {{1, 1}, {59, 1}, kGray1},
        {{59, 1}, {59, 19}, kWhite},
        {{59, 19}, {1, 19}, kWhite},
    };
    EXPECT_EQ(Segments(sunken), sunkenLines);
}

TEST(FrameStaticPainter, InsetFrameDrawsSunkenFrameInShrunkRectangle) {
    CRecordingDC dc;
    PaintFrameStatic(dc, CRect{0, 0, 60, 20}, Look(FS_INSET), "");
    const auto lines = Segments(dc);
    // Four lines for the outer frame, then four for the inner one, so index 4 is the first inner
    // line. It lies one pixel inside the shrunk rectangle: x is 5 + 1 = 6, and y runs from 17 - 1
    // = 16 up to 2 + 1 = 3.
    ASSERT_EQ(lines.size(), 8u);
    // Shrunk by 5, 2, 5, 3: (5, 2) - (55, 17).
    EXPECT_EQ(lines[4], (Segment{{6, 16}, {6, 3}, kGray1}));
    EXPECT_EQ(lines[7], (Segment{{54, 16}, {6, 16}, kWhite}));
}

TEST(FrameStaticPainter, EtchedFrameIsTwoHollowRectangles) {
    CRecordingDC dc;
    PaintFrameStatic(dc, CRect{0, 0, 60, 20}, Look(FS_ETCHED), "");
    const auto rects = dc.CallsOf(DCCall::Op::Rectangle);
    // The background fill comes first, then a white and a black rectangle set one pixel apart.
    // Both are hollow, as a filled second one would paint over the first.
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ((CRect{rects[1].a, rects[1].b, rects[1].c, rects[1].d}), (CRect{0, 0, 59, 19}));
    EXPECT_EQ(rects[1].pen, kWhite);
    EXPECT_EQ(rects[1].brush.kind, CBrush::Kind::Hollow);
    EXPECT_EQ((CRect{rects[2].a, rects[2].b, rects[2].c, rects[2].d}), (CRect{1, 1, 60, 20}));
    EXPECT_EQ(rects[2].pen, CPen::Stock(BLACK_PEN));
    EXPECT_EQ(rects[2].brush.kind, CBrush::Kind::Hollow);
}

// The recording DC's default font is 13 high and 6 wide per character.
struct TextCase {
    unsigned style;
    std::string text;
    // Expected left edge of the text. "ABC" is 18 wide in an area of 100, so x is 11 on the left,
    // 1 + 41 = 42 centred and 1 + 72 = 73 on the right. Twenty characters are 120 wide; half of
    // 100 - 120 would be -10, which is held at 0, so x is 1.
    int x;
};

TEST(FrameStaticPainter, PlainTextOffsets) {
    const CRect r{0, 0, 100, 25};
    const TextCase cases[] = {
        {FS_RAISED, "ABC", 1 + 10},                                     // left, 10-pixel offset
        {FS_RAISED | FS_CENTER, "ABC", 1 + (100 - 18) / 2},             // centred
        {FS_RAISED | FS_RIGHT, "ABC", 1 + (100 - 18 - 10)},             // right with margin
        {FS_RAISED | FS_CENTER | FS_RIGHT, "ABC", 1 + (100 - 18 - 10)}, // right wins over centre
        {FS_RAISED | FS_CENTER, std::string(20, 'W'), 1 + 0},           // too wide: offset 0
        {FS_RAISED | FS_CENTER, "x^2", 1 + (100 - 18) / 2},             // '^' drawn as a character
    };
    for (const TextCase& c : cases) {
        CRecordingDC dc;
        dc.SelectObject(CFont{"MS Sans Serif", 13, 6, FW_NORMAL});
        FrameStaticLook look = Look(c.style);
        // The same font is selected in the DC and set in the look, so the widths above hold
        // whichever of the two is used for measuring.
        look.font = CFont{"MS Sans Serif", 13, 6, FW_NORMAL};
        PaintFrameStatic(dc, r, look, c.text);
        const auto texts = dc.CallsOf(DCCall::Op::ExtTextOut);
        ASSERT_EQ(texts.size(), 1u) << c.style;
        EXPECT_EQ(texts[0].a, c.x) << c.style << " " << c.text;
        EXPECT_EQ(texts[0].b, 1 + (25 - 13) / 2);
        // Clipping keeps a text that is too wide, such as the 120-pixel one, inside the rectangle.
        EXPECT_EQ(texts[0].c, static_cast<int>(ETO_CLIPPED));
        EXPECT_EQ(texts[0].text, c.text);
    }
}

TEST(FrameStaticPainter, TextIsCutAt79Characters) {
    CRecordingDC dc;
    PaintFrameStatic(dc, CRect{0, 0, 100, 25}, Look(FS_RAISED | FS_CENTER), std::string(100, 'a'));
    const auto texts = dc.CallsOf(DCCall::Op::ExtTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text.size(), 79u);
}

TEST(FrameStaticPainter, CustomColoursReachFillAndText) {
    CRecordingDC dc;
    FrameStaticLook look = Look(FS_RAISED | FS_CENTER);
    look.fill = RGB(255, 255, 255);
    look.textColor = RGB(255, 0, 0);
    PaintFrameStatic(dc, CRect{0, 0, 100, 25}, look, "A");
    EXPECT_EQ(dc.CallsOf(DCCall::Op::Rectangle)[0].brush, CBrush::Solid(RGB(255, 255, 255)));
    // Read after painting, so the text colour stays set on the DC, whereas the font is put back,
    // as the math test below shows.
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 0, 0));
}

} // namespace

namespace {

TEST(FrameStaticPainter, MathTextStylesRaiseTheExponent) {
    // Raised math text, as the equation caption of the quadratic tool: '^' is not drawn.
    CRecordingDC dc;
    PaintFrameStatic(dc, CRect{0, 0, 200, 20}, Look(FS_RAISED | FS_MATHTEXT),
                     "Equation: AX^2 + BX + C");
    std::string drawn;
    for (const DCCall& call : dc.Calls()) {
        // Math text may be drawn in several pieces and with either call, so the pieces are joined
        // before looking for the '^' and the 2.
        if (call.op == DCCall::Op::TextOut || call.op == DCCall::Op::ExtTextOut) {
            drawn += call.text;
        }
    }
    EXPECT_EQ(drawn.find('^'), std::string::npos);
    EXPECT_NE(drawn.find('2'), std::string::npos);

    // The plot caption's style: no outline, small Helv font, text inside the inset.
    CRecordingDC strip;
    PaintFrameStatic(strip, CRect{0, 0, 200, 20}, Look(FS_SMALLMATH | FS_INSET | FS_CENTER),
                     "Y = X^2");
    bool helv = false;
    // For a SelectFont call the logged text is the face name. One use of Helv among the selections
    // is enough.
    for (const DCCall& call : strip.CallsOf(DCCall::Op::SelectFont)) {
        helv = helv || call.text == "Helv";
    }
    EXPECT_TRUE(helv);
    EXPECT_EQ(strip.GetCurrentFont().face, "MS Sans Serif"); // restored afterwards
}

} // namespace
