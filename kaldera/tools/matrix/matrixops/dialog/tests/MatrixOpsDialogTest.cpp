/*
 * Drives the Matrix Operations dialog through its Qt widgets with simulated keys and clicks, then
 * compares the status line, the result cells, the clipboard and the accessibility data with fixed
 * texts. Each test makes its own dialog and does its work in a callback given to RunModal.
 * TypeRows, ChooseByKeyboard and Click supply the input, and ResultTexts reads the result grid
 * back. Steps within a test build on each other, since entries, sizes and operation carry over
 * from one to the next.
 */
#include "CMatrixOpsDlg.h"

#include "Clipboard.h"
#include "PlotTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::vector<std::string>>; // row by row

// GetText takes the column first; the texts are turned into rows here so that expected results can
// be written as the matrix looks.
Texts ResultTexts(CMatrixOpsDlg& dialog) {
    Texts texts(static_cast<std::size_t>(dialog.Result().Rows()));
    for (int r = 0; r < dialog.Result().Rows(); ++r) {
        for (int c = 0; c < dialog.Result().Columns(); ++c) {
            texts[static_cast<std::size_t>(r)].push_back(dialog.Result().GetText(c, r));
        }
    }
    return texts;
}

// Fills the grid from its top left cell, one inner list for each row. The rows must fit the
// current grid size. The assertion needs a void function and ends only this helper, not the test
// that called it.
void TypeRows(CMatrixGrid& grid, std::initializer_list<std::vector<const char*>> rows) {
    int r = 0;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            auto* edit = qobject_cast<QLineEdit*>(grid.Cell(static_cast<int>(c), r)->GetSafeHwnd());
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            // The old text, such as the initial "0", is selected and deleted first, or the new
            // digits would be added to it.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, row[c]);
        }
        ++r;
    }
}

// Chooses item index of a size list with the keyboard alone: open, move, Enter.
void ChooseByKeyboard(CMatrixOpsDlg& dialog, int id, int index) {
    auto* list = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetSafeHwnd());
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // Alt+Down opens the list of a combo box without changing its choice.
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->view()->isVisible());
    // A list has four items, so four Up keys reach the first one from wherever the selection
    // stands; the Down keys then count from item 0.
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(list->view(), Qt::Key_Up);
    }
    for (int k = 0; k < index; ++k) {
        QTest::keyClick(list->view(), Qt::Key_Down);
    }
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_EQ(list->currentIndex(), index);
}

void Click(CMatrixOpsDlg& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id)->GetSafeHwnd(), Qt::LeftButton);
}

const char* kCannot = "The matrices cannot be performed with selected operation";

// Checks what a screen reader is told: the role, name and description of the controls, and the
// label tied to each size list.
TEST(MatrixOpsDialogTest, ControlsForScreenReaders) {
    CMatrixOpsDlg dialog;
    RunModal(dialog, [&] {
        const std::pair<int, const char*> lists[] = {{IDC_MATRIX_OPS_ROWS_A, "Matrix A Row"},
                                                     {IDC_MATRIX_OPS_COLUMNS_A, "Matrix A Col"},
                                                     {IDC_MATRIX_OPS_ROWS_B, "Matrix B Row"},
                                                     {IDC_MATRIX_OPS_COLUMNS_B, "Matrix B Col"}};
        for (const auto& [id, label] : lists) {
            QAccessibleInterface* list =
                QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetSafeHwnd());
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->role(), QAccessible::ComboBox);
            EXPECT_EQ(list->text(QAccessible::Description), label);
            // The relation leads from the list to its label widget; exactly one label must be tied
            // to it.
            const auto labels = list->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << label;
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), label);
        }
        // Item 0 is selected at the start, which is size 2.
        EXPECT_EQ(dialog.GetDlgItem(IDC_MATRIX_OPS_COLUMNS_B)->GetWindowText(), "2 Columns");
        const std::pair<int, const char*> radios[] = {{IDC_MATRIX_OPS_ADD, "Addition"},
                                                      {IDC_MATRIX_OPS_SUBTRACT, "Subtraction"},
                                                      {IDC_MATRIX_OPS_MULTIPLY, "Multiplication"}};
        for (const auto& [id, name] : radios) {
            QAccessibleInterface* radio =
                QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetSafeHwnd());
            EXPECT_EQ(radio->role(), QAccessible::RadioButton);
            EXPECT_EQ(radio->text(QAccessible::Name), name);
        }
        QAccessibleInterface* status =
            QAccessible::queryAccessibleInterface(dialog.Status().GetSafeHwnd());
        EXPECT_EQ(status->role(), QAccessible::StaticText);
        EXPECT_EQ(status->text(QAccessible::Name), "Matrix A is added to Matrix B");
        EXPECT_EQ(status->text(QAccessible::Description), "Status");
        // Cell takes the column first, so (1, 0) is the cell that the name calls row 0, column 1.
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(dialog.GridB().Cell(1, 0)->GetSafeHwnd());
        EXPECT_EQ(cell->text(QAccessible::Name), "Matrix B row 0, column 1");
    });
}

TEST(MatrixOpsDialogTest, OperationsOnTypedMatrices) {
    CMatrixOpsDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.Status().GetText(), "Matrix A is added to Matrix B");
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"0", "0"}, {"0", "0"}}));
        EXPECT_EQ(dialog.Result().Title()->GetText(), "Solution");
        TypeRows(dialog.GridA(), {{"1", "2"}, {"3", "4"}});
        TypeRows(dialog.GridB(), {{"5", "6"}, {"7", "8.5"}});
        // 4 + 8.5 gives "12.50": a fraction shows two decimals, a whole number none.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"6", "8"}, {"10", "12.50"}}));
        Click(dialog, IDC_MATRIX_OPS_MULTIPLY);
        EXPECT_EQ(dialog.Status().GetText(), "Matrix A multiplies Matrix B");
        // The top right cell is 1 x 6 + 2 x 8.5 = 23 and the one below it 3 x 6 + 4 x 8.5 = 52,
        // both whole again.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"19", "23"}, {"43", "52"}}));
        // Typing alone must update the product, with no further click: 1 x 6 + 2 x 8 = 22 and 3 x
        // 6 + 4 x 8 = 50.
        TypeRows(dialog.GridB(), {{"5", "6"}, {"7", "8"}});
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"19", "22"}, {"43", "50"}}));
        // The arrow keys move through the operations as well.
        QWidget* multiply = dialog.GetDlgItem(IDC_MATRIX_OPS_MULTIPLY)->GetSafeHwnd();
        // A widget gets the keyboard focus only in an active window, so the test waits for
        // activation before it sends the arrow key.
        multiply->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(multiply->window()));
        multiply->setFocus();
        // Left moves from Multiplication to the button before it, and the dialog must react as it
        // does to a click.
        QTest::keyClick(multiply, Qt::Key_Left);
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_MATRIX_OPS_SUBTRACT), BST_CHECKED);
        EXPECT_EQ(dialog.Status().GetText(), "Matrix A is subtracted from Matrix B");
        // The entries differ by 4 in each cell; A - B would give -4.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"4", "4"}, {"4", "4"}})); // B - A
    });
}

// The copied text starts with the title of the tool, then has the result grid with tabs between
// cells, then the status line. The entries of A and B must not appear in it.
TEST(MatrixOpsDialogTest, CopyResultsGivesTheSolutionAndTheStatus) {
    CMatrixOpsDlg dialog;
    RunModal(dialog, [&] {
        TypeRows(dialog.GridA(), {{"1", "2"}, {"3", "4"}});
        TypeRows(dialog.GridB(), {{"5", "6"}, {"7", "8"}});
        Click(dialog, IDC_MATRIX_OPS_MULTIPLY);
        ChooseFromContextMenu(dialog, IDC_MATRIX_OPS_STATUS, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Matrix Operations\n"
                                      "Solution\n"
                                      "19\t22\n"
                                      "43\t50\n"
                                      "Matrix A multiplies Matrix B\n");
    });
}

TEST(MatrixOpsDialogTest, SizesByKeyboardAndTheResultShape) {
    CMatrixOpsDlg dialog;
    RunModal(dialog, [&] {
        // Multiplication chosen before the sizes: A 2 x 3 times B 3 x 2.
        Click(dialog, IDC_MATRIX_OPS_MULTIPLY);
        // Index 1 is size 3. A is now 2 x 3 and B still 2 x 2, so 3 columns meet 2 rows and the
        // product is refused.
        ChooseByKeyboard(dialog, IDC_MATRIX_OPS_COLUMNS_A, 1);
        EXPECT_EQ(dialog.Status().GetText(), kCannot);
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"E", "E"}, {"E", "E"}}));
        // With 3 rows in B the sizes fit, and the "E" cells must give way to zeros.
        ChooseByKeyboard(dialog, IDC_MATRIX_OPS_ROWS_B, 1);
        EXPECT_EQ(dialog.Status().GetText(), "Matrix A multiplies Matrix B");
        EXPECT_EQ(dialog.GridA().Columns(), 3);
        EXPECT_EQ(dialog.GridB().Rows(), 3);
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"0", "0"}, {"0", "0"}}));

        TypeRows(dialog.GridA(), {{"1", "2", "3"}, {"4", "5", "6"}});
        TypeRows(dialog.GridB(), {{"7", "8"}, {"9", "10"}, {"11", "12"}});
        // The first row is 1 x 7 + 2 x 9 + 3 x 11 = 58 and 1 x 8 + 2 x 10 + 3 x 12 = 64.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"58", "64"}, {"139", "154"}}));

        // Addition takes the shape of A, keeping every entry; the sizes do not fit it.
        Click(dialog, IDC_MATRIX_OPS_ADD);
        EXPECT_EQ(dialog.Status().GetText(), kCannot);
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"E", "E", "E"}, {"E", "E", "E"}}));
        // Column 2, row 1 of A and column 1, row 2 of B are their last cells, so these two checks
        // cover the far corner of each grid.
        EXPECT_EQ(dialog.GridA().GetValue(2, 1), 6.0);
        EXPECT_EQ(dialog.GridB().GetValue(1, 2), 12.0);
        Click(dialog, IDC_MATRIX_OPS_MULTIPLY);
        // The way back to the product also rebuilds the grids, and the kept entries must give the
        // same result as before.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"58", "64"}, {"139", "154"}}));

        // A size change starts again from zeros.
        ChooseByKeyboard(dialog, IDC_MATRIX_OPS_COLUMNS_B, 2);
        EXPECT_EQ(dialog.GridA().GetValue(0, 0), 0.0);
        // Index 2 gives B 4 columns, so the result is 2 x 4. Its cells stay 50 wide until a fifth
        // column makes them 40.
        EXPECT_EQ(ResultTexts(dialog), (Texts{{"0", "0", "0", "0"}, {"0", "0", "0", "0"}}));
        EXPECT_EQ(dialog.Result().CellWidth(), 50);
        ChooseByKeyboard(dialog, IDC_MATRIX_OPS_COLUMNS_B, 3);
        EXPECT_EQ(dialog.Result().Columns(), 5);
        EXPECT_EQ(dialog.Result().CellWidth(), 40);
    });
}

} // namespace
