// Fine Plot: curves sampled at every device column when zoomed in, and tick labels spaced so
// that none overlaps another, an axis letter or the legend.
#include "PlotDrawing.h"
#include "PlotPrinting.h"
#include "PlotText.h"
#include "PlotTip.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Op = DCCall::Op;

constexpr COLORREF Navy = RGB(0, 0, 128);
constexpr COLORREF Maroon = RGB(128, 0, 0);

struct DevicePoint {
    Op op;
    CPoint at;
};

// The MoveTo and LineTo calls made with a pen of colour, in device pixels: the mapping calls
// recorded before each are replayed, so the points are where they land whatever mapping the
// drawing chose.
std::vector<DevicePoint> DevicePointsOf(const std::vector<DCCall>& calls, COLORREF colour) {
    bool anisotropic = false;
    CSize window{1, 1};
    CSize viewport{1, 1};
    CPoint origin{0, 0};
    const auto map = [&](int v, int w, int vp, int o) {
        return anisotropic ? static_cast<int>(std::lround(double(v) * vp / w)) + o : v + o;
    };
    std::vector<DevicePoint> points;
    for (const DCCall& c : calls) {
        switch (c.op) {
        case Op::SetMapMode:
            anisotropic = c.a == MM_ANISOTROPIC;
            break;
        case Op::SetWindowExt:
            window = {c.a, c.b};
            break;
        case Op::SetViewportExt:
            viewport = {c.a, c.b};
            break;
        case Op::SetViewportOrg:
            origin = {c.a, c.b};
            break;
        case Op::MoveTo:
        case Op::LineTo:
            if (c.pen.color == colour) {
                points.push_back({c.op,
                                  {map(c.a, window.cx, viewport.cx, origin.x),
                                   map(c.b, window.cy, viewport.cy, origin.y)}});
            }
            break;
        default:
            break;
        }
    }
    return points;
}

struct Label {
    std::string text;
    CRect rect;
};

// The tick labels drawn, with their rectangles: the texts in the label colour (the
// recording font makes every character as wide as the font's width, 12, and the cell as
// high as its height, 15).
std::vector<Label> LabelsOf(const std::vector<DCCall>& calls) {
    std::vector<Label> labels;
    COLORREF colour = 0;
    for (const DCCall& c : calls) {
        if (c.op == Op::SetTextColor) {
            colour = static_cast<COLORREF>(c.a);
        } else if (c.op == Op::TextOut && colour == RGB(128, 0, 0)) {
            const int width = static_cast<int>(c.text.size()) * 12;
            labels.push_back({c.text, CRect{c.a, c.b, c.a + width, c.b + 15}});
        }
    }
    return labels;
}

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<std::string> Texts(const std::vector<Label>& labels) {
    std::vector<std::string> texts;
    for (const Label& l : labels) {
        texts.push_back(l.text);
    }
    return texts;
}

CPlotDescription OneCurve(CurveEvaluator f) {
    CPlotDescription description;
    description.curves.push_back({std::move(f), {PS_SOLID, Navy}, {PS_SOLID, Navy}, {}});
    return description;
}

class FinePlotTest : public ::testing::Test {
protected:
    FinePlotTest() { state.finePlot = 1; }
    // A plot window whose area below the caption strip is 400 x 300 pixels.
    void Paint(const CPlotDescription& description) {
        dc.Clear();
        PaintPlot(state, description, dc, CRect{0, 0, 400, 300 + PlotCaptionHeight});
    }
    void Zoom(int zoomIn, int zoom, int gridStep = 10) {
        state.zoomIn = zoomIn;
        state.zoom = zoom;
        state.gridStep = gridStep;
    }

    CGraphState state;
    CRecordingDC dc{1000, 1000};
};

// 2 sin x at Zoom in 20: a sample at every device column, each within a pixel of the curve,
// the half unit included (where one sample per unit draws a straight line).
TEST_F(FinePlotTest, ZoomedInTheCurveHasASampleAtEveryColumnOnTheTrueCurve) {
    Zoom(1, 20);
    Paint(OneCurve([](double x) { return 2 * std::sin(x); }));
    const std::vector<DevicePoint> points = DevicePointsOf(dc.Calls(), Navy);
    ASSERT_FALSE(points.empty());
    std::map<int, int> rowAt;
    for (const DevicePoint& p : points) {
        rowAt[p.at.x] = p.at.y;
    }
    // x from -10 up to 10 (exclusive) in units: device columns 0 to 399.
    EXPECT_EQ(rowAt.begin()->first, 0);
    EXPECT_EQ(rowAt.rbegin()->first, 399);
    EXPECT_EQ(rowAt.size(), 400u);
    for (const auto& [column, row] : rowAt) {
        const double x = (column - state.centreX) / 20.0;
        EXPECT_LE(std::abs(row - (state.centreY - 20 * 2 * std::sin(x))), 1.0)
            << "column " << column;
    }
    const double half = 20 * 2 * std::sin(0.5); // 19.2 pixels above the axis
    EXPECT_LE(std::abs(rowAt.at(state.centreX + 10) - (state.centreY - half)), 1.0);
    // Back to function units when the curves are drawn.
    EXPECT_EQ(dc.LPtoDP(CPoint{0, 0}), (CPoint{0, 0}));

    // Without Fine Plot the samples are 20 pixels apart, the half unit on the straight line.
    state.finePlot = 0;
    Paint(OneCurve([](double x) { return 2 * std::sin(x); }));
    std::map<int, int> coarse;
    for (const DevicePoint& p : DevicePointsOf(dc.Calls(), Navy)) {
        coarse[p.at.x] = p.at.y;
    }
    EXPECT_EQ(coarse.size(), 20u);
    EXPECT_EQ(coarse.count(state.centreX + 10), 0u);
}

// At Zoom out and scale 1 one sample per function unit is already finer than a column.
TEST_F(FinePlotTest, ZoomedOutAndAtScaleOneTheSamplesStay) {
    for (const auto& [zoomIn, zoom] : {std::pair{0, 1}, {1, 1}, {0, 3}}) {
        Zoom(zoomIn, zoom);
        std::vector<double> fine;
        state.finePlot = 1;
        Paint(OneCurve([&](double x) {
            fine.push_back(x);
            return x;
        }));
        const auto finePoints = DevicePointsOf(dc.Calls(), Navy);
        std::vector<double> plain;
        state.finePlot = 0;
        Paint(OneCurve([&](double x) {
            plain.push_back(x);
            return x;
        }));
        EXPECT_EQ(fine, plain) << zoomIn << " " << zoom;
        EXPECT_EQ(finePoints.size(), DevicePointsOf(dc.Calls(), Navy).size());
    }
}

// Overflow, pen lifting, the tangent's jump and the limit markers keep their rules at every
// sample.
TEST_F(FinePlotTest, PenRulesHoldAtEverySample) {
    Zoom(1, 10);
    // Overflowed between 0.25 and 0.35: those samples lift the pen, drawn on the axis.
    Paint(OneCurve([](double x) {
        return x > 0.25 && x < 0.35 ? CValue{0.0, true} : CValue{5.0};
    }));
    const auto points = DevicePointsOf(dc.Calls(), Navy);
    const auto at = [&](int column) {
        for (std::size_t i = points.size(); i-- > 0;) {
            if (points[i].at.x == column) {
                return points[i];
            }
        }
        return DevicePoint{Op::SetBkMode, {}};
    };
    EXPECT_EQ(at(state.centreX + 3).op, Op::MoveTo);
    EXPECT_EQ(at(state.centreX + 3).at.y, state.centreY);
    EXPECT_EQ(at(state.centreX + 2).op, Op::LineTo);
    EXPECT_EQ(at(state.centreX + 2).at.y, state.centreY - 50);
    EXPECT_EQ(at(state.centreX + 4).op, Op::LineTo); // from the lifted sample on, drawn again

    // The tangent: every segment drawn has an end inside the area, and the jumps are left out.
    Paint(OneCurve([](double x) { return 100 * std::tan(x / 3); }));
    const CRect area{0, PlotCaptionHeight, 400, 300 + PlotCaptionHeight};
    int jumps = 0;
    CPoint previous;
    for (const DevicePoint& p : DevicePointsOf(dc.Calls(), Navy)) {
        if (p.op == Op::LineTo) {
            EXPECT_TRUE(area.PtInRect(previous) || area.PtInRect(p.at)) << p.at.x;
        } else if (!area.PtInRect(previous) && !area.PtInRect(p.at)) {
            ++jumps;
        }
        previous = p.at;
    }
    EXPECT_GT(jumps, 0);

    // Whole-number limits get their marker at their own column, down to the axis.
    CPlotDescription description = OneCurve([](double) { return 7.0; });
    description.curves.push_back({{}, {PS_SOLID, Maroon}, {PS_SOLID, Maroon}, {}});
    description.curves.front().markers = [] { return std::vector<double>{-3, 2}; };
    Paint(description);
    const auto markers = DevicePointsOf(dc.Calls(), Maroon);
    std::vector<CPoint> ends;
    for (const DevicePoint& p : markers) {
        if (p.op == Op::LineTo && p.at.y == state.centreY) {
            ends.push_back(p.at);
        }
    }
    EXPECT_EQ(ends, (std::vector<CPoint>{{state.centreX - 30, state.centreY},
                                         {state.centreX + 20, state.centreY}}));
}

// The hover read-out shows the sample under the mouse, x to two decimals.
TEST_F(FinePlotTest, ReadOutShowsTheSampleOfTheColumn) {
    Zoom(1, 20);
    const CPlotDescription description = OneCurve([](double x) { return 2 * x; });
    Paint(description);
    const CRect area{0, PlotCaptionHeight, 400, 300 + PlotCaptionHeight};
    EXPECT_EQ(PlotTipText(state, description, area, {state.centreX + 10, 100}),
              "x = 0.50   F(x) = 1");
    EXPECT_EQ(PlotTipText(state, description, area, {state.centreX - 3, 100}),
              "x = -0.15   F(x) = -0.30");
    const CReadoutColumns columns = ReadoutColumns(state);
    EXPECT_EQ(columns.first, 0);
    EXPECT_EQ(columns.last, 399);
    EXPECT_EQ(columns.step, 1);
}

// Every label is checked against every other one, the axis letters and the legend.
void ExpectNoOverlap(const std::vector<Label>& labels, const std::vector<CRect>& keepClear) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_FALSE(Overlap(labels[i].rect, labels[j].rect))
                << labels[i].text << " and " << labels[j].text;
        }
        for (const CRect& r : keepClear) {
            EXPECT_FALSE(Overlap(labels[i].rect, r)) << labels[i].text;
        }
    }
}

std::vector<CRect> AxisLetters(const CRecordingDC& dc) {
    std::vector<CRect> letters;
    for (const DCCall& c : dc.CallsOf(Op::TextOut)) {
        if (c.text == "X" || c.text == "Y") {
            letters.push_back(CRect{c.a, c.b, c.a + 12, c.b + 15});
        }
    }
    return letters;
}

// At the defaults the grid lines are 10 pixels apart and a label 15 high: a y label on every
// second line, 20, 40, 60 ...; -20 would overlap the axis letter X and is left out. The x
// labels, "-190" being 48 pixels wide, go on every fifth vertical line.
TEST_F(FinePlotTest, LabelsAtTheDefaultsAreSpacedOnBothAxes) {
    Paint(OneCurve([](double) { return 0.0; }));
    const std::vector<Label> labels = LabelsOf(dc.Calls());
    std::vector<std::string> up, down, right, left;
    for (const Label& l : labels) {
        const bool y = l.rect.left == 2;
        const bool negative = l.text[0] == '-';
        (y ? (negative ? down : up) : (negative ? left : right)).push_back(l.text);
        if (y) {
            const int line = std::stoi(l.text) / 10 * -10 + state.centreY; // its grid line
            EXPECT_EQ(l.rect.top, line - 7) << l.text;
        } else {
            EXPECT_EQ(l.rect.top, state.centreY + 3) << l.text;
            const int line = state.centreX + std::stoi(l.text);
            EXPECT_EQ((l.rect.left + l.rect.right) / 2, line) << l.text;
        }
    }
    EXPECT_EQ(up, (std::vector<std::string>{"20", "40", "60", "80", "100", "120", "140"}));
    EXPECT_EQ(down, (std::vector<std::string>{"-40", "-60", "-80", "-100", "-120", "-140"}));
    EXPECT_EQ(right, (std::vector<std::string>{"50", "100", "150"}));
    EXPECT_EQ(left, (std::vector<std::string>{"-50", "-100", "-150"}));
    ExpectNoOverlap(labels, AxisLetters(dc));
}

// Zoom in 10 with grid step 1: lines 10 pixels apart, labelled 2, 4, 6 ... up the y axis and
// on every fourth line of the x axis ("-19" is 36 pixels wide).
TEST_F(FinePlotTest, LabelsAtZoomInTenWithGridStepOneAreSpaced) {
    Zoom(1, 10, 1);
    Paint(OneCurve([](double) { return 0.0; }));
    const std::vector<Label> labels = LabelsOf(dc.Calls());
    std::vector<std::string> texts = Texts(labels);
    EXPECT_EQ(texts, (std::vector<std::string>{"2",  "4",   "-4", "6",   "-6", "8",   "-8",
                                               "10", "-10", "12", "-12", "14", "-14", "-4",
                                               "4",  "-8",  "8",  "-12", "12", "-16", "16"}));
    ExpectNoOverlap(labels, AxisLetters(dc));
}

// Zoomed out 2 the lines are 5 pixels apart, too close for a label on each (and without Fine
// Plot there is none): a label on every fourth line, 40, 80, 120.
TEST_F(FinePlotTest, LabelsOfCloseGridLinesAreSpacedToo) {
    Zoom(0, 2);
    Paint(OneCurve([](double) { return 0.0; }));
    std::vector<std::string> up;
    for (const Label& l : LabelsOf(dc.Calls())) {
        if (l.rect.left == 2 && l.text[0] != '-') {
            up.push_back(l.text);
        }
    }
    EXPECT_EQ(up, (std::vector<std::string>{"40", "80", "120", "160", "200", "240", "280"}));
    ExpectNoOverlap(LabelsOf(dc.Calls()), AxisLetters(dc));
}

// No label is drawn under the legend box.
TEST_F(FinePlotTest, LabelsStayClearOfTheLegend) {
    CPlotDescription description = OneCurve([](double) { return 0.0; });
    description.curves.push_back({[](double) { return 0.0; }, {PS_SOLID, Maroon}, {}, {}});
    description.legend = {"Sine", "Cos"};
    Paint(description);
    ASSERT_GT(state.legendBox.Height(), 0);
    const std::vector<Label> labels = LabelsOf(dc.Calls());
    std::vector<CRect> keepClear = AxisLetters(dc);
    keepClear.push_back(state.legendBox);
    ExpectNoOverlap(labels, keepClear);
    const std::vector<std::string> texts = Texts(labels);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "-100"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "-140"), texts.end()); // under the box
}

// On paper the x numbers go on every k-th tick so that none touches the next.
TEST_F(FinePlotTest, PrintedNumbersOfTheXAxisAreSpaced) {
    CRecordingDC paper{2400, 3150, 300};
    CPlotDescription description = OneCurve([](double) { return 0.0; });
    PrintPlotPage(state, description, paper, 8);
    std::vector<const DCCall*> below;
    const CRect graph = GetPrintRect(paper, 8);
    for (const DCCall& c : paper.Calls()) {
        if (c.op == Op::TextOut && c.b > graph.bottom && c.b < graph.bottom + 60) {
            below.push_back(&c);
        }
    }
    ASSERT_GT(below.size(), 4u);
    std::vector<CRect> numbers;
    for (const DCCall* c : below) {
        const CSize size = paper.GetTextExtent(c->text);
        numbers.push_back(CRect{c->a, c->b, c->a + size.cx, c->b + size.cy});
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            EXPECT_FALSE(Overlap(
                CRect{numbers[i].left - 1, numbers[i].top, numbers[i].right + 1, numbers[i].bottom},
                numbers[j]))
                << below[i]->text << " and " << below[j]->text;
        }
    }
}

} // namespace
