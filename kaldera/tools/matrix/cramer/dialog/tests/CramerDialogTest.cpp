/*
 * Drives the tool's dialog with keys, clicks and commands inside a modal loop and checks what its
 * windows then show. Each test builds a CCramerDlg and hands RunModal a lambda; entries go in
 * through TypeRows, and the outcome is read back from the result fields, the clipboard, the matrix
 * window or the plot. The matrix window is modal as well, so its checks are queued on a zero timer
 * before the command that opens it, and they end by closing it so that the command can return.
 */
#include "CCramerDlg.h"

#include "CDeterminantMatrixDlg.h"
#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "FrameStaticPainter.h"
#include "PlotTestSupport.h"
#include "ToolDialogChecks.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

using Results = std::array<std::string, 9>; // D, DX1 .. DX4, X1 .. X4
// Expected where a quantity has no value: a solution while D is 0, and both results of a variable
// beyond the chosen number.
const std::string U = "Undefined!";

// Counts up from IDC_CRAMER_D, so it relies on the nine result fields having consecutive ids in
// the order D, DX1 .. DX4, X1 .. X4.
Results ResultTexts(CCramerDlg& dialog) {
    Results texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = dialog.GetDlgItemText(IDC_CRAMER_D + static_cast<int>(k));
    }
    return texts;
}

// Types each row of the system into the entry grid as a user does.
void TypeRows(CCramerDlg& dialog, std::initializer_list<std::vector<const char*>> rows) {
    int r = 0;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Cell takes the column first, although the texts arrive row by row.
            auto* edit =
                qobject_cast<QLineEdit*>(dialog.Grid().Cell(static_cast<int>(c), r)->GetSafeHwnd());
            // A fatal assertion returns from the function it stands in, which is why this helper
            // returns void; the calling test carries on after it.
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            // Emptying the cell first makes the new keys replace the old entry instead of adding
            // to it.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, row[c]);
        }
        ++r;
    }
}

// The interface belongs to Qt and is not to be deleted; it is null for a widget that has none.
QAccessibleInterface* Accessible(CWnd* wnd) {
    return QAccessible::queryAccessibleInterface(wnd->GetSafeHwnd());
}

TEST(CramerDialogTest, TypedSystemsAndTheNumberOfVariables) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.Grid().Columns(), 3);
        EXPECT_EQ(dialog.Grid().Rows(), 2);
        // With every entry 0 the determinants are 0 and no solution is defined; DX3 and DX4 are
        // undefined because only two variables are in use.
        EXPECT_EQ(ResultTexts(dialog), (Results{"0", "0", "0", U, U, U, U, U, U}));
        const std::pair<int, const char*> radios[] = {{IDC_CRAMER_2_VARIABLES, "2 Variables"},
                                                      {IDC_CRAMER_3_VARIABLES, "3 Variables"},
                                                      {IDC_CRAMER_4_VARIABLES, "4 Variables"}};
        for (const auto& [id, name] : radios) {
            QAccessibleInterface* radio = Accessible(dialog.GetDlgItem(id));
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->role(), QAccessible::RadioButton);
            EXPECT_EQ(radio->text(QAccessible::Name), name);
        }
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_CRAMER_2_VARIABLES), BST_CHECKED);
        // Column 2 is the column of constants with two variables. The accessible name gives the
        // row first, the reverse of Cell's arguments.
        EXPECT_EQ(Accessible(dialog.Grid().Cell(2, 1))->text(QAccessible::Name),
                  "Matrix row 1, column 2");

        TypeRows(dialog, {{"2", "3", "6"}, {"1", "-1", "1"}});
        // D = 2 x -1 - 3 x 1 = -5, DX1 = 6 x -1 - 3 x 1 = -9 and DX2 = 2 x 1 - 6 x 1 = -4, so X1 =
        // 9/5 and X2 = 4/5, shown with two decimals.
        EXPECT_EQ(ResultTexts(dialog), (Results{"-5", "-9", "-4", U, U, "1.80", "0.80", U, U}));

        QTest::mouseClick(dialog.GetDlgItem(IDC_CRAMER_4_VARIABLES)->GetSafeHwnd(), Qt::LeftButton);
        EXPECT_EQ(dialog.Variables(), 4);
        EXPECT_EQ(dialog.Grid().Columns(), 5);
        EXPECT_EQ(dialog.Grid().GetValue(0, 0), 0.0); // every entry back to 0
        // A plot needs two equations in two unknowns, so its button is hidden here and comes back
        // with two variables at the end of the test.
        EXPECT_FALSE(dialog.GetDlgItem(IDC_TOOL_PLOT)->IsWindowVisible());
        TypeRows(dialog, {{"0", "1", "0", "0", "1"},
                          {"1", "0", "0", "0", "2"},
                          {"0", "0", "1", "0", "3"},
                          {"0", "0", "0", "1", "4"}});
        // The coefficients are the identity with its first two rows swapped, hence D = -1. The
        // rows read X2 = 1, X1 = 2, X3 = 3 and X4 = 4, and each DXj is Xj times -1.
        EXPECT_EQ(ResultTexts(dialog), (Results{"-1", "-2", "-1", "-3", "-4", "2", "1", "3", "4"}));

        QTest::mouseClick(dialog.GetDlgItem(IDC_CRAMER_3_VARIABLES)->GetSafeHwnd(), Qt::LeftButton);
        EXPECT_EQ(dialog.Grid().Rows(), 3);
        // The change cleared the entries again: D and three DXj are 0, while DX4 has gone out of
        // use.
        EXPECT_EQ(ResultTexts(dialog), (Results{"0", "0", "0", "0", U, U, U, U, U}));
        QTest::mouseClick(dialog.GetDlgItem(IDC_CRAMER_2_VARIABLES)->GetSafeHwnd(), Qt::LeftButton);
        EXPECT_TRUE(dialog.GetDlgItem(IDC_TOOL_PLOT)->IsWindowVisible());
    });
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one with
// right = 10 and one with left = 10 pass.
bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(CramerDialogTest, NoCellLiesUnderAButton) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        for (int radio : {IDC_CRAMER_2_VARIABLES, IDC_CRAMER_3_VARIABLES, IDC_CRAMER_4_VARIABLES}) {
            // The command is enough to change the number of variables, without a mouse click; the
            // grid's size is read after it, so the loops cover the new cells.
            dialog.OnCommand(BN_CLICKED, radio);
            const CMatrixGrid& grid = dialog.Grid();
            for (int c = 0; c < grid.Columns(); ++c) {
                for (int r = 0; r < grid.Rows(); ++r) {
                    const CRect cell = grid.Cell(c, r)->GetWindowRect();
                    // The plot button is hidden with four variables, yet its place is checked then
                    // too.
                    for (int button : {IDC_TOOL_PLOT, IDC_CRAMER_MATRIX, IDOK, IDC_TOOL_HELP}) {
                        EXPECT_FALSE(Overlap(cell, dialog.GetDlgItem(button)->GetWindowRect()))
                            << dialog.Variables() << " variables, cell " << c << ", " << r
                            << ", button " << button;
                    }
                }
            }
        }
    });
}

TEST(CramerDialogTest, CopyResultsGivesEachDeterminantAndSolutionBesideItsLabel) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        TypeRows(dialog, {{"2", "3", "6"}, {"1", "-1", "1"}});
        ChooseFromContextMenu(dialog, IDC_CRAMER_D, "Copy Results");
        // Tabs part the labels from the values, and DXj shares a line with its Xj. The lines of X3
        // and X4 are copied even with two variables in use, as undefined.
        EXPECT_EQ(GetClipboardText(), "Crammer's Rule\n"
                                      "Determinant=\t-5\n"
                                      "Determinant X1=\t-9\tX1 =\t1.80\n"
                                      "Determinant X2=\t-4\tX2 =\t0.80\n"
                                      "Determinant X3=\tUndefined!\tX3 =\tUndefined!\n"
                                      "Determinant X4=\tUndefined!\tX4 =\tUndefined!\n");
    });
}

TEST(CramerDialogTest, MatrixShowsTheDeterminantMatrices) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        QTest::mouseClick(dialog.GetDlgItem(IDC_CRAMER_3_VARIABLES)->GetSafeHwnd(), Qt::LeftButton);
        TypeRows(dialog, {{"1", "1", "1", "6"}, {"0", "2", "5", "-4"}, {"2", "5", "-1.5", "27"}});
        // Set once the queued lambda has found the window, so the test fails if the command
        // returns without having opened one.
        bool shown = false;
        // The command below blocks in the window's own modal loop. Queued beforehand, this lambda
        // runs from that loop, while MatrixWindow still gives the window.
        QTimer::singleShot(0, [&] {
            CDeterminantMatrixDlg* window = dialog.MatrixWindow();
            ASSERT_NE(window, nullptr);
            shown = true;
            EXPECT_EQ(window->GetWindowText(), "Determinant Matrix");
            // Beside the tool where the work area has room (here it has none on either side,
            // and the window stands against its right edge), within the work area.
            const CRect placed = window->GetWindowRect();
            const CRect area = dialog.GetScreenWorkArea();
            // The expected corner is worked out from the actual sizes and work area, so no fixed
            // screen coordinates are needed.
            const CRect beside =
                PlaceBeside(dialog.GetWindowRect(), placed.Width(), placed.Height(), area);
            EXPECT_EQ(std::vector<int>({placed.left, placed.top}),
                      std::vector<int>({beside.left, beside.top}));
            EXPECT_GE(placed.left, area.left);
            EXPECT_GE(placed.top, area.top);
            EXPECT_LE(placed.right, area.right);
            EXPECT_LE(placed.bottom, area.bottom);
            // D shows the coefficients, DXj the constants in its column j - 1.
            const std::vector<std::vector<std::string>> expected[] = {
                {{"1", "1", "1"}, {"0", "2", "5"}, {"2", "5", "-1.5"}},
                {{"6", "1", "1"}, {"-4", "2", "5"}, {"27", "5", "-1.5"}},
                {{"1", "6", "1"}, {"0", "-4", "5"}, {"2", "27", "-1.5"}},
                {{"1", "1", "6"}, {"0", "2", "-4"}, {"2", "5", "27"}},
            };
            for (int m = 0; m < 4; ++m) {
                const CMatrixDisplay* grid = window->Grid(m);
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->Title()->GetText(), m == 0 ? "Det" : "Det X" + std::to_string(m));
                for (int r = 0; r < 3; ++r) {
                    for (int c = 0; c < 3; ++c) {
                        // GetText takes the column first, whereas the expected texts are indexed
                        // by matrix, row and column.
                        EXPECT_EQ(
                            grid->GetText(c, r),
                            expected[m][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                            << m << " " << c << " " << r;
                    }
                }
            }
            // DX1 has the constants in column 0, so its cell in row 2 shows 27. The accessible
            // name includes the value, the description only the place.
            QAccessibleInterface* cell = Accessible(window->Grid(1)->Cell(0, 2));
            EXPECT_EQ(cell->text(QAccessible::Name), "Det X1, row 2, column 0, 27");
            EXPECT_EQ(cell->text(QAccessible::Description), "Det X1 row 2, column 0");
            // Closing the window ends its modal loop and lets the OnCommand that opened it return.
            window->EndDialog(IDOK);
        });
        dialog.OnCommand(BN_CLICKED, IDC_CRAMER_MATRIX);
        EXPECT_TRUE(shown);
        EXPECT_EQ(dialog.MatrixWindow(), nullptr);
    });
}

// The window is as high as its grids need, and every cell shows its whole text: "-11" keeps
// its minus, "-999.25" all its digits.
TEST(CramerDialogTest, DeterminantMatrixFitsItsGridsAndTheirTexts) {
    for (const int variables : {2, 3, 4}) {
        SCOPED_TRACE(variables);
        CCramerDlg dialog;
        RunModal(dialog, [&] {
            // The radio buttons have consecutive ids, so three variables are
            // IDC_CRAMER_2_VARIABLES + 1.
            QTest::mouseClick(
                dialog.GetDlgItem(IDC_CRAMER_2_VARIABLES + variables - 2)->GetSafeHwnd(),
                Qt::LeftButton);
            // The coefficients are all -11 and the constant is -999.25. D shows only the short
            // text, and each DXj has one column of the long one, so both widths are measured.
            std::vector<const char*> row(static_cast<std::size_t>(variables + 1), "-11");
            row.back() = "-999.25";
            // The length of an initializer_list is fixed when compiling, so each number of rows
            // needs its own call.
            if (variables == 2) {
                TypeRows(dialog, {row, row});
            } else if (variables == 3) {
                TypeRows(dialog, {row, row, row});
            } else {
                TypeRows(dialog, {row, row, row, row});
            }
            QTimer::singleShot(0, [&] {
                CDeterminantMatrixDlg* window = dialog.MatrixWindow();
                ASSERT_NE(window, nullptr);
                int lowest = 0;
                // Inclusive, because n variables give n + 1 grids, with D at 0.
                for (int m = 0; m <= variables; ++m) {
                    const CMatrixDisplay* grid = window->Grid(m);
                    ASSERT_NE(grid, nullptr);
                    lowest =
                        std::max(lowest, static_cast<int>(grid->Frame()->GetWindowRect().bottom));
                    for (int r = 0; r < variables; ++r) {
                        for (int c = 0; c < variables; ++c) {
                            QWidget* cell = grid->Cell(c, r)->GetSafeHwnd();
                            const std::string text = grid->GetText(c, r);
                            // The width needed includes what the sunken, right-aligned frame takes
                            // around the text, and is measured in the cell's own font.
                            const int needed = FrameStaticWidthFor(
                                QFontMetrics(cell->font())
                                    .horizontalAdvance(QString::fromStdString(text)),
                                FS_SUNKEN | FS_RIGHT);
                            EXPECT_GE(cell->width(), needed) << m << " " << text;
                        }
                    }
                }
                const CRect client = window->GetClientRect();
                // The client area has its own coordinates while the frames were measured on the
                // screen, so its bottom edge is mapped to the screen before the two are compared.
                const int clientBottom =
                    window->GetSafeHwnd()->mapToGlobal(QPoint(0, client.bottom)).y();
                EXPECT_EQ(clientBottom - lowest, 10);
                window->EndDialog(IDOK);
            });
            dialog.OnCommand(BN_CLICKED, IDC_CRAMER_MATRIX);
        });
    }
}

TEST(CramerDialogTest, PlotDrawsBothEquationsAndClosesWithMoreVariables) {
    CCramerDlg dialog;
    RunModal(dialog, [&] {
        TypeRows(dialog, {{"0", "1", "5"}, {"1", "-1", "0"}}); // y = 5 and y = x
        CPlotWnd* plot = OpenPlot(dialog);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Crammer's Rule");
        // A coefficient 0 drops its term and a coefficient 1 its digit, so the row 0, 1, 5 becomes
        // X!2 = 5.
        EXPECT_EQ(PlotCaption().GetWindowText(), "@ F1: X!2 = 5 @ F2: X!1-X!2 = 0");
        const QImage image = GrabClient(*plot);
        // The origin lies at pixel (200, 178) with one pixel to a unit, and pixel rows count
        // downward. At x = 40 the first line is therefore in row 173 and the second in row 138;
        // the colour tells them apart.
        EXPECT_EQ(image.pixel(200 + 40, 178 - 5), qRgb(0, 0, 128));  // F1(40) = 5
        EXPECT_EQ(image.pixel(200 + 40, 178 - 40), qRgb(128, 0, 0)); // F2(40) = 40

        const std::string text = PrintedText(*plot);
        // D = 0 x -1 - 1 x 1 = -1 and both DXj are -5, so both solutions are 5, the point where
        // the lines cross. Each line is looked for on its own, whatever else is printed around it.
        for (const char* line :
             {"Crammer's Rule", "Determinant X1 = -5", "Determinant X2 = -5", "X1 = 5", "X2 = 5"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }

        // The open plot belongs to a system of two variables, so choosing three closes it; the
        // pointer taken above is not used past this point.
        dialog.OnCommand(BN_CLICKED, IDC_CRAMER_3_VARIABLES);
        EXPECT_EQ(dialog.PlotWindow(), nullptr);
    });
}

} // namespace
