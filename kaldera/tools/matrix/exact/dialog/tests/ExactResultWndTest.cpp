/*
 * Exercises the exact-result window as a user and a screen reader meet it. Most tests show a
 * report made by ExactInverseReport in a window of their own, find its controls through CellId and
 * LineId, and read them back as window texts, through Qt's accessibility interface or by their
 * geometry. The sizing and placing rules are plain functions, so they are checked from tables of
 * rectangles without opening a window. The last test drives the cells with the keyboard.
 */
#include "CExactResultWnd.h"

#include "AssistiveTechnology.h"
#include "LargeEntries.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollArea>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string AccessibleText(CWnd& window, int id, QAccessible::Text which) {
    CWnd* control = window.GetDlgItem(id);
    // A missing control or interface gives an empty text, so a comparison with the expected words
    // fails instead of following a null pointer.
    QAccessibleInterface* a11y =
        control ? QAccessible::queryAccessibleInterface(control->GetSafeHwnd()) : nullptr;
    return a11y ? a11y->text(which).toStdString() : std::string();
}

std::string AccessibleName(CWnd& window, int id) {
    return AccessibleText(window, id, QAccessible::Name);
}

TEST(ExactResultWnd, ShowsTheFractionsAndLinesAndReadsThemOut) {
    CExactResultWnd window;
    // The determinant is 9, so the inverse is {{3/9, -1/9}, {0, 3/9}}. The run's 0.33 agrees with
    // 1/3, and its -0.04 is the first cell that does not agree, since -1/9 rounds to -0.11.
    window.ShowReport(
        ExactInverseReport({{"3", "1"}, {"0", "3"}}, {{"0.33", "-0.04"}, {"0", "0.33"}}), nullptr);
    ASSERT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.GetWindowText(), "Exact Result");
    EXPECT_EQ(window.GetDlgItemText(IDC_EXACT_HEADING), "Inverse");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(0, 0)), "1/3");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-1/9");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::CellId(1, 1)), "1/3");
    EXPECT_EQ(AccessibleName(window, CExactResultWnd::CellId(0, 1)), "-1/9");
    EXPECT_EQ(AccessibleText(window, CExactResultWnd::CellId(0, 1), QAccessible::Description),
              "row 0, column 1: minus 1 over 9");
    // A whole number is read without a denominator: "0", not "0 over 1".
    EXPECT_EQ(AccessibleText(window, CExactResultWnd::CellId(1, 0), QAccessible::Description),
              "row 1, column 0: 0");
    EXPECT_EQ(window.GetDlgItemText(CExactResultWnd::LineId(0)),
              "The two-decimal run differs first at row 0, column 1: it shows -0.04 where the "
              "exact value -1/9 rounds to -0.11.");
    // Every text fits the window.
    const CRect client = window.GetClientRect();
    // These two bound the contents: the cell stands in the last column, and the report's only line
    // is its lowest control.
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

TEST(ExactResultWnd, ALargeInverseStaysWithinTheWorkAreaAndEveryCellIsReached) {
    const CExactReport report = ExactInverseReport(LargeEntries(5, 5), {});
    // Stops here if no inverse came out, since the loops below read 25 cells from the report.
    ASSERT_EQ(report.cells.Rows(), 5);
    CExactResultWnd window;
    window.ShowReport(report, nullptr);
    QApplication::processEvents(); // the view shows its scroll bars
    ASSERT_TRUE(window.IsWindowVisible());
    const CRect area = window.GetScreenWorkArea();
    // The premise: the fractions need more room than the screen has.
    ASSERT_GT(window.GetClientRect().Width(), area.Width());

    const CRect placed = window.GetWindowRect();
    EXPECT_GE(placed.left, area.left);
    EXPECT_GE(placed.top, area.top);
    EXPECT_LE(placed.right, area.right);
    EXPECT_LE(placed.bottom, area.bottom);

    auto* view = window.GetSafeHwnd()->findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int id = CExactResultWnd::CellId(row, column);
            const std::string& text = report.cells.At(row, column);
            ASSERT_EQ(window.GetDlgItemText(id), text);
            EXPECT_EQ(AccessibleName(window, id), text);
            QWidget* cell = window.GetDlgItem(id)->GetSafeHwnd();
            // Whole: the cell is as wide as its text.
            EXPECT_GE(cell->width(),
                      QFontMetrics(cell->font()).horizontalAdvance(QString::fromStdString(text)))
                << text;
            // Reached: scrolled to, all of it is in view.
            view->ensureWidgetVisible(cell, 0, 0);
            // The cell's rectangle in the viewport's coordinates; it has to be taken after the
            // scrolling, which shifts those coordinates.
            const QRect shown(cell->mapTo(view->viewport(), QPoint(0, 0)), cell->size());
            EXPECT_TRUE(view->viewport()->rect().contains(shown)) << row << "," << column;
        }
    }
}

TEST(ExactResultWnd, FitsWithinTheWorkAreaWithRoomForTheScrollBars) {
    const CRect area{0, 0, 800, 600};
    const CSize bars{15, 14};
    // A side that just equals the area needs no bar. 1770 x 200 needs the horizontal one, so 200 +
    // 14 = 214 high; 400 x 900 needs the vertical one, so 400 + 15 = 415 wide. At 790 x 900 the
    // vertical bar brings the width to 805, over 800, so both sides end at the area's size.
    const struct {
        const char* name;
        int width;
        int height;
        CRect area;
        CSize fitted;
    } cases[] = {
        {"fits", 500, 300, area, {500, 300}},
        {"exactly the area", 800, 600, area, {800, 600}},
        {"too wide: the horizontal bar adds its height", 1770, 200, area, {800, 214}},
        {"too tall: the vertical bar adds its width", 400, 900, area, {415, 600}},
        {"too wide, then too tall with the bar", 1770, 590, area, {800, 600}},
        {"too tall, then too wide with the bar", 790, 900, area, {800, 600}},
        {"too wide and too tall", 1770, 900, area, {800, 600}},
        {"no known screen", 1770, 900, {}, {1770, 900}},
    };
    for (const auto& c : cases) {
        const CSize fitted = CExactResultWnd::FitWithin(c.width, c.height, c.area, bars);
        EXPECT_EQ(fitted, c.fitted) << c.name;
    }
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
    // The expected places leave a gap of 8 beside the tool and line up with its top. At the right:
    // 870 + 8 = 878. At the left, because 1270 + 8 + 300 is past 1366: 800 - 8 - 300 = 492. With
    // room on neither side: 1366 - 520 = 846, over the tool. Too low: 768 - 300 = 468. Without a
    // known screen nothing holds the window back, so it ends at 1398.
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
        const CRect r = PlaceBeside(c.tool, c.width, c.height, c.area);
        // Compared as lists of edges, so that a failure prints all four numbers of both
        // rectangles.
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.placed.left, c.placed.top, c.placed.right, c.placed.bottom}))
            << c.name;
    }
}

} // namespace

namespace {

// The fractions are a table to the keyboard: Tab comes to the first, the arrow keys go from
// cell to cell, each read as a table cell with its fraction and its place in words.
TEST(ExactResultWnd, CellsAreATableTheArrowKeysMoveThrough) {
    // Declared before the window, so that it is destroyed after it and holds for the window's
    // whole life.
    const CAssistiveTechnologyOn screenReader;
    CExactResultWnd window;
    window.ShowReport(
        ExactInverseReport({{"3", "1"}, {"0", "3"}}, {{"0.33", "-0.04"}, {"0", "0.33"}}), nullptr);
    QWidget* first = window.GetDlgItem(CExactResultWnd::CellId(0, 0))->GetSafeHwnd();
    QWidget* right = window.GetDlgItem(CExactResultWnd::CellId(0, 1))->GetSafeHwnd();
    // Tab stops at one cell of the table only; the others are reached from it with the arrow keys.
    EXPECT_TRUE(first->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(right->focusPolicy() & Qt::TabFocus);
    // Qt gives a widget the keyboard focus only in the active window, so without this the hasFocus
    // check below could fail.
    QApplication::setActiveWindow(window.GetSafeHwnd());
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_TRUE(right->hasFocus());
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(right);
    ASSERT_NE(cell, nullptr);
    // The control is a plain text, and it has the role of a cell because LayOutReport marks it as
    // one.
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "-1/9");
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(),
              "row 0, column 1: minus 1 over 9");
    window.DestroyWindow();
}

} // namespace
