/*
 * Drives the trigonometry dialog through its controls and checks what the user would see or hear:
 * the result table, the copied text, the plot's pixels and the controls' spoken names. Each test
 * makes its own dialog and does its work in the lambda given to RunModal, while the dialog is up.
 * The typed values go in one field at a time, and the checks read the table or plot that results.
 * The plot test also sets the shared graph state, which lies outside the dialog.
 */
#include "CTrigDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "ToolDialogChecks.h"

#include <gtest/gtest.h>

#include <utility>

#include <array>
#include <string>

namespace {

using Row = std::array<std::string, 4>;

std::array<Row, 3> Table(CTrigDlg& dialog) {
    std::array<Row, 3> rows;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The table's control ids run row by row, four to a row: row 2, column 1 is
            // IDC_RESULT_TABLE + 4 * 2 + 1 = IDC_RESULT_TABLE + 9.
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
                dialog.GetDlgItemText(IDC_RESULT_TABLE + 4 * r + c);
        }
    }
    return rows;
}

TEST(TrigDialogTest, TypingRecomputesTheTable) {
    CTrigDlg dialog;
    RunModal(dialog, [&] {
        // Defaults: X 1, 3, 5 and every function 0.
        EXPECT_EQ(Table(dialog),
                  (std::array<Row, 3>{Row{"1", "0", "0", "0"}, Row{"3", "0", "0", "0"},
                                      Row{"5", "0", "0", "0"}}));
        TypeInto(dialog, IDC_TRIG_A, "1");
        TypeInto(dialog, IDC_TRIG_B, "1");
        TypeInto(dialog, IDC_TRIG_C, "1");
        TypeInto(dialog, IDC_INITIAL_X, "0");
        TypeInto(dialog, IDC_INCREMENT, "1");
        EXPECT_EQ(Table(dialog),
                  (std::array<Row, 3>{Row{"0", "0", "1", "0"}, Row{"1", "0.84", "0.54", "1.56"},
                                      Row{"2", "0.91", "-0.42", "-2.19"}}));
        // Without a step all three rows stand at X = 0, so they must be equal.
        TypeInto(dialog, IDC_INCREMENT, "0");
        const auto rows = Table(dialog);
        EXPECT_EQ(rows[0], rows[1]);
        EXPECT_EQ(rows[1], rows[2]);
    });
}

TEST(TrigDialogTest, CopyResultsGivesTheTableAsTabSeparatedRows) {
    CTrigDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_TRIG_A, "1");
        TypeInto(dialog, IDC_TRIG_B, "1");
        TypeInto(dialog, IDC_TRIG_C, "1");
        TypeInto(dialog, IDC_INITIAL_X, "0");
        TypeInto(dialog, IDC_INCREMENT, "1");
        // The menu is opened on one inner cell (row 1, column 1), yet the copy must hold the
        // title, the equation, the headings and all three rows.
        ChooseFromContextMenu(dialog, IDC_RESULT_TABLE + 5, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Trigonometry Functions\n" +
                                          TrigEquationText(CTrigInput{1, 1, 1, 0, 1}) +
                                          "\n"
                                          "X\tF(x) of SINE\tF(x) of COS\tF(x) of TAN\n"
                                          "0\t0\t1\t0\n"
                                          "1\t0.84\t0.54\t1.56\n"
                                          "2\t0.91\t-0.42\t-2.19\n");
    });
}

TEST(TrigDialogTest, PlotCheckBoxesRedrawWithoutTheCurveButKeepTheLegend) {
    // The drawing scale is set before the dialog exists, so that the pixel counts below do not
    // depend on state left by another test.
    GraphState().zoomIn = 1;
    GraphState().zoom = 10;
    GraphState().gridStep = 1;
    CTrigDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_TRIG_A, "5");
        TypeInto(dialog, IDC_TRIG_B, "1");
        TypeInto(dialog, IDC_TRIG_C, "1");
        CPlotWnd* plot = OpenPlot(dialog);
        // ASSERT_NE leaves only the lambda, so the check after RunModal still runs when no plot
        // opened.
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Trigonometry Functions");
        const QRgb teal = qRgb(0, 128, 128);
        const QRgb maroon = qRgb(128, 0, 0);
        const QImage all = GrabClient(*plot);
        const int tealWithTan = CountPixels(all, teal);
        EXPECT_GT(CountPixels(all, qRgb(0, 0, 128)), 100);
        EXPECT_GT(CountPixels(all, maroon), 100);
        EXPECT_GT(tealWithTan, 100);

        const int paints = plot->PaintCount();
        // As in Win32, setting the check state sends no click notice, so the command is delivered
        // by hand on the next line.
        dialog.CheckDlgButton(IDC_TRIG_PLOT_TAN, BST_UNCHECKED);
        dialog.OnCommand(BN_CLICKED, IDC_TRIG_PLOT_TAN);
        // The repaint may still be queued; the events must run before the paint count and the
        // pixels are read.
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        const QImage noTan = GrabClient(*plot);
        // Only the legend's short sample line is still teal.
        const int tealWithoutTan = CountPixels(noTan, teal);
        EXPECT_GT(tealWithoutTan, 0);
        EXPECT_LE(tealWithoutTan, 12);
        EXPECT_GT(CountPixels(noTan, maroon), 100);

        // Plot on the open window redraws it.
        const int before = plot->PaintCount();
        dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), before);
        // The same pointer shows that a second Plot keeps the open window and does not make
        // another.
        EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), plot);
    });
    // Once the modal run is over the dialog has no plot window, so the pointer taken inside the
    // lambda must not be used here.
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr);
}

TEST(TrigDialogTest, FieldsAreNamedByTheirSymbolOrLabel) {
    const std::pair<int, const char*> named[] = {{IDC_TRIG_A, "A"},
                                                 {IDC_TRIG_B, "B"},
                                                 {IDC_TRIG_C, "c"},
                                                 {IDC_INITIAL_X, "Initial X"},
                                                 {IDC_INCREMENT, "Increment"},
                                                 {IDC_TRIG_PLOT_TAN, "Plot Tan"},
                                                 {IDC_TOOL_PLOT, "Plot"}};
    CTrigDlg dialog;
    RunModal(dialog, [&] {
        for (const auto& [id, name] : named) {
            EXPECT_EQ(AccessibleNameOf(dialog, id), name) << id;
        }
    });
}

} // namespace
