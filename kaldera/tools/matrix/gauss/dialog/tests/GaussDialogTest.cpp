/*
 * Drives the Gaussian elimination dialog as a user would, with clicks, keys and context menus, and
 * checks its grids, status text, accessibility data and Exact Result window. Each test builds its
 * own dialog and does its work in the lambda given to RunModal, where control ids lead to the
 * widgets that receive simulated input. Matrices here have two rows, and the list of columns must
 * be moved before a third column can be typed. The clipboard is shared by the whole process, so
 * tests that paste or compare text set it first or copy over it.
 */
#include "CGaussDlg.h"

#include "Clipboard.h"
#include "GaussIds.h"
#include "PlotTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Rows = CTextMatrix;

// Returns null for an id the dialog lacks, so callers that go on to use the widget depend on the
// control being there.
QWidget* Item(CDialog& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item ? item->GetSafeHwnd() : nullptr;
}

// Columns come before rows in the arguments, while the returned texts are listed row by row. The
// size checks are EXPECTs, so a wrong size is reported and the texts are still returned for
// comparison.
Rows DisplayTexts(CGaussDlg& dialog, int columns, int rows) {
    EXPECT_EQ(dialog.DisplayGrid().Columns(), columns);
    EXPECT_EQ(dialog.DisplayGrid().Rows(), rows);
    return dialog.DisplayGrid().Texts();
}

// Follows one dialog from its opening state through stepping, an edit, a full run and a change of
// size; each part starts from the state the previous one left.
TEST(GaussDialogTest, SizeListsCellsStepAndResult) {
    CGaussDlg dialog;
    RunModal(dialog, [&] {
        // A new 2 x 2 matrix of zeros: Step does nothing until a cell changes.
        EXPECT_EQ(dialog.StatusText(), "New Matrix");
        EXPECT_EQ(dialog.GetSafeHwnd()->focusWidget(),
                  dialog.EntryGrid().CellAt(0, 0)->GetSafeHwnd());
        EXPECT_EQ(dialog.DisplayGrid().Title()->GetText(), "Result");
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "New Matrix");

        // One more column, chosen with the keyboard.
        QTest::keyClick(Item(dialog, IDC_MATRIX_COLUMNS), Qt::Key_Down);
        // CellAt takes the column first: (2, 1) is the third column's lower cell. The ASSERT
        // leaves the lambda if that column is missing, before TypeMatrix fills it.
        ASSERT_NE(dialog.EntryGrid().CellAt(2, 1), nullptr);
        EXPECT_EQ(dialog.EntryGrid().CellAt(3, 0), nullptr);
        TypeMatrix(dialog, {{"2", "4", "6"}, {"1", "3", "5"}});
        const struct {
            const char* status;
            Rows result;
        } steps[] = {
            {"The row 0 was divided by 2", {{"1", "2", "3"}, {"1", "3", "5"}}},
            {"-1.00 times row 0 was added to row 1", {{"1", "2", "3"}, {"0", "1", "2"}}},
            {"Backward Sub: -2.00 times row 1 was added to row 0",
             {{"1", "0", "-1"}, {"0", "1", "2"}}},
            {"Completed!", {{"1", "0", "-1"}, {"0", "1", "2"}}},
            {"Completed!", {{"1", "0", "-1"}, {"0", "1", "2"}}}, // nothing more to do
        };
        // The rows build on each other, so their order matters. Halving (2, 4, 6) gives (1, 2, 3);
        // subtracting that from (1, 3, 5) leaves (0, 1, 2); taking twice row 1 from row 0 turns
        // its last entry into 3 - 2 * 2 = -1.
        for (const auto& step : steps) {
            QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
            EXPECT_EQ(dialog.StatusText(), step.status);
            EXPECT_EQ(DisplayTexts(dialog, 3, 2), step.result) << step.status;
        }

        // An edit clears the result; Result then runs the whole reduction at once.
        TypeInto(dialog, 503, "4"); // row 1 is now (1, 4, 5)
        EXPECT_EQ(DisplayTexts(dialog, 3, 2), (Rows{{"0", "0", "0"}, {"0", "0", "0"}}));
        // From (2, 4, 6) and (1, 4, 5): row 0 becomes (1, 2, 3), row 1 becomes (0, 2, 2) and then
        // (0, 1, 1), and the back substitution gives 3 - 2 * 1 = 1 in row 0.
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "Completed!");
        EXPECT_EQ(DisplayTexts(dialog, 3, 2), (Rows{{"1", "0", "1"}, {"0", "1", "1"}}));

        // Six columns make the display cells 30 pixels wide; a new size is a new matrix.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(Item(dialog, IDC_MATRIX_COLUMNS), Qt::Key_Down);
        }
        EXPECT_EQ(dialog.StatusText(), "New Matrix");
        EXPECT_EQ(dialog.DisplayGrid().CellAt(5, 1)->GetSafeHwnd()->width(), 29);
        // The cell held 2 before the size changed, so a zero here shows that the typed entries are
        // dropped, not carried over into the wider matrix.
        EXPECT_EQ(dialog.EntryGrid().GetValue(0, 0), 0.0);
        EXPECT_EQ(dialog.DisplayGrid().GetText(0, 0), "0");
    });
}

// Checks what assistive tools read through Qt's accessibility interfaces. The status has its
// changing text as the name and its fixed caption as the description, so both are compared.
TEST(GaussDialogTest, ScreenReadersFindTheStatusTheListsAndTheCells) {
    CGaussDlg dialog;
    RunModal(dialog, [&] {
        QAccessibleInterface* status =
            QAccessible::queryAccessibleInterface(Item(dialog, IDC_MATRIX_STATUS));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->text(QAccessible::Name).toStdString(), "New Matrix");
        EXPECT_EQ(status->text(QAccessible::Description).toStdString(), "Status");
        const struct {
            int id;
            const char* label;
        } lists[] = {{IDC_MATRIX_ROWS, "Number of Rows"},
                     {IDC_MATRIX_COLUMNS, "Number of Columns"}};
        for (const auto& list : lists) {
            QAccessibleInterface* combo =
                QAccessible::queryAccessibleInterface(Item(dialog, list.id));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->role(), QAccessible::ComboBox);
            EXPECT_EQ(combo->text(QAccessible::Description).toStdString(), list.label);
            // Each relation pairs an interface with its kind, so first is the label widget.
            // Exactly one is expected, and its text ends in a colon that the list's own
            // description does not have.
            const auto labels = combo->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << list.label;
            EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(),
                      std::string(list.label) + ":");
        }
        // CellAt counts the column first, but the spoken text gives the row first: CellAt(1, 0) is
        // row 0, column 1. Entry cells carry this position in their name, result cells in their
        // description.
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(dialog.EntryGrid().CellAt(1, 0)->GetSafeHwnd());
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Matrix row 0, column 1");
        cell =
            QAccessible::queryAccessibleInterface(dialog.DisplayGrid().CellAt(0, 1)->GetSafeHwnd());
        EXPECT_EQ(cell->text(QAccessible::Description).toStdString(), "Result row 1, column 0");
        QAccessibleInterface* step =
            QAccessible::queryAccessibleInterface(Item(dialog, IDC_MATRIX_STEP));
        EXPECT_EQ(step->text(QAccessible::Name).toStdString(), "Step");
    });
}

// The matrix is chosen so that its exact answers are not two-decimal numbers, which makes the
// copied result and the exact window differ visibly.
TEST(GaussDialogTest, ContextMenuCopiesTheResultAndOpensTheExactResult) {
    CGaussDlg dialog;
    RunModal(dialog, [&] {
        QTest::keyClick(Item(dialog, IDC_MATRIX_COLUMNS), Qt::Key_Down);
        TypeMatrix(dialog, {{"3", "1", "1"}, {"0", "3", "1"}});
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        // The helper returns the labels the menu offered besides choosing one, so a single call
        // checks both the menu and the copy. The copied 0.22 is 0.33 - 0.33 * 0.33 = 0.2211
        // rounded.
        const auto offered = ChooseFromContextMenu(dialog, 500, "Copy Results");
        EXPECT_NE(std::find(offered.begin(), offered.end(), "Exact Result"), offered.end());
        EXPECT_EQ(GetClipboardText(), "Gaussian Elimination\n"
                                      "Result\n"
                                      "1\t0\t0.22\n"
                                      "0\t1\t0.33\n"
                                      "Completed!\n");

        ChooseFromContextMenu(dialog, 500, "Exact Result");
        CExactResultWnd& exact = dialog.ExactResultWindow();
        ASSERT_TRUE(exact.IsWindowVisible());
        EXPECT_EQ(exact.GetDlgItemText(IDC_EXACT_HEADING), "Reduced matrix");
        // CellId takes the row first, unlike CellAt. Exactly, the second unknown is 1/3 and the
        // first is (1 - 1/3) / 3 = 2/9.
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 2)), "2/9");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(1, 2)), "1/3");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::LineId(0)),
                  "The system has a unique solution.");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::LineId(1)),
                  "The two-decimal run reached the same matrix, rounded to two decimals.");
    });
}

// An entry cell made at run time offers the editing items a field offers, then the tool's;
// its Paste goes into the cell like typing.
TEST(GaussDialogTest, EntryCellKeepsItsEditingItemsInTheContextMenu) {
    CGaussDlg dialog;
    RunModal(dialog, [&] {
        // The selection matters: Paste replaces the selected "0", so the cell ends as "7" and not
        // as both digits.
        dialog.EntryGrid().FocusCell(0, 0); // its text "0" selected
        SetClipboardText("7");
        const auto offered = ChooseFromContextMenu(dialog, 500, "Paste");
        for (const char* item : {"Undo", "Cut", "Copy", "Paste", "Select All"}) {
            EXPECT_NE(std::find(offered.begin(), offered.end(), item), offered.end()) << item;
        }
        // The sizes are unsigned, so with fewer than three items the subtractions below would wrap
        // round and index outside the vector.
        ASSERT_GE(offered.size(), 3u);
        EXPECT_EQ(offered[offered.size() - 3], "Copy Results");
        EXPECT_EQ(offered[offered.size() - 2], "Exact Result");
        EXPECT_EQ(offered.back(), "Exact Row Reduction");
        EXPECT_EQ(dialog.EntryGrid().CellAt(0, 0)->GetWindowText(), "7");
        EXPECT_EQ(dialog.EntryGrid().GetValue(0, 0), 7.0);
    });
}

// While open, Exact Result shows the typed matrix of now: rebuilt in place after each edit,
// Step and Result, where it stays, no smaller, and without taking the keyboard from the tool.
TEST(GaussDialogTest, ExactResultFollowsTheToolAndCopiesItsText) {
    CGaussDlg dialog;
    RunModal(dialog, [&] {
        QTest::keyClick(Item(dialog, IDC_MATRIX_COLUMNS), Qt::Key_Down);
        TypeMatrix(dialog, {{"3", "1", "1"}, {"0", "3", "1"}});
        ChooseFromContextMenu(dialog, 500, "Exact Result");
        CExactResultWnd& exact = dialog.ExactResultWindow();
        ASSERT_TRUE(exact.IsOpen());
        ASSERT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 2)), "2/9");
        // Position and size as first opened, the baseline for the checks after the window's
        // contents have grown.
        const CRect opened = exact.GetWindowRect();

        TypeInto(dialog, 504, "7"); // row 0 is now (3, 1, 7)
        // The exact value is (7 - 1/3) / 3 = 20/9; with -998.77 below it is (-99877/100 - 1/3) / 3
        // = -299731/900, a longer text that the cell has to hold.
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 2)), "20/9");
        EXPECT_EQ(dialog.GetSafeHwnd()->focusWidget(),
                  dialog.EntryGrid().CellAt(2, 0)->GetSafeHwnd());
        TypeInto(dialog, 504, "-998.77");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 2)), "-299731/900");
        // Step changes the result grid and leaves the typed matrix alone, so the exact answer must
        // stay the same.
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 2)), "-299731/900");
        const CRect followed = exact.GetWindowRect();
        EXPECT_EQ(followed.left, opened.left);
        EXPECT_EQ(followed.top, opened.top);
        EXPECT_GE(followed.Width(), opened.Width());
        EXPECT_GE(followed.Height(), opened.Height());
        // A smaller matrix of texts keeps the window's size.
        TypeInto(dialog, 504, "1");
        EXPECT_EQ(exact.GetWindowRect().Width(), followed.Width());
        EXPECT_EQ(exact.GetWindowRect().Height(), followed.Height());

        // The last line is expected although the dialog was stepped only once and then edited, so
        // it does not depend on the dialog itself having reached "Completed!".
        const std::string text = "1\t0\t2/9\n"
                                 "0\t1\t1/3\n"
                                 "The system has a unique solution.\n"
                                 "The two-decimal run reached the same matrix, rounded to two "
                                 "decimals.\n";
        // Emptied before each copy, because both ways of copying must give the same text and a
        // leftover from before would hide a failure.
        SetClipboardText("");
        exact.SetActiveWindow(); // the keys go to the window the user is in
        QApplication::processEvents();
        QTest::keyClick(exact.GetSafeHwnd(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(GetClipboardText(), text);
        SetClipboardText("");
        // The returned list is compared whole: Copy must be the window's only menu item.
        EXPECT_EQ(ChooseFromContextMenu(exact, CExactResultWnd::CellId(1, 1), "Copy"),
                  std::vector<std::string>{"Copy"});
        EXPECT_EQ(GetClipboardText(), text);

        // Closed, it stays closed.
        exact.OnCommand(BN_CLICKED, IDCANCEL);
        ASSERT_FALSE(exact.IsOpen());
        TypeInto(dialog, 504, "2");
        EXPECT_FALSE(exact.IsOpen());
    });
}

} // namespace
