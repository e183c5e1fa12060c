#include "PlotDrawing.h"
#include "PlotText.h"
#include "RunSettingsReset.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const bool kRunSettingsReset = ResetRunSettingsBeforeEachTest();

using Op = DCCall::Op;

struct Line {
    CPoint from;
    CPoint to;
    CPen pen;
};

// The lines drawn, in logical units, with the pen in effect.
std::vector<Line> LinesOf(const std::vector<DCCall>& calls) {
    // Follows the pen position through calls of every colour, so a line's start is right even when
    // the pen was changed in between; filtering by colour comes afterwards.
    std::vector<Line> lines;
    CPoint at;
    for (const DCCall& c : calls) {
        if (c.op == Op::MoveTo) {
            at = {c.a, c.b};
        } else if (c.op == Op::LineTo) {
            lines.push_back({at, {c.a, c.b}, c.pen});
            at = {c.a, c.b};
        }
    }
    return lines;
}

// Matches on colour alone, ignoring pen width and style.
std::vector<Line> LinesInColour(const std::vector<DCCall>& calls, COLORREF colour) {
    std::vector<Line> result;
    for (const Line& l : LinesOf(calls)) {
        if (l.pen.color == colour) {
            result.push_back(l);
        }
    }
    return result;
}

// The grid lines: one-pixel grey fills, as lines from (left, top) to the far end.
std::vector<Line> GridLines(const std::vector<DCCall>& calls) {
    std::vector<Line> result;
    for (const DCCall& c : calls) {
        if (c.op == Op::FillRect && c.brush.color == RGB(192, 192, 192)) {
            // The fill's size tells the direction: 400 by 1 is a horizontal line, 1 by 300 a
            // vertical one. A fill that is one pixel thick in neither direction fails the calling
            // test.
            const bool horizontal = c.d - c.b == 1;
            EXPECT_TRUE(horizontal || c.c - c.a == 1);
            result.push_back({{c.a, c.b}, horizontal ? CPoint{c.c, c.b} : CPoint{c.a, c.d}, {}});
        }
    }
    return result;
}

// The MoveTo and LineTo calls made while the given pen colour was selected.
std::vector<DCCall> PenCalls(const std::vector<DCCall>& calls, COLORREF colour) {
    // Keeps MoveTo as well, unlike LinesInColour, so a test can see where the pen was lifted.
    std::vector<DCCall> result;
    for (const DCCall& c : calls) {
        if ((c.op == Op::MoveTo || c.op == Op::LineTo) && c.pen.color == colour) {
            result.push_back(c);
        }
    }
    return result;
}

constexpr COLORREF Navy = RGB(0, 0, 128);
constexpr COLORREF Maroon = RGB(128, 0, 0);
constexpr COLORREF Teal = RGB(0, 128, 128);

CPlotDescription OneCurve(CurveEvaluator f) {
    // No legend and no enabled condition: the curve is drawn in each paint, and the only texts are
    // grid numbers and axis letters.
    CPlotDescription description;
    description.titleId = 25;
    description.curves.push_back({std::move(f), {PS_SOLID, Navy}, {PS_SOLID, Navy}, {}});
    return description;
}

class PlotDrawingTest : public ::testing::Test {
protected:
    // A plot window whose area below the caption strip is 400 x 300 pixels.
    void Paint(const CPlotDescription& description, int width = 400,
               int height = 300 + PlotCaptionHeight) {
        // Drops the calls of an earlier paint, so counts and indices refer to this one alone.
        dc.Clear();
        PaintPlot(state, description, dc, CRect{0, 0, width, height});
    }

    // Device point of a function-unit point under the mapping the curves are drawn with.
    CPoint CurveMapping(CPoint logical, int width = 400, int height = 300 + PlotCaptionHeight) {
        // PaintPlot resets dc's mapping and leaves plotRect in function units, so the mapping is
        // built again on a probe, from a copy of the state with plotRect back in device units.
        CGraphState copy = state;
        copy.plotRect = CRect{0, PlotCaptionHeight, width, height};
        CRecordingDC probe;
        DrawAxesAndGrid(copy, probe);
        return probe.LPtoDP(logical);
    }

    CGraphState state;
    CRecordingDC dc{1000, 1000};
};

TEST_F(PlotDrawingTest, DefaultSettingsGridEveryTenPixelsWithLabels) {
    Paint(OneCurve([](double) { return 0.0; }));
    EXPECT_EQ(state.gridSpacing, 10);
    EXPECT_EQ(state.centreX, 200);
    EXPECT_EQ(state.centreY, PlotCaptionHeight + 150);

    // White area with a black border over the plot area.
    const auto rects = dc.CallsOf(Op::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ((CRect{rects[0].a, rects[0].b, rects[0].c, rects[0].d}),
              (CRect{0, PlotCaptionHeight, 400, PlotCaptionHeight + 300}));
    EXPECT_EQ(rects[0].brush, CBrush::Stock(WHITE_BRUSH));

    // Half the height is 150, so lines at 10 to 140 on either side make 28; one at 150 would fall
    // on the border. Half the width is 200, which gives 19 on either side, 38 in all.
    std::vector<int> horizontal;
    std::vector<int> vertical;
    for (const Line& l : GridLines(dc.Calls())) {
        if (l.from.y == l.to.y) {
            EXPECT_EQ(l.from.x, 0);
            EXPECT_EQ(l.to.x, 400);
            horizontal.push_back(l.from.y);
        } else {
            EXPECT_EQ(l.from.y, PlotCaptionHeight);
            EXPECT_EQ(l.to.y, PlotCaptionHeight + 300);
            vertical.push_back(l.from.x);
        }
    }
    // Every 10 pixels, symmetric about the origin, never on the axes themselves.
    ASSERT_EQ(horizontal.size(), 28u);
    EXPECT_EQ(horizontal[0], state.centreY - 10);
    EXPECT_EQ(horizontal[1], state.centreY + 10);
    for (int y : horizontal) {
        EXPECT_EQ((y - state.centreY) % 10, 0);
        EXPECT_NE(y, state.centreY);
    }
    ASSERT_EQ(vertical.size(), 38u);
    for (int x : vertical) {
        EXPECT_EQ((x - 200) % 10, 0);
        EXPECT_GT(x, 0);
        EXPECT_LT(x, 400);
    }

    const auto texts = dc.TextOutTexts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "10");
    EXPECT_EQ(texts[1], "-10");
    EXPECT_EQ(texts[2], "20");
    EXPECT_EQ(texts[3], "-20");
    // Only horizontal grid lines are numbered, above and below the axis in turn, so 14 pairs fill
    // entries 0 to 27 and the axis letters follow.
    EXPECT_EQ(texts[26], "140");
    EXPECT_EQ(texts[27], "-140");
    // Labels at the left border, centred on their line; then the axis letters.
    const auto outs = dc.CallsOf(Op::TextOut);
    EXPECT_EQ(outs[0].a, 2);
    EXPECT_EQ(outs[0].b, state.centreY - 10 - 15 / 2);
    EXPECT_EQ(texts[28], "X");
    EXPECT_EQ(texts[29], "Y");
    EXPECT_EQ(outs[28].a, 5);
    EXPECT_EQ(outs[28].b, state.centreY);
    EXPECT_EQ(outs[29].a, 205);
    EXPECT_EQ(outs[29].b, PlotCaptionHeight + 300 - 15);

    // Axes: black, two pixels, across the whole area.
    const auto axes = LinesInColour(dc.Calls(), RGB(0, 0, 0));
    ASSERT_GE(axes.size(), 2u);
    EXPECT_EQ(axes[0].pen.width, 2);
    EXPECT_EQ(axes[0].from, (CPoint{0, state.centreY}));
    EXPECT_EQ(axes[0].to, (CPoint{400, state.centreY}));
    EXPECT_EQ(axes[1].from, (CPoint{200, PlotCaptionHeight}));
    EXPECT_EQ(axes[1].to, (CPoint{200, PlotCaptionHeight + 300}));
}

TEST_F(PlotDrawingTest, DefaultSettingsSampleEveryIntegerFromMinus200To199) {
    std::vector<double> sampled;
    Paint(OneCurve([&](double x) {
        sampled.push_back(x);
        return x / 2;
    }));
    EXPECT_EQ(state.xFrom, -200);
    EXPECT_EQ(state.xTo, 200);
    EXPECT_EQ(state.plotRect, (CRect{-200, -150, 200, 150}));
    ASSERT_EQ(sampled.size(), 401u); // the first sample twice: as a point and as a line
    EXPECT_EQ(sampled[0], -200.0);
    EXPECT_EQ(sampled[1], -200.0);
    EXPECT_EQ(sampled.back(), 199.0);

    const auto curve = PenCalls(dc.Calls(), Navy);
    ASSERT_EQ(curve.size(), 401u);
    EXPECT_EQ(curve[0].op, Op::MoveTo);
    EXPECT_EQ(curve[0].a, -200);
    EXPECT_EQ(curve[0].b, 100); // y is negated: logical y grows downwards
    // After the MoveTo, call i belongs to sample -200 + i - 1: call 1 repeats the first point and
    // call 400 reaches 199.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].op, Op::LineTo);
        EXPECT_EQ(curve[i].a, -200 + static_cast<int>(i) - 1);
    }
    EXPECT_EQ(curve[0].pen.width, 1);
    // One unit is one pixel, the origin in the middle of the area below the caption.
    EXPECT_EQ(CurveMapping({0, 0}), (CPoint{200, PlotCaptionHeight + 150}));
    EXPECT_EQ(CurveMapping({-200, -150}), (CPoint{0, PlotCaptionHeight}));
}

TEST_F(PlotDrawingTest, ZoomInTenWithGridStepOne) {
    state.zoomIn = 1;
    state.zoom = 10;
    state.gridStep = 1;
    std::vector<double> sampled;
    Paint(OneCurve([&](double x) {
        sampled.push_back(x);
        return 0.0;
    }));
    EXPECT_EQ(state.gridSpacing, 10);
    const auto texts = dc.TextOutTexts();
    ASSERT_GE(texts.size(), 6u);
    EXPECT_EQ(texts[0], "1");
    EXPECT_EQ(texts[1], "-1");
    EXPECT_EQ(texts[2], "2");
    EXPECT_EQ(texts[4], "3");
    // 40 samples, one every 10 pixels.
    EXPECT_EQ(state.xFrom, -20);
    // 400 pixels at 10 per unit span 40 units, sampled from -20 to 19; the evaluator runs 41 times
    // because the first sample is evaluated twice.
    EXPECT_EQ(state.xTo, 20);
    EXPECT_EQ(sampled.size(), 41u);
    EXPECT_EQ(CurveMapping({1, 0}).x - CurveMapping({0, 0}).x, 10);
    // The curve pen stays one device pixel wide at any zoom.
    EXPECT_EQ(PenCalls(dc.Calls(), Navy).front().pen.width, 1);
}

TEST_F(PlotDrawingTest, ZoomOutTwoHasNoLabels) {
    state.zoom = 2;
    Paint(OneCurve([](double) { return 0.0; }));
    // 10 units at 2 per pixel leave 5 pixels between grid lines, too close for numbers. Half the
    // height holds 29 lines before the border (5 to 145) and half the width 39 (5 to 195), each
    // mirrored on the other side.
    EXPECT_EQ(state.gridSpacing, 5);
    EXPECT_EQ(dc.TextOutTexts(), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(GridLines(dc.Calls()).size(), 2u * 29u + 2u * 39u);
    EXPECT_EQ(state.xFrom, -400);
    EXPECT_EQ(state.xTo, 400);
}

TEST_F(PlotDrawingTest, GridSpacingZeroDrawsNoGridAndEnds) {
    state.zoom = 20; // zoom out by more than the grid step of 10
    // 10 / 20 is 0 in integer division; a loop stepping by that spacing would never finish, so
    // returning from this paint is part of the check.
    Paint(OneCurve([](double) { return 0.0; }));
    EXPECT_EQ(state.gridSpacing, 0);
    EXPECT_TRUE(GridLines(dc.Calls()).empty());
    EXPECT_EQ(dc.TextOutTexts(), (std::vector<std::string>{"X", "Y"}));
}

TEST_F(PlotDrawingTest, GridOffDrawsOnlyAxes) {
    state.drawGrid = 0;
    Paint(OneCurve([](double) { return 0.0; }));
    // The grid numbers go with the grid, while the axis letters stay.
    EXPECT_TRUE(GridLines(dc.Calls()).empty());
    EXPECT_EQ(dc.TextOutTexts(), (std::vector<std::string>{"X", "Y"}));
}

TEST_F(PlotDrawingTest, JumpIsDrawnOnlyWhereOneEndLiesInTheArea) {
    // Inside, up beyond the top, down beyond the bottom, inside again.
    Paint(OneCurve([](double x) {
        // 1e5 is clamped to 20000 and drawn at -20000, as y is negated; the ordinary value 10 lies
        // well inside the half height of 150.
        if (x == 0) {
            return 1e5;
        }
        if (x == 1) {
            return -1e5;
        }
        return 10.0;
    }));
    std::vector<Line> lines;
    CPoint at;
    for (const DCCall& c : PenCalls(dc.Calls(), Navy)) {
        if (c.op == Op::LineTo) {
            lines.push_back({at, {c.a, c.b}, c.pen});
        }
        at = {c.a, c.b};
    }
    // Both ends must match exactly and in drawing direction.
    auto drawn = [&](CPoint from, CPoint to) {
        for (const Line& l : lines) {
            if (l.from == from && l.to == to) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(drawn({-1, -10}, {0, -20000}));   // from inside up to the clamp
    EXPECT_FALSE(drawn({0, -20000}, {1, 20000})); // both ends outside: pen lifted
    EXPECT_TRUE(drawn({1, 20000}, {2, -10}));     // back inside
}

TEST_F(PlotDrawingTest, TangentSegmentsAlwaysHaveAnEndInTheArea) {
    state.zoomIn = 1;
    state.zoom = 10;
    // The factor 100 puts values near a pole far outside the area's half height of 15: about 413
    // at x = 4 and -1040 at x = 5, with the pole at about 4.71 between them.
    Paint(OneCurve([](double x) { return 100 * std::tan(x / 3); }));
    const CRect area{-20, -15, 20, 15};
    int jumps = 0;
    CPoint at;
    for (const DCCall& c : PenCalls(dc.Calls(), Navy)) {
        const CPoint to{c.a, c.b};
        // A LineTo needs an end in the area. A MoveTo between two outside points of opposite sign
        // is a pole crossed with the pen up.
        if (c.op == Op::LineTo) {
            EXPECT_TRUE(area.PtInRect(at) || area.PtInRect(to));
        } else if (!area.PtInRect(to) && !area.PtInRect(at) && at.y * to.y < 0) {
            ++jumps;
        }
        at = to;
    }
    // Without at least one such jump the loop would have proved nothing about poles.
    EXPECT_GT(jumps, 0);
}

TEST_F(PlotDrawingTest, OverflowedValueLiftsThePenAtZero) {
    Paint(OneCurve([](double x) { return CValue{x == 5 ? 0.0 : 7.0, x == 5}; }));
    const auto curve = PenCalls(dc.Calls(), Navy);
    // Samples -200 ... 199 follow the first MoveTo; sample 5 is call 206.
    ASSERT_EQ(curve.size(), 401u);
    EXPECT_EQ(curve[206].op, Op::MoveTo);
    EXPECT_EQ(curve[206].a, 5);
    EXPECT_EQ(curve[206].b, 0);
    EXPECT_EQ(curve[207].op, Op::LineTo);
}

// Markers at -3, 2.5 (no sample there) and 5 (reached with the pen lifted): only -3 gets
// its vertical line, in the pen of style entry 1, and the curve goes on from the sample.
TEST_F(PlotDrawingTest, LimitMarkersDropFromSamplesReachedWithThePenDown) {
    CPlotDescription description = OneCurve([](double x) { return CValue{7.0, x == 5}; });
    description.curves.push_back({{}, {PS_SOLID, Maroon}, {PS_SOLID, Maroon}, {}});
    description.curves.front().markers = [] { return std::vector<double>{-3, 2.5, 5}; };
    Paint(description);
    const std::vector<Line> markers = LinesInColour(dc.Calls(), Maroon);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].from, (CPoint{-3, -7}));
    EXPECT_EQ(markers[0].to, (CPoint{-3, 0}));
    const std::vector<Line> curve = LinesInColour(dc.Calls(), Navy);
    const auto after =
        std::find_if(curve.begin(), curve.end(), [](const Line& l) { return l.to.x == -2; });
    ASSERT_NE(after, curve.end());
    EXPECT_EQ(after->from, (CPoint{-3, -7}));
}

TEST_F(PlotDrawingTest, ResizeKeepsOriginInTheMiddleBelowTheCaption) {
    Paint(OneCurve([](double) { return 0.0; }), 400, 328);
    EXPECT_EQ(CurveMapping({0, 0}), (CPoint{200, 178}));
    Paint(OneCurve([](double) { return 0.0; }), 641, 501);
    // Halves are rounded down: 641 / 2 is 320 and (501 - 28) / 2 is 236, so the origin lies at y =
    // 28 + 236 = 264 and the function range stays symmetric, -320 to 320.
    EXPECT_EQ(state.centreX, 320);
    EXPECT_EQ(state.centreY, PlotCaptionHeight + (501 - PlotCaptionHeight) / 2);
    EXPECT_EQ(state.xFrom, -320);
    EXPECT_EQ(state.plotRect, (CRect{-320, -236, 320, 236}));
    EXPECT_EQ(CurveMapping({0, 0}, 641, 501), (CPoint{320, 264}));
}

TEST_F(PlotDrawingTest, DisabledCurvesAreSkippedButTheLegendListsAll) {
    CPlotDescription description;
    // Captured by reference below, so switching it later changes the next paint without rebuilding
    // the description.
    bool tanOn = false;
    description.curves = {
        {[](double) { return 1.0; }, {PS_SOLID, Navy}, {PS_SOLID, Navy}, {}},
        {[](double) { return 2.0; }, {PS_SOLID, Maroon}, {PS_DOT, Navy}, {}},
        {[](double) { return 3.0; }, {PS_SOLID, Teal}, {PS_DASH, Navy}, [&] { return tanOn; }},
    };
    description.legend = {"Sine", "Cos", "Tan"};
    Paint(description);
    EXPECT_EQ(PenCalls(dc.Calls(), Teal).size(), 2u); // only the legend's sample line
    // 401 calls for the curve plus 2 for its legend sample.
    EXPECT_GT(PenCalls(dc.Calls(), Maroon).size(), 400u);
    const auto texts = dc.TextOutTexts();
    EXPECT_EQ(std::vector<std::string>(texts.end() - 3, texts.end()),
              (std::vector<std::string>{"Sine", "Cos", "Tan"}));
    tanOn = true;
    Paint(description);
    EXPECT_GT(PenCalls(dc.Calls(), Teal).size(), 400u);
}

TEST_F(PlotDrawingTest, LegendBoxGeometryOnScreen) {
    // The recording font is 13 pixels high, 6 wide: "Cos" measures 18 x 13.
    CPlotDescription description;
    description.curves = {{[](double) { return 0.0; }, {PS_SOLID, Navy}, {}, {}},
                          {[](double) { return 0.0; }, {PS_SOLID, Maroon}, {}, {}}};
    FillCurveStyles(description, false);
    DrawLegend(state, true, {"Sine", "Cos", "Tan"}, CurvePens(description, false),
               CRect{0, 0, 400, 328}, dc);
    const auto rects = dc.CallsOf(Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    const int bh = 15 * 3;
    const int bw = 18 + 25;
    EXPECT_EQ((CRect{rects[0].a, rects[0].b, rects[0].c, rects[0].d}),
              (CRect{10, 328 - bh - 20, bw + 10, 318}));
    EXPECT_EQ(rects[0].brush, CBrush::Stock(LTGRAY_BRUSH));
    const CRect box{10, 328 - bh - 20, bw + 10, 318};

    const auto lines = LinesOf(dc.Calls());
    ASSERT_EQ(lines.size(), 7u);
    // Raised edge: white top-left, black bottom-right.
    EXPECT_EQ(lines[0].from, (CPoint{box.left + 1, box.bottom - 1}));
    EXPECT_EQ(lines[0].to, (CPoint{box.left + 1, box.top + 1}));
    EXPECT_EQ(lines[1].to, (CPoint{box.right - 1, box.top + 1}));
    EXPECT_EQ(lines[0].pen, CPen::Stock(WHITE_PEN));
    EXPECT_EQ(lines[2].to, (CPoint{box.right - 1, box.bottom - 1}));
    EXPECT_EQ(lines[3].to, (CPoint{box.right - 1, box.top + 1}));
    EXPECT_EQ(lines[2].pen, CPen::Stock(BLACK_PEN));
    // One diagonal sample line and one label per entry, 15 pixels apart.
    for (int k = 0; k < 3; ++k) {
        const Line& sample = lines[4 + static_cast<std::size_t>(k)];
        const CPoint at{box.left + 5, box.top + 5 + 15 * k};
        EXPECT_EQ(sample.from, at);
        EXPECT_EQ(sample.to, (CPoint{at.x + 10, at.y + 10}));
        EXPECT_EQ(sample.pen.color,
                  RunSettings().CurveStyleTable[static_cast<std::size_t>(k)].color);
    }
    const auto outs = dc.CallsOf(Op::TextOut);
    ASSERT_EQ(outs.size(), 3u);
    EXPECT_EQ(outs[1].text, "Cos");
    EXPECT_EQ(outs[1].a, box.left + 20);
    EXPECT_EQ(outs[1].b, box.top + 20);
}

// Curves, limit markers and legend lines are drawn in the pens the drawing is handed, whatever
// the curve style table holds (another plot may have filled it last).
TEST_F(PlotDrawingTest, DrawingUsesThePensItIsHanded) {
    RunSettings().CurveStyleTable.fill(CCurveStyle{PS_DASH, Teal});
    CPlotDescription description = OneCurve([](double) { return 7.0; });
    description.curves.push_back({[](double) { return -7.0; }, {}, {}, {}});
    description.curves.front().markers = [] { return std::vector<double>{-3}; };
    const CCurvePens pens{CCurveStyle{PS_SOLID, Navy}, CCurveStyle{PS_DOT, Maroon}};
    state.plotRect = CRect{0, PlotCaptionHeight, 400, 300 + PlotCaptionHeight};
    DrawPlot(state, description, pens, dc);
    DrawLegend(state, true, {"F(x)", "G(x)"}, pens, CRect{0, 0, 400, 328}, dc);

    EXPECT_TRUE(PenCalls(dc.Calls(), Teal).empty());
    const std::vector<Line> navy = LinesInColour(dc.Calls(), Navy);
    const std::vector<Line> maroon = LinesInColour(dc.Calls(), Maroon);
    ASSERT_GT(navy.size(), 400u);
    ASSERT_GT(maroon.size(), 400u);
    // The marker line from the first curve's sample at -3, in pen 1.
    EXPECT_NE(std::find_if(maroon.begin(), maroon.end(),
                           [](const Line& l) {
                               return l.from == CPoint{-3, -7} && l.to == CPoint{-3, 0};
                           }),
              maroon.end());
    for (const Line& l : maroon) {
        EXPECT_EQ(l.pen.style, PS_DOT);
    }
    // The legend's sample lines come last, one in each pen.
    EXPECT_EQ(navy.back().to.x - navy.back().from.x, 10);
    EXPECT_EQ(maroon.back().to.x - maroon.back().from.x, 10);
}

TEST_F(PlotDrawingTest, LegendWithOneLabelMeasuresThatLabel) {
    DrawLegend(state, true, {"F(x)"}, CCurvePens{}, CRect{0, 0, 400, 328}, dc);
    const auto rects = dc.CallsOf(Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].c - rects[0].a, 4 * 6 + 25);
}

TEST_F(PlotDrawingTest, EquationTextIsRebuiltBeforeAndAfterDrawing) {
    int rebuilt = 0;
    CPlotDescription description = OneCurve([](double) { return 0.0; });
    description.equationText = [&] {
        ++rebuilt;
        return std::string("F(X) = 0");
    };
    Paint(description);
    EXPECT_EQ(rebuilt, 2);
    // The mapping is back to device units when painting ends.
    EXPECT_EQ(dc.LPtoDP(CPoint{7, 9}), (CPoint{7, 9}));
}

} // namespace
