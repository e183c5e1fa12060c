#include "CExactResultWnd.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string AccessibleName(CWnd& window, int id) {
    CWnd* control = window.GetDlgItem(id);
    QAccessibleInterface* a11y =
        control ? QAccessible::queryAccessibleInterface(control->GetSafeHwnd()) : nullptr;
    return a11y ? a11y->text(QAccessible::Name).toStdString() : std::string();
}

TEST(ExactResultWnd, ShowsTheFractionsAndLinesAndReadsThemOut) {
    CExactResultWnd window;
    window.ShowReport(
        ExactInverseReport({{"3", "1"}, {"0", "3"}}, {{"0.33", "-0.04"}, {"0", "0.33"}}), nullptr);
    ASSERT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.GetWindowText(), "Exact Result");
    EXPECT_EQ(window.GetDlgItemText(IDC_EXACT_HEADING), "Inverse");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(0, 0)), "1/3");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-1/9");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(1, 1)), "1/3");
    EXPECT_EQ(AccessibleName(window, CExactResultWnd::CellId(0, 1)), "-1/9");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::LineId(0)),
              "The two-decimal run differs first at row 0, column 1: it shows -0.04 where the "
              "exact value -1/9 rounds to -0.11.");
    // Every text fits the window.
    const CRect client = window.GetClientRect();
    for (const int id : {CExactResultWnd::CellId(0, 1), CExactResultWnd::LineId(0)}) {
        const QRect r = window.GetDlgItem(id)->GetSafeHwnd()->geometry();
        EXPECT_LE(r.right(), client.right) << id;
        EXPECT_LE(r.bottom(), client.bottom) << id;
    }

    // A new report replaces the old one.
    window.ShowReport(ExactInverseReport({{"1", "2"}, {"2", "4"}}, {}), nullptr);
    EXPECT_EQ(window.GetDlgItem(CExactResultWnd::CellId(0, 0)), nullptr);
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::LineId(0)),
              "The matrix is singular: it has no inverse.");
}

TEST(ExactResultWnd, StandsBesideTheToolWithinTheScreen) {
    const CRect tool{400, 100, 870, 360}; // 470 x 260
    const CRect screen{0, 0, 1366, 768};
    struct Case {
        const char* name;
        CRect tool;
        int width;
        int height;
        CRect area;
        CRect placed;
    };
    const Case cases[] = {
        {"room at the right", tool, 300, 120, screen, {878, 100, 1178, 220}},
        {"no room at the right: at the left",
         {800, 100, 1270, 360},
         300,
         120,
         screen,
         {492, 100, 792, 220}},
        {"room on neither side: against the right edge",
         {200, 100, 1100, 360},
         520,
         120,
         screen,
         {846, 100, 1366, 220}},
        {"too low: moved up", {400, 600, 870, 760}, 300, 300, screen, {878, 468, 1178, 768}},
        {"no known screen", tool, 520, 120, {}, {878, 100, 1398, 220}},
    };
    for (const Case& c : cases) {
        const CRect r = CExactResultWnd::PlaceBeside(c.tool, c.width, c.height, c.area);
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.placed.left, c.placed.top, c.placed.right, c.placed.bottom}))
            << c.name;
    }
}

} // namespace
