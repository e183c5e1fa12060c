#include "PlotPrinting.h"
#include "PlotDrawing.h"
#include "PlotText.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Op = DCCall::Op;

const DCCall* FindText(const std::vector<DCCall>& calls, const std::string& text) {
    for (const DCCall& c : calls) {
        if (c.op == Op::TextOut && c.text == text) {
            return &c;
        }
    }
    return nullptr;
}

CRect RectOf(const DCCall& c) {
    return {c.a, c.b, c.c, c.d};
}

struct PrintRectCase {
    int width;
    int height;
    int printSize;
    CRect expected;
};

TEST(GetPrintRectTest, SquareCentredBySizeOfSmallerSide) {
    const PrintRectCase cases[] = {
        {2400, 3150, 10, {0, 0, 2380, 2380}},
        {2400, 3150, 3, {833, 833, 1547, 1547}},
        {2400, 3150, 8, {238, 238, 2142, 2142}},
        {3150, 2400, 5, {595, 595, 1785, 1785}}, // landscape: the height is the smaller side
        {4960, 7016, 6, {988, 988, 3952, 3952}}, // A4 at 600 dpi
    };
    for (const PrintRectCase& c : cases) {
        CRecordingDC dc{c.width, c.height};
        EXPECT_EQ(GetPrintRect(dc, c.printSize), c.expected)
            << c.width << " x " << c.height << " at " << c.printSize;
    }
}

TEST(MaskMarginsTest, FourWhiteRectanglesAroundTheGraphOverTheWholePage) {
    CRecordingDC dc{2400, 3150};
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportOrg(500, 500);
    dc.Clear();
    MaskMargins(dc, CRect{833, 833, 1547, 1547});
    const auto rects = dc.CallsOf(Op::Rectangle);
    ASSERT_EQ(rects.size(), 4u);
    // Left of, below, right of and above the graph, each reaching past the printable area
    // (2400 x 3150) by a page, so that a PDF page's margins are covered as well.
    EXPECT_EQ(RectOf(rects[0]), (CRect{-2400, -3150, 832, 6300}));
    EXPECT_EQ(RectOf(rects[1]), (CRect{833, 1548, 1547, 6300}));
    EXPECT_EQ(RectOf(rects[2]), (CRect{1548, -3150, 4800, 6300}));
    EXPECT_EQ(RectOf(rects[3]), (CRect{-2400, -3150, 1547, 832}));
    for (const DCCall& r : rects) {
        EXPECT_EQ(r.pen, CPen::Stock(WHITE_PEN));
        EXPECT_EQ(r.brush, CBrush::Stock(WHITE_BRUSH));
    }
    EXPECT_EQ(dc.LPtoDP(CPoint{1, 1}), (CPoint{1, 1})); // drawn in device units
}

class PrintAxisLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.plotRect = graph;
        state.centreX = 1190;
        state.centreY = 1190;
    }
    CGraphState state;
    CRecordingDC dc{2400, 3150};
    const CRect graph{0, 0, 2380, 2380};
};

TEST_F(PrintAxisLabelsTest, NumbersAtEveryNthGridLine) {
    // "123" measures 18 pixels in the recording font, grid lines 4 pixels apart: n = 4, a
    // number every 4 grid lines (40 function units), ticks 16 pixels apart.
    state.gridSpacing = 4;
    PrintAxisLabels(state, graph, dc);
    const auto texts = dc.TextOutTexts();
    ASSERT_NE(FindText(dc.Calls(), "40"), nullptr);
    ASSERT_NE(FindText(dc.Calls(), "-40"), nullptr);
    EXPECT_EQ(FindText(dc.Calls(), "10"), nullptr);
    const int fh = 10; // 16 / 2 = 8, at least 10
    const int y = 2380 + 5 + fh / 2 + 5;
    EXPECT_EQ(state.printPosition, y + fh + 10);
    const DCCall* first = FindText(dc.Calls(), "40");
    EXPECT_EQ(first->b, y);                  // on the label row below the graph
    EXPECT_EQ(first->a, 1190 + 16 - 10 / 2); // "40" is 10 wide, centred on its tick
    const auto fonts = dc.CallsOf(Op::SelectFont);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts[0].a, fh);

    // x ticks go down from the bottom edge, as far as the left edge on both sides.
    int ticks = 0;
    for (const DCCall& c : dc.CallsOf(Op::LineTo)) {
        ticks += c.b == 2380 + fh / 2 ? 1 : 0;
    }
    EXPECT_EQ(ticks, 2 * ((1190 - 1) / 16));
}

TEST_F(PrintAxisLabelsTest, GridOffOnlySetsThePrintPosition) {
    state.drawGrid = 0;
    state.gridSpacing = 10;
    PrintAxisLabels(state, graph, dc);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(state.printPosition, 2380 + 35);
}

TEST_F(PrintAxisLabelsTest, WideGridOrNoGridPrintsNoNumbersAndEnds) {
    for (int spacing : {0, 19, 500}) { // "123" narrower than the spacing: n = 0
        dc.Clear();
        state.gridSpacing = spacing;
        PrintAxisLabels(state, graph, dc);
        EXPECT_EQ(dc.TextOutTexts(), (std::vector<std::string>{"X", "Y"})) << spacing;
        EXPECT_TRUE(dc.CallsOf(Op::LineTo).empty());
        EXPECT_EQ(state.printPosition, 2380 + 35);
    }
}

TEST(PrintLineTest, PlainAndMathLinesAdvanceThePrintPosition) {
    CRecordingDC dc{2400, 3150};
    CGraphState state;
    state.plotRect = {100, 100, 2000, 2000};
    state.printPosition = 2100;
    PrintLine(state, 20, false, "Chain's Rule", dc);
    const auto plain = dc.CallsOf(Op::TextOut);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].a, 100);
    EXPECT_EQ(plain[0].b, 2100);
    EXPECT_EQ(dc.CallsOf(Op::SelectFont)[0].a, 60); // height 3 x size
    EXPECT_EQ(state.printPosition, 2100 + 60 + 30);

    dc.Clear();
    PrintLine(state, 15, true, "F(X) = X^2", dc);
    const auto chars = dc.CallsOf(Op::TextOut);
    // Markers are not drawn; the exponent is raised by a third of the text height.
    ASSERT_EQ(chars.size(), 9u);
    EXPECT_EQ(chars[0].text, "F");
    EXPECT_EQ(chars[0].a, 100);
    EXPECT_EQ(chars[0].b, 2190 + 5);
    EXPECT_EQ(chars[8].text, "2");
    EXPECT_EQ(chars[8].b, 2190 + 5 - 45 / 3);
    EXPECT_EQ(state.printPosition, 2190 + 2 * 45);
}

TEST(PrintPlotPageTest, GraphAxisNumbersLegendTitleEquationAndLines) {
    CRecordingDC dc{2400, 3150};
    CGraphState state;
    CPlotDescription description;
    description.titleId = 28;
    description.curves = {
        {[](double x) { return x; }, {PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}, {}},
        {[](double) { return 1.0; }, {PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, RGB(128, 0, 0)}, {}}};
    description.legend = {"F(x)", "F'(x)"};
    description.equationText = [] { return std::string("F(X) = X"); };
    description.printedLines = [] { return std::vector<std::string>{"Solution: X1 = 1"}; };
    PrintPlotPage(state, description, dc, 10);

    EXPECT_EQ(state.onScreen, 0);
    EXPECT_EQ(state.plotRect, (CRect{0, 0, 2380, 2380}));
    const auto& calls = dc.Calls();
    // On paper the second curve is dotted and grid lines carry no labels.
    bool dotted = false;
    for (const DCCall& c : calls) {
        dotted = dotted || (c.op == Op::LineTo && c.pen.style == PS_DOT);
    }
    EXPECT_TRUE(dotted);
    // Grid lines 10 pixels apart and "123" 18 wide: a number at every grid line.
    ASSERT_NE(FindText(calls, "-10"), nullptr);
    ASSERT_NE(FindText(calls, "20"), nullptr);
    ASSERT_NE(FindText(calls, "F'(x)"), nullptr);
    const DCCall* title = FindText(calls, "Chain's Rule");
    const DCCall* line = FindText(calls, "Solution: X1 = 1");
    ASSERT_NE(title, nullptr);
    ASSERT_NE(line, nullptr);
    // The legend box below the graph, then the title below it.
    const auto rects = dc.CallsOf(Op::Rectangle);
    const DCCall& legend = rects.back();
    EXPECT_EQ(legend.b, 2380 + 25);
    EXPECT_EQ(title->b, legend.d + 10);
    EXPECT_GT(line->b, title->b);
    EXPECT_EQ(line->a, 0);
    // The equation is drawn character by character, between title and lines.
    const DCCall* equals = FindText(calls, "=");
    ASSERT_NE(equals, nullptr);
    EXPECT_GT(equals->b, title->b);
    EXPECT_LT(equals->b, line->b);
}

// A fixed title at the tool's printed size, then the tool's own equation lines (math) in
// place of the caption's one line.
TEST(PrintPlotPageTest, FixedTitleAtItsSizeAndEquationLinesOfTheirOwn) {
    int gapBelowTitle[2] = {};
    const int sizes[2] = {20, 15};
    for (int k = 0; k < 2; ++k) {
        CRecordingDC dc{2400, 3150};
        CGraphState state;
        CPlotDescription description;
        description.title = "Polynomial Intersection";
        description.printedTitleSize = sizes[k];
        description.equationText = [] { return std::string("F1(X) = X # F2(X) = 2"); };
        description.printedEquationLines = [] {
            return std::vector<std::string>{"F1(X) = X", "F2(X) = 2"};
        };
        PrintPlotPage(state, description, dc, 10);
        const auto& calls = dc.Calls();
        const DCCall* title = FindText(calls, "Polynomial Intersection");
        const DCCall* first = FindText(calls, "1");
        const DCCall* second = FindText(calls, "2");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(FindText(calls, "#"), nullptr);
        EXPECT_EQ(second->b - first->b, 2 * 45); // each line of size 15 takes two heights
        gapBelowTitle[k] = first->b - title->b;
    }
    EXPECT_GT(gapBelowTitle[0], gapBelowTitle[1]); // the larger title takes more room
}

TEST(PrintPlotPageTest, GridOffTitleStarts35PixelsBelowTheGraph) {
    CRecordingDC dc{2400, 3150};
    CGraphState state;
    state.drawGrid = 0;
    CPlotDescription description;
    description.titleId = 25;
    description.curves = {{[](double x) { return x * x; },
                           {PS_SOLID, RGB(0, 0, 128)},
                           {PS_SOLID, RGB(0, 0, 128)},
                           {}}};
    PrintPlotPage(state, description, dc, 3);
    const DCCall* title = FindText(dc.Calls(), "Quadratic Equation");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->a, 833);
    EXPECT_EQ(title->b, 1547 + 35);
    EXPECT_EQ(dc.TextOutTexts().front(), "Quadratic Equation"); // no axis numbers or letters
}

} // namespace

namespace {

TEST(PrintPlotPageTest, ExtraBoldPrintMakesEveryHelvTextHeavy) {
    RunSettings().PrintWeight = 900;
    CRecordingDC dc{2400, 3150};
    CGraphState state;
    CPlotDescription description;
    description.titleId = 29;
    description.curves = {{[](double) { return 0.0; }, {}, {}, {}}};
    description.legend = {"Sine"};
    description.equationText = [] { return std::string("F(x) = 0"); };
    PrintPlotPage(state, description, dc, 8);
    int helvFonts = 0;
    for (const DCCall& c : dc.CallsOf(Op::SelectFont)) {
        if (c.text == "Helv") {
            ++helvFonts;
            EXPECT_EQ(c.c, 900) << "font of height " << c.a;
        }
    }
    // Axes, axis numbers, legend, title and equation.
    EXPECT_GE(helvFonts, 5);
}

} // namespace
