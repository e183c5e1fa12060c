#include "CExactResultWnd.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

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
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::kHeadingId), "Inverse");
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

} // namespace
