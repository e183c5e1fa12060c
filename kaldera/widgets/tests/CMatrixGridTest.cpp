/*
 * Runs the entry grid and the display grid on a real dialog and checks their geometry, control
 * ids, texts, focus order, change notices and accessible names. The fixture registers the dialog
 * template once, creates a host dialog for each test and destroys the grids before it. Tests build
 * the grids themselves, then compare what the grid objects report with what the Qt widgets behind
 * them show. Grid calls take the column before the row, while matrices and spoken names put the
 * row first.
 */
#include "CMatrixGrid.h"
#include "AssistiveTechnology.h"
#include "CMatrixDisplay.h"

#include "CDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ties CGridHost to the template registered in SetUpTestSuite; both must use the same id.
constexpr int kTemplateId = 9161;

// A dialog with one template control, recording the cells' change notices.
class CGridHost : public CDialog {
public:
    CGridHost() : CDialog(kTemplateId) {}
    LRESULT OnCellChanged(WPARAM id, LPARAM) {
        // The message carries the id of the changed cell in its first parameter, so a test can
        // tell which cell sent it.
        notices.push_back(static_cast<int>(id));
        return 0;
    }
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

    std::vector<int> notices;
};

// Without this entry the cells' message would not reach OnCellChanged and notices would stay
// empty.
const MessageMap CGridHost::s_messageMap{nullptr,
                                         {OnMessage(WM_USER + 1, &CGridHost::OnCellChanged)}};

class MatrixGridFixture : public ::testing::Test {
protected:
    // Runs once, before the first host is created from the template.
    static void SetUpTestSuite() {
        RegisterDialogTemplate(DialogTemplate{kTemplateId,
                                              "Grid",
                                              {0, 0, 250, 150},
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                              "MS Sans Serif",
                                              8,
                                              0,
                                              {PushButton("OK", IDOK, 10, 130, 40, 14)}});
    }
    // If creation fails, the fatal assertion skips the test body, but TearDown still runs.
    void SetUp() override { ASSERT_TRUE(host.Create()); }
    void TearDown() override {
        // The cells are windows inside the host, so the grids go first. Many tests create just one
        // of the two grids, so Destroy has to accept a grid that was not created.
        entry.Destroy();
        display.Destroy();
        host.DestroyWindow();
    }

    static QRect Geometry(CWnd* wnd) { return wnd->GetSafeHwnd()->geometry(); }
    // QRect counts its right edge inclusively, so the conversion passes width and height instead
    // of the right and bottom coordinates.
    static QRect FromRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
    static QImage Grab(CWnd* wnd) { return wnd->GetSafeHwnd()->grab().toImage(); }
    // Types into a cell as the user does.
    static void Type(CWnd* cell, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(cell->GetSafeHwnd());
        // A fatal assertion leaves just this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    CGridHost host;
    CMatrixGrid entry;
    CMatrixDisplay display;
};

TEST_F(MatrixGridFixture, TwoByTwoEntryGridAtTheDefaultOrigin) {
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    EXPECT_EQ(host.GetDlgItem(499), entry.Frame());
    // The cell block starts at (20, 70) and measures 2 * 30 + 5 = 65 by 2 * 21 + 5 = 47. The frame
    // adds 5 on the left, right and bottom, and starts 5 above it.
    EXPECT_EQ(Geometry(entry.Frame()), FromRect({15, 65, 90, 122}));
    const struct {
        int column, row, id, x, y;
    } cells[] = {
        {0, 0, 500, 20, 70}, {0, 1, 501, 20, 96}, {1, 0, 502, 55, 70}, {1, 1, 503, 55, 96}};
    // Ids run down a column before moving to the next, so (0, 1) is 501 and (1, 0) is 502.
    // Neighbours are 35 pixels apart across and 26 down, and each rectangle is one pixel smaller
    // than the cell size.
    for (const auto& c : cells) {
        CWnd* cell = entry.CellAt(c.column, c.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetDlgCtrlID(), c.id);
        EXPECT_EQ(host.GetDlgItem(c.id), cell);
        EXPECT_EQ(Geometry(cell), FromRect({c.x, c.y, c.x + 29, c.y + 20}));
        EXPECT_EQ(cell->GetSafeHwnd()->font(), host.GetSafeHwnd()->font());
    }
    EXPECT_EQ(entry.CellAt(2, 0), nullptr);
    EXPECT_EQ(entry.CellAt(0, 2), nullptr);
    // The frame behind the cells is navy, also between them (at 52, 93 in the dialog).
    EXPECT_EQ(Grab(entry.Frame()).pixel(37, 28), qRgb(0, 0, 128));
}

TEST_F(MatrixGridFixture, TitlesShiftTheCellsAndTheirIds) {
    // The expected positions add this measured height, so they hold whatever height the title
    // gets.
    const int titleHeight = MatrixGridTitleHeight();
    ASSERT_TRUE(entry.Create(&host, 2, 2, false, "Matrix A"));
    ASSERT_NE(entry.Title(), nullptr);
    EXPECT_EQ(host.GetDlgItem(500), entry.Title());
    EXPECT_EQ(entry.Title()->GetText(), "Matrix A");
    EXPECT_EQ(entry.CellAt(0, 0)->GetDlgCtrlID(), 501);
    // The frame starts at 65, the title 5 below it, and the cells 5 below the title's end.
    EXPECT_EQ(Geometry(entry.CellAt(0, 0)).top(), 70 + titleHeight + 5);

    display.SetOrigin(120, 40);
    ASSERT_TRUE(display.Create(&host, 2, 1, false, "Result"));
    EXPECT_EQ(host.GetDlgItem(300), display.Frame());
    EXPECT_EQ(host.GetDlgItem(301), display.Title());
    EXPECT_EQ(display.CellAt(0, 0)->GetDlgCtrlID(), 302);
    EXPECT_EQ(display.CellAt(1, 0)->GetDlgCtrlID(), 303);
    // With the origin at (120, 40), column 1 starts at 120 + 55 = 175. The top is 40 plus 5 above
    // the title and 5 below it, plus the title's height.
    EXPECT_EQ(Geometry(display.CellAt(1, 0)),
              FromRect({175, 50 + titleHeight, 224, 67 + titleHeight}));
    EXPECT_EQ(display.GetText(1, 0), "");
    // Titles are teal.
    EXPECT_EQ(Grab(display.Title()).pixel(3, titleHeight / 2), qRgb(0, 128, 128));
}

TEST_F(MatrixGridFixture, CentredGridUsesTheClientWidth) {
    const int width = host.GetClientRect().Width();
    ASSERT_TRUE(entry.Create(&host, 3, 2, true));
    // Three cells of 30 and two gaps of 5 make a block 100 wide.
    const int x0 = (width - 100) / 2;
    EXPECT_EQ(Geometry(entry.CellAt(0, 0)).left(), x0);
    EXPECT_EQ(Geometry(entry.Frame()).left(), x0 - 5);
    // QRect::right() is the last pixel inside, so 1 is added to get the exclusive edge.
    EXPECT_EQ(Geometry(entry.Frame()).right() + 1, x0 + 100 + 5);
}

TEST_F(MatrixGridFixture, RebuildLeavesNothingOfTheOldSize) {
    ASSERT_TRUE(entry.Create(&host, 3, 3, false, "Matrix A"));
    ASSERT_TRUE(display.Create(&host, 3, 3, false));
    // Create is called on grids that still exist, with no Destroy between: it has to remove the
    // old windows itself.
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    ASSERT_TRUE(display.Create(&host, 2, 1, false));
    // Old titled ids 501 .. 509 and 301 .. 309: only the new 500 .. 503 and 301 .. 302 answer.
    for (int id = 300; id <= 510; ++id) {
        const bool current = id == 499 || (id >= 500 && id <= 503) || (id >= 300 && id <= 302);
        // Comparing presence with the expected flag catches both a leftover old window and a
        // missing new one.
        EXPECT_EQ(host.GetDlgItem(id) != nullptr, current) << id;
    }
    EXPECT_EQ(entry.Title(), nullptr);
    EXPECT_EQ(entry.Columns(), 2);
    EXPECT_EQ(entry.Rows(), 2);
    // A size that is not positive keeps the grid as it is.
    EXPECT_FALSE(entry.Create(&host, 0, 3, false));
    EXPECT_FALSE(entry.Create(&host, 3, -1, false));
    // The last cell of the 2 x 2 grid would be gone if a refused Create had torn the grid down
    // before checking the size.
    EXPECT_NE(entry.CellAt(1, 1), nullptr);
    entry.Destroy();
    EXPECT_FALSE(entry.IsCreated());
    EXPECT_EQ(host.GetDlgItem(500), nullptr);
    EXPECT_EQ(host.GetDlgItem(499), nullptr);
    entry.Destroy(); // again: nothing to do
}

TEST_F(MatrixGridFixture, TabGoesDownEachColumnThenToTheNext) {
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    entry.FocusCell(0, 0);
    // The window's own focus widget is used, which is known even while the window is not active.
    QWidget* window = host.GetSafeHwnd();
    ASSERT_EQ(window->focusWidget(), entry.CellAt(0, 0)->GetSafeHwnd());
    const std::vector<std::pair<int, int>> order = {{0, 1}, {1, 0}, {1, 1}};
    for (const auto& [column, row] : order) {
        // The key goes to whichever cell has the focus now, so each step continues from the
        // previous one.
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), entry.CellAt(column, row)->GetSafeHwnd())
            << column << "," << row;
    }
}

TEST_F(MatrixGridFixture, UserEditsNotifyTheDialogProgramWritesDoNot) {
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    entry.SetText(1, 0, "5");
    entry.SetValue(0, 1, 2.5, true);
    EXPECT_EQ(entry.Cell(0, 1)->GetText(), "2.50");
    entry.SetValue(0, 0, 3, false);
    // Checked before any typing, so a notice caused by SetText or SetValue cannot be mistaken for
    // one caused by the keystroke.
    EXPECT_TRUE(host.notices.empty());
    entry.SetRange(1, 1, -999, 999);
    Type(entry.CellAt(1, 1), "7");
    // Exactly one notice for one key, and none from SetRange. The id is 500 + 1 * 2 + 1 for column
    // 1, row 1 of two rows.
    EXPECT_EQ(host.notices, std::vector<int>{503});
    EXPECT_EQ(entry.Cell(1, 1)->RangeMessage(), "Input range: -999.00 to 999.00");
}

// A number wider than its cell (the Inverse tool writes "-1.33" into 30-pixel entry cells)
// shows from its first character, so its sign stays in view: scrolled to its end, "-999.99"
// and "999.99" would both show "9.99".
TEST_F(MatrixGridFixture, ProgramWritesShowAWideNumberFromItsSign) {
    ASSERT_TRUE(entry.Create(&host, 2, 1, false));
    entry.SetText(0, 0, "-999.99");
    entry.SetText(1, 0, "999.99");
    // The pictures are compared because the text itself reads back whole however far the field is
    // scrolled.
    EXPECT_NE(Grab(entry.CellAt(0, 0)), Grab(entry.CellAt(1, 0)));
    // SetValue is tried separately from SetText, since both write to the cell.
    entry.SetValue(0, 0, -123.45, true);
    entry.SetValue(1, 0, 123.45, true);
    EXPECT_NE(Grab(entry.CellAt(0, 0)), Grab(entry.CellAt(1, 0)));
}

// A typed one as well, once the cell loses the focus; a context menu opened on it (to paste
// where the cursor is) leaves it where it is.
TEST_F(MatrixGridFixture, TypedWideNumberShowsFromItsSignWhenTheCellLosesTheFocus) {
    ASSERT_TRUE(entry.Create(&host, 2, 1, false));
    // Sets the range -999 to 999, which admits the number typed below, and puts "0" into the
    // cells.
    entry.ResetEntries();
    host.ShowWindow(SW_SHOW); // focus changes only in an active window
    host.SetActiveWindow();
    // Activation may arrive later through the event loop, and without it the focus steps below
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.GetSafeHwnd()));
    auto* edit = qobject_cast<QLineEdit*>(entry.CellAt(0, 0)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr);
    entry.FocusCell(0, 0);
    Type(entry.CellAt(0, 0), "-123.45");
    // The typed text has replaced the "0" from ResetEntries instead of being added to it.
    ASSERT_EQ(edit->text(), "-123.45");
    ASSERT_EQ(edit->cursorPosition(), 7);
    // This event imitates an opening context menu. It is delivered directly and does not move the
    // focus, so the cell still has it to lose in the next step.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(edit, &popup);
    EXPECT_EQ(edit->cursorPosition(), 7);
    entry.FocusCell(1, 0);                // Tab or a click elsewhere
    EXPECT_EQ(edit->cursorPosition(), 0); // scrolled back to its start
    EXPECT_EQ(edit->text(), "-123.45");
}

TEST_F(MatrixGridFixture, ValuesAndTextsOfCellsAndOfCellsThatDoNotExist) {
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    // The value is the number at the start of the text, or 0 when there is none: "3x" gives 3. The
    // values are exactly representable, so comparing with == is sound.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"abc", 0.0}, {"", 0.0}, {"-2.5", -2.5}, {"3x", 3.0}};
    for (const auto& c : cases) {
        entry.SetText(0, 0, c.text);
        EXPECT_EQ(entry.GetValue(0, 0), c.value) << c.text;
    }
    // Outside the grid a read gives 0 and a write returns false; the cases cover a column and a
    // row past the end and a negative column.
    EXPECT_EQ(entry.GetValue(2, 0), 0.0);
    EXPECT_FALSE(entry.SetText(0, 2, "1"));
    EXPECT_FALSE(entry.SetValue(-1, 0, 1, false));
    // A failed GetText must leave the caller's string as it was.
    std::string text = "kept";
    EXPECT_FALSE(entry.GetText(5, 5, text, 80));
    EXPECT_EQ(text, "kept");
    entry.SetText(1, 1, "12.25");
    // The last argument limits the length, so three characters of "12.25" remain.
    EXPECT_TRUE(entry.GetText(1, 1, text, 3));
    EXPECT_EQ(text, "12.");

    ASSERT_TRUE(display.Create(&host, 1, 1, false));
    EXPECT_TRUE(display.SetText(0, 0, "-0.33"));
    EXPECT_EQ(display.GetText(0, 0), "-0.33");
    EXPECT_FALSE(display.SetText(1, 0, "1"));
    EXPECT_EQ(display.GetText(1, 0), "");
}

// The grids are addressed (column, row), the matrices (row, column): the adapter turns one
// into the other.
TEST_F(MatrixGridFixture, TextsAndValuesComeRowByRow) {
    // Three columns by two rows: with unequal counts, swapped indices would show in the shape of
    // the result as well.
    ASSERT_TRUE(entry.Create(&host, 3, 2, false));
    entry.ResetEntries();
    entry.SetText(2, 0, "1.5");
    entry.SetText(0, 1, "-2");
    // Column 2, row 0 becomes the third entry of the first row, and column 0, row 1 the first
    // entry of the second.
    EXPECT_EQ(entry.Texts(), (CTextMatrix{{"0", "0", "1.5"}, {"-2", "0", "0"}}));
    EXPECT_EQ(entry.Values(), (CValueMatrix{{0, 0, 1.5}, {-2, 0, 0}}));
    entry.SetText(1, 1, "12.25");
    EXPECT_EQ(entry.Texts(3).At(1, 1), "12.");

    ASSERT_TRUE(display.Create(&host, 2, 2, false));
    // The first row sets the matrix width to 2. The third row lies below the two-row grid and is
    // dropped.
    display.SetTexts({{"1", "2"}, {"3", "4"}, {"beyond the grid"}});
    EXPECT_EQ(display.GetText(1, 0), "2");
    EXPECT_EQ(display.GetText(0, 1), "3");
    display.FillTexts("0");
    EXPECT_EQ(display.Texts(), CTextMatrix(2, 2, "0"));
    EXPECT_TRUE(host.notices.empty()); // the program wrote them
}

TEST_F(MatrixGridFixture, ResetEntriesGivesEveryCellTheEntryRangeAndZeroOrItsKeptText) {
    ASSERT_TRUE(entry.Create(&host, 2, 3, false));
    // Gives ResetEntries a text to overwrite, so a cell that merely kept its content would fail.
    entry.SetText(0, 0, "12");
    entry.ResetEntries();
    // Kept texts of a smaller earlier grid, row by row: the cells beyond them get "0".
    CMatrixGrid kept;
    // Both entry grids live in the same host with ids from 500, so the cells are read through the
    // grid objects and not by id.
    kept.SetOrigin(120, 10);
    ASSERT_TRUE(kept.Create(&host, 3, 3, false));
    kept.ResetEntries({{"1.5", "7"}, {"-2", "0"}});
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(entry.Cell(c, r)->GetText(), "0") << c << r;
            EXPECT_EQ(entry.Cell(c, r)->RangeMessage(), "Input range: -999.00 to 999.00");
        }
    }
    std::vector<std::string> texts;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            texts.push_back(kept.Cell(c, r)->GetText());
            EXPECT_EQ(kept.Cell(c, r)->RangeMessage(), "Input range: -999.00 to 999.00");
        }
    }
    // The texts were collected column by column: "1.5", "-2" and a filled "0" from column 0, then
    // "7" and two zeros from column 1, then three zeros from column 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"1.5", "-2", "0", "7", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(host.notices.empty()); // the program wrote them
}

TEST_F(MatrixGridFixture, DisplayCellSizeIsKeptForZeroOrLess) {
    display.SetCellSize(30, 0);
    // The width is now 30 and the height keeps its earlier value; six columns measure 180 + 25 +
    // 10 = 215.
    EXPECT_EQ(display.MeasureSize(6, 5, false).cx, 6 * 30 + 5 * 5 + 10);
    display.SetCellSize(-1, 20);
    // The width of 30 survives the -1, giving 30 + 10 = 40; the height is 40 + 5 + 15 = 60.
    EXPECT_EQ(display.MeasureSize(1, 2, false), (CSize{40, 2 * 20 + 5 + 15}));
}

TEST_F(MatrixGridFixture, ScreenReadersNameEveryCell) {
    ASSERT_TRUE(entry.Create(&host, 2, 2, false));
    ASSERT_TRUE(display.Create(&host, 2, 2, false, "Inverse"));
    display.SetText(1, 0, "0.50");
    CMatrixGrid titled;
    titled.SetOrigin(20, 200);
    ASSERT_TRUE(titled.Create(&host, 1, 1, false, "Matrix B"));

    QAccessibleInterface* cell =
        QAccessible::queryAccessibleInterface(entry.CellAt(1, 0)->GetSafeHwnd());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::EditableText);
    // A grid without a title calls itself "Matrix"; a titled one uses its title, as "Matrix B"
    // does below.
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Matrix row 0, column 1");
    cell = QAccessible::queryAccessibleInterface(titled.CellAt(0, 0)->GetSafeHwnd());
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Matrix B row 0, column 0");

    cell = QAccessible::queryAccessibleInterface(display.CellAt(1, 0)->GetSafeHwnd());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    // The name of a display cell includes its text, while the description gives just the place.
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Inverse, row 0, column 1, 0.50");
    EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "Inverse row 0, column 1");
}

} // namespace

namespace {

// A display grid is a table to the keyboard: its first cell is a Tab stop, the others are
// reached with the arrow keys, Home and End, and each is read with its place and its text.
TEST_F(MatrixGridFixture, DisplayGridIsATableTheArrowKeysMoveThrough) {
    // Stays in scope to the end of the test, so it covers both the creation of the grid and the
    // key presses.
    const CAssistiveTechnologyOn screenReader;
    ASSERT_TRUE(display.Create(&host, 3, 2, false, "Result"));
    display.SetText(1, 0, "0.50");
    QWidget* first = display.CellAt(0, 0)->GetSafeHwnd();
    EXPECT_TRUE(first->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(display.CellAt(1, 0)->GetSafeHwnd()->focusPolicy() & Qt::TabFocus);
    // Looks up the focus afresh at each call and returns a plain string when nothing has it, so a
    // lost focus fails the comparison instead of crashing the test.
    const auto focusedName = [] {
        QWidget* focus = QApplication::focusWidget();
        QAccessibleInterface* a11y = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
        return a11y ? a11y->text(QAccessible::Name).toStdString() : std::string("no focus");
    };
    // QApplication::focusWidget() reports a widget just for the active window, so the host is
    // activated before the focus is set.
    QApplication::setActiveWindow(host.GetSafeHwnd());
    first->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->hasFocus(); }, 1000));
    EXPECT_EQ(focusedName(), "Result, row 0, column 0, blank");
    // The moves form one path through three columns and two rows, each starting where the last
    // ended. End and Home stay in their row, and Left at column 0 leaves the focus in place.
    const struct {
        Qt::Key key;
        const char* heard;
    } moves[] = {
        {Qt::Key_Right, "Result, row 0, column 1, 0.50"},
        {Qt::Key_Down, "Result, row 1, column 1, blank"},
        {Qt::Key_Down, "Result, row 1, column 1, blank"}, // the edge: the focus stays
        {Qt::Key_End, "Result, row 1, column 2, blank"},
        {Qt::Key_Up, "Result, row 0, column 2, blank"},
        {Qt::Key_Home, "Result, row 0, column 0, blank"},
        {Qt::Key_Left, "Result, row 0, column 0, blank"},
    };
    for (const auto& move : moves) {
        QTest::keyClick(QApplication::focusWidget(), move.key);
        EXPECT_EQ(focusedName(), move.heard) << move.key;
    }
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(first);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
}

} // namespace
