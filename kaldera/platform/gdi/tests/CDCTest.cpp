/*
 * These tests drive a device context through its public calls and check the resulting mapping,
 * recorded calls, text measures and position. Most use the recording context, which paints
 * nothing, so results come from LPtoDP, the getters or the call log. The last test turns the log
 * off and captures device end points instead, comparing a PolyDraw run with LPtoDP point by point.
 * Each test builds its own context, so no mapping or selection carries over.
 */
#include "CRecordingDC.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

TEST(CDC, AnisotropicMappingRoundsToNearestPixel) {
    CRecordingDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(3, 3);
    dc.SetViewportExt(1, 1);
    dc.SetViewportOrg(200, 150);
    EXPECT_EQ(dc.LPtoDP(CPoint{4, -4}), (CPoint{201, 149})); // 1.33 -> 1
    EXPECT_EQ(dc.LPtoDP(CPoint{5, -5}), (CPoint{202, 148})); // 1.67 -> 2
    EXPECT_EQ(dc.LPtoDP(CPoint{-600, 450}), (CPoint{0, 300}));
}

TEST(CDC, ExtentsActOnlyInAnisotropicMode) {
    CRecordingDC dc;
    dc.SetWindowExt(1, 1);
    // Extents set in MM_TEXT are kept though they have no effect yet: x = 2 gives 2 + 5 = 7 now,
    // and 2 * 10 / 1 + 5 = 25 once the mode changes below.
    dc.SetViewportExt(10, 10);
    dc.SetViewportOrg(5, 7);
    EXPECT_EQ(dc.LPtoDP(CPoint{2, 3}), (CPoint{7, 10}));
    dc.SetMapMode(MM_ANISOTROPIC);
    EXPECT_EQ(dc.LPtoDP(CPoint{2, 3}), (CPoint{25, 37}));
}

TEST(CDC, SelectReturnsThePreviousObjectAndTheRecorderSeesThePenOfEachLine) {
    CRecordingDC dc;
    const CPen grey{PS_SOLID, 1, RGB(192, 192, 192)};
    const CPen previous = dc.SelectObject(grey);
    EXPECT_EQ(previous, CPen::Stock(BLACK_PEN));
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    const auto lines = dc.CallsOf(DCCall::Op::LineTo);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].a, 3);
    EXPECT_EQ(lines[0].b, 4);
    EXPECT_EQ(lines[0].pen, grey);
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{3, 4}));
}

TEST(CDC, RecorderFontMetricsFollowTheRequestedSize) {
    CRecordingDC dc;
    dc.SelectObject(CFont{"Helv", 15, 12, FW_NORMAL});
    // Three characters of width 12 give 36; the positive height 15 is the cell height.
    EXPECT_EQ(dc.GetTextExtent("abc"), (CSize{36, 15}));
    EXPECT_EQ(dc.GetCharWidth('x'), 12);
    EXPECT_EQ(dc.GetTextMetrics().tmHeight, 15);
}

// A recorder sees a PolyDraw run as the MoveTo and LineTo calls it stands for.
TEST(CDC, PolyDrawIsRecordedAsItsMoveToAndLineToCalls) {
    CRecordingDC dc;
    const CPoint points[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const unsigned char types[] = {PT_MOVETO, PT_LINETO, PT_MOVETO, PT_LINETO};
    dc.PolyDraw(points, types, 4);
    std::vector<std::pair<DCCall::Op, CPoint>> seen;
    for (const DCCall& call : dc.Calls()) {
        seen.push_back({call.op, CPoint{call.a, call.b}});
    }
    const std::vector<std::pair<DCCall::Op, CPoint>> expected = {
        {DCCall::Op::MoveTo, {1, 2}},
        {DCCall::Op::LineTo, {3, 4}},
        {DCCall::Op::MoveTo, {5, 6}},
        {DCCall::Op::LineTo, {7, 8}},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{7, 8}));
}

namespace {

// The device ends of the lines a PolyDraw run draws, without a recorder.
class CDeviceLinesDC : public CRecordingDC {
public:
    CDeviceLinesDC() { SetRecorder(nullptr); }
    std::vector<CPoint> ends;

protected:
    // The default DevicePolyDraw calls this once for each PT_LINETO point, so ends fills in the
    // order of the points.
    void DeviceLine(CPoint, CPoint to, const CPen&, int) override { ends.push_back(to); }
};

} // namespace

// A run is mapped once for all its points, with a quicker division than LPtoDP's: the same
// pixels for every scale, sign and size of coordinate.
TEST(CDC, PolyDrawMapsEveryPointAsLPtoDPDoes) {
    struct Scale {
        int window, viewport;
    };
    const Scale scales[] = {{100, 1}, {7, 3}, {-3, 1}, {1000, 2400}, {2, -5}, {65535, 1}};
    // The fixed seed repeats the same points on each run, so a failure can be reproduced.
    std::mt19937 random(20260103);
    std::uniform_int_distribution<int> small(-20000, 20000);
    std::uniform_int_distribution<int> any(-2000000000, 2000000000);
    for (const Scale& s : scales) {
        CDeviceLinesDC dc;
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(s.window, s.window);
        dc.SetViewportExt(s.viewport, s.viewport);
        dc.SetViewportOrg(960, 540);
        std::vector<CPoint> points;
        for (int i = 0; i < 4000; ++i) {
            // Dividing by the viewport extent keeps coordinate times extent within two billion, so
            // the mapped pixel still fits an int; at 2400 the largest coordinate is 833333.
            points.push_back(i % 2 ? CPoint{small(random), small(random)}
                                   : CPoint{any(random) / std::abs(s.viewport),
                                            any(random) / std::abs(s.viewport)});
        }
        points.push_back({-50, 50}); // halves round away from zero at window extent 100
        points.push_back({150, -250});
        // 2000000 * 2400 is 4.8 billion, but dividing by 1000 brings the pixel back into int
        // range.
        points.push_back({2000000, -1900000}); // beyond 2^32 once scaled by 2400
        // With no PT_MOVETO in the run, ends[i] belongs to points[i].
        const std::vector<unsigned char> types(points.size(), PT_LINETO);
        dc.PolyDraw(points.data(), types.data(), static_cast<int>(points.size()));
        // A fatal check, because the loop below indexes ends by the point count.
        ASSERT_EQ(dc.ends.size(), points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(dc.ends[i], dc.LPtoDP(points[i]))
                << points[i].x << ", " << points[i].y << " at " << s.viewport << "/" << s.window;
        }
    }
}
