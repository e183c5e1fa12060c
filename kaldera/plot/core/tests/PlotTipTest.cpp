/*
 * Checks which sample the mouse tip picks for a pixel column and the text it shows. PaintPlot runs
 * before the lookups, and again after each zoom change, because they work from the state it was
 * given. The two curves are simple enough to work out the expected values by hand.
 */
#include "PlotTip.h"
#include "PlotDrawing.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

CPlotDescription TwoCurves() {
    CPlotDescription description;
    description.curves = {{[](double x) { return x * x; }, {}, {}, {}},
                          {[](double x) { return 2 * x; }, {}, {}, {}}};
    description.legend = {"F(x)", "F'(x)"};
    return description;
}

TEST(PlotTipTest, SampleUnderTheMouseAtEachZoom) {
    CGraphState state;
    CRecordingDC dc;
    const CRect client{0, 0, 400, 328};
    const CRect area{0, PlotCaptionHeight, 400, 328};
    const CPlotDescription description = TwoCurves();
    PaintPlot(state, description, dc, client);
    // Column 200 is the middle of the 400 pixel width, so column 203 is x = 3 at one unit per
    // pixel.
    EXPECT_EQ(PlotTipText(state, description, area, {203, 100}), "x = 3   F(x) = 9   F'(x) = 6");
    EXPECT_EQ(PlotTipText(state, description, area, {0, 100}),
              "x = -200   F(x) = 40000   F'(x) = -400");
    EXPECT_EQ(PlotTipText(state, description, area, {203, 10}), ""); // over the caption strip
    // The right edge is exclusive: columns run from 0 to 399.
    EXPECT_EQ(PlotTipText(state, description, area, {400, 100}), "");

    state.zoomIn = 1;
    state.zoom = 10;
    PaintPlot(state, description, dc, client);
    // Ten pixels per unit, rounded to the nearest sample: 24 / 10 = 2.4 gives 2, 26 / 10 = 2.6
    // gives 3.
    EXPECT_EQ(SampleAtColumn(state, 200 + 24), 2);
    EXPECT_EQ(SampleAtColumn(state, 200 + 26), 3);
    EXPECT_EQ(SampleAtColumn(state, 200 - 26), -3);

    state.zoomIn = 0;
    state.zoom = 100;
    PaintPlot(state, description, dc, client);
    EXPECT_EQ(SampleAtColumn(state, 201), 100);
    EXPECT_EQ(SampleAtColumn(state, 0), -20000);
}

TEST(PlotTipTest, ShowsOnlyDrawnCurves) {
    CGraphState state;
    CRecordingDC dc;
    CPlotDescription description = TwoCurves();
    description.curves[1].enabled = [] { return false; };
    PaintPlot(state, description, dc, CRect{0, 0, 400, 328});
    EXPECT_EQ(PlotTipText(state, description, CRect{0, 28, 400, 328}, {201, 100}),
              "x = 1   F(x) = 1");
}

} // namespace
