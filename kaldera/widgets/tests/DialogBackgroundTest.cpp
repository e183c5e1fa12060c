#include "DialogBackground.h"

#include "CRecordingDC.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF W = RGB(255, 255, 255);
constexpr COLORREF L = RGB(192, 192, 192);
constexpr COLORREF D = RGB(128, 128, 128);
constexpr COLORREF T = RGB(0, 128, 128);

TEST(DialogBackground, PatternTilesMatchTheirRows) {
    // A few rows of each tile, spelt out.
    const auto& p1 = BackgroundPattern(1);
    EXPECT_EQ(p1[7], L);     // row 1 "WWWWWWWL"
    EXPECT_EQ(p1[8 + 7], D); // row 2 "WLLLLLLD"
    EXPECT_EQ(p1[56], L);    // row 8 "LDDDDDDD"
    EXPECT_EQ(p1[63], D);
    const auto& p2 = BackgroundPattern(2);
    EXPECT_EQ(p2[0], T);
    EXPECT_EQ(p2[16 + 2], D); // row 3 "TTDDDTTT"
    EXPECT_EQ(p2[32 + 4], W); // row 5 "TTWWWTTT"
    EXPECT_EQ(p2[32 + 5], T);
    const auto& p3 = BackgroundPattern(3);
    EXPECT_EQ(p3[3], L);      // row 1 "DDDLLDDD"
    EXPECT_EQ(p3[8], W);      // row 2 "WWWLLWWW"
    EXPECT_EQ(p3[24 + 2], D); // row 4 "LLDDDDLL"
    const auto& p4 = BackgroundPattern(4);
    EXPECT_EQ(p4[7], T);      // row 1 "WWWWWWWT"
    EXPECT_EQ(p4[24 + 5], W); // row 4 "WTDTTWTD"
    EXPECT_EQ(p4[40 + 3], W); // row 6 "WTTWWWTD"
    EXPECT_EQ(p4[56], T);     // row 8 "TDDDDDDD"
}

TEST(DialogBackground, StyleChoosesSolidGrayOrPattern) {
    for (int style = 0; style < kBackgroundStyleCount; ++style) {
        CRecordingDC dc;
        PaintDialogBackground(dc, CRect{0, 0, 50, 40}, style);
        const auto fills = dc.CallsOf(DCCall::Op::FillRect);
        ASSERT_EQ(fills.size(), 1u);
        if (style == 0) {
            EXPECT_EQ(fills[0].brush, CBrush::Solid(L));
        } else {
            EXPECT_EQ(fills[0].brush.kind, CBrush::Kind::Pattern);
            EXPECT_EQ(fills[0].brush.tile, BackgroundPattern(style));
            EXPECT_EQ(dc.GetBkColor(), L);
        }
    }
}

} // namespace
