#include "CInverseDlg.h"

#include "InverseIds.h"
#include "PlotTestSupport.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = CTextMatrix;

QWidget* Item(CDialog& dialog, int id) {
    CWnd* item = dialog.GetDlgItem(id);
    return item ? item->GetSafeHwnd() : nullptr;
}

Rows Texts(CMatrixGridBase& grid, int size) {
    EXPECT_EQ(grid.Rows(), size);
    EXPECT_EQ(grid.Columns(), size);
    return grid.Texts();
}

TEST(InverseDialogTest, InvertsInTheEntryGridAndStopsOnASingularMatrix) {
    CInverseDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.StatusText(), "New Matrix");
        EXPECT_EQ(dialog.DisplayGrid().Title()->GetText(), "Inverse");
        TypeMatrix(dialog, {{"2", "1"}, {"1", "1"}});
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "The row 0 was divided by 2");
        EXPECT_EQ(Texts(dialog.EntryGrid(), 2), (Rows{{"1", "0.50"}, {"1", "1"}}));
        EXPECT_EQ(Texts(dialog.DisplayGrid(), 2), (Rows{{"0.50", "0"}, {"0", "1"}}));
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "Completed!");
        EXPECT_EQ(Texts(dialog.EntryGrid(), 2), (Rows{{"1", "0"}, {"0", "1"}}));
        EXPECT_EQ(Texts(dialog.DisplayGrid(), 2), (Rows{{"1", "-1"}, {"-1", "2"}}));

        // An edit puts the identity back; the next run starts from the cells as they are.
        TypeMatrix(dialog, {{"1", "2"}, {"2", "4"}});
        EXPECT_EQ(Texts(dialog.DisplayGrid(), 2), (Rows{{"1", "0"}, {"0", "1"}}));
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "-2.00 times row 0 was added to row 1");
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "The matrix is not invertible!");
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        EXPECT_EQ(Texts(dialog.EntryGrid(), 2), (Rows{{"1", "2"}, {"0", "0"}}));

        // A larger size from the keyboard: a new matrix of zeros.
        QTest::keyClick(Item(dialog, IDC_MATRIX_ROWS), Qt::Key_Down);
        EXPECT_EQ(dialog.StatusText(), "New Matrix");
        EXPECT_EQ(Texts(dialog.EntryGrid(), 3), Rows(3, 3, "0"));
        EXPECT_EQ(dialog.DisplayGrid().CellAt(2, 2)->GetSafeHwnd()->width(), 49);
        QAccessibleInterface* combo =
            QAccessible::queryAccessibleInterface(Item(dialog, IDC_MATRIX_ROWS));
        EXPECT_EQ(combo->text(QAccessible::Description).toStdString(), "Matrix Size");
        EXPECT_EQ(combo->relations(QAccessible::Label).size(), 1);
    });
}

TEST(InverseDialogTest, ExactResultInvertsTheMatrixTheRunStartedFrom) {
    CInverseDlg dialog;
    RunModal(dialog, [&] {
        TypeMatrix(dialog, {{"3", "1"}, {"0", "3"}});
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        ASSERT_EQ(Texts(dialog.EntryGrid(), 2), (Rows{{"1", "0"}, {"0", "1"}}));
        ChooseFromContextMenu(dialog, 500, "Exact Result");
        CExactResultWnd& exact = dialog.ExactResultWindow();
        EXPECT_EQ(exact.GetDlgItemText(IDC_EXACT_HEADING), "Inverse");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 0)), "1/3");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-1/9");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(1, 0)), "0");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::LineId(0)),
                  "The two-decimal run reached the same matrix, rounded to two decimals.");

        // A singular matrix says so.
        TypeMatrix(dialog, {{"1", "2"}, {"2", "4"}});
        ChooseFromContextMenu(dialog, 501, "Exact Result");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::LineId(0)),
                  "The matrix is singular: it has no inverse.");
    });
}

// The run works on the entry grid itself; Exact Result keeps showing the inverse of the
// matrix the run started from until an edit starts a new one.
TEST(InverseDialogTest, ExactResultFollowsTheMatrixTheRunStartedFrom) {
    CInverseDlg dialog;
    RunModal(dialog, [&] {
        TypeMatrix(dialog, {{"3", "1"}, {"0", "3"}});
        ChooseFromContextMenu(dialog, 500, "Exact Result");
        CExactResultWnd& exact = dialog.ExactResultWindow();
        ASSERT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-1/9");
        QTest::mouseClick(Item(dialog, IDC_MATRIX_STEP), Qt::LeftButton);
        ASSERT_EQ(Texts(dialog.EntryGrid(), 2), (Rows{{"1", "0.33"}, {"0", "3"}}));
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-1/9");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 0)), "1/3");
        // An edit: the matrix is now what the entry grid holds, (1, 0.33; 0, 2).
        TypeInto(dialog, 503, "2");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 0)), "1");
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::CellId(0, 1)), "-33/200");
        // A singular matrix leaves no cells.
        TypeInto(dialog, 503, "0");
        EXPECT_EQ(exact.GetDlgItem(CExactResultWnd::CellId(0, 0)), nullptr);
        EXPECT_EQ(exact.GetDlgItemText(CExactResultWnd::LineId(0)),
                  "The matrix is singular: it has no inverse.");
    });
}

// The exact run in the dialog: the textbook matrix's inverse, 0.50 and 1 where two decimals
// show 0.51 and 1.01.
TEST(InverseDialogTest, ExactRowReductionFromTheContextMenu) {
    CInverseDlg dialog;
    RunModal(dialog, [&] {
        QTest::keyClick(Item(dialog, IDC_MATRIX_ROWS), Qt::Key_Down);
        const Rows textbook{{"2", "-1", "0"}, {"-1", "2", "-1"}, {"0", "-1", "2"}};
        TypeMatrix(dialog, textbook);
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        EXPECT_EQ(dialog.DisplayGrid().GetText(1, 0), "0.51");
        // Switching is an entry change: the identity is back, and the next run starts from
        // the entry grid as it is, here the matrix typed again.
        ChooseFromContextMenu(dialog, 500, "Exact Row Reduction");
        EXPECT_EQ(Texts(dialog.DisplayGrid(), 3),
                  (Rows{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}));
        TypeMatrix(dialog, textbook);
        QTest::mouseClick(Item(dialog, IDC_MATRIX_RESULT), Qt::LeftButton);
        EXPECT_EQ(dialog.StatusText(), "Completed!");
        EXPECT_EQ(Texts(dialog.EntryGrid(), 3),
                  (Rows{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}));
        EXPECT_EQ(
            Texts(dialog.DisplayGrid(), 3),
            (Rows{{"0.75", "0.50", "0.25"}, {"0.50", "1", "0.50"}, {"0.25", "0.50", "0.75"}}));
    });
}

} // namespace
