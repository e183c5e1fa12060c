#include "CDerivativeDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "Clipboard.h"
#include "Help.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"
#include "ToolDialogChecks.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Maroon = qRgb(128, 0, 0);
constexpr QRgb Teal = qRgb(0, 128, 128);

// Cell ids run on row by row, four to a row, so Cell(1, 2) is IDC_RESULT_TABLE + 6.
constexpr int Cell(int row, int column) {
    return IDC_RESULT_TABLE + row * 4 + column;
}

// The twelve cells, row by row.
std::string Table(CDerivativeDlg& dialog) {
    std::string text;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            text += dialog.GetDlgItemText(Cell(row, column)) + (column == 3 ? "\n" : " ");
        }
    }
    return text;
}

TEST(DerivativeDialogTest, TypingRecomputesTheTable) {
    CDerivativeDlg dialog;
    RunModal(dialog, [&] {
        // The denominator's numbers all start at zero, so F is undefined at every X until g, h and
        // i are typed.
        EXPECT_EQ(Table(dialog), "1.00 Undefined! Undefined! Undefined!\n"
                                 "3.00 Undefined! Undefined! Undefined!\n"
                                 "5.00 Undefined! Undefined! Undefined!\n");
        TypeInto(dialog, FractionField('g'), "1");
        TypeInto(dialog, FractionField('h'), "1");
        TypeInto(dialog, FractionField('i'), "1"); // F(X) = 1 / X
        TypeInto(dialog, IDC_INITIAL_X, "-2");
        // For 1/X the derivatives are -1/X^2 and 2/X^3: at -2 they give -0.25 and -0.25, at 2 they
        // give -0.25 and 0.25. The middle row falls exactly on the pole at 0.
        EXPECT_EQ(Table(dialog), "-2.00 -0.50 -0.25 -0.25\n"
                                 "0.00 Undefined! Undefined! Undefined!\n"
                                 "2.00 0.50 -0.25 0.25\n");
        ChooseFromContextMenu(dialog, Cell(1, 2), "Copy Results");
        // The copy holds the title, the equation, a header and the rows, with tabs between the
        // cells so that it can be pasted as a table.
        EXPECT_EQ(GetClipboardText(), "Derivative\n"
                                      "F(X) = [+1] / [X]\n"
                                      "X\tF(X)\tF'(X)\tF''(X)\n"
                                      "-2.00\t-0.50\t-0.25\t-0.25\n"
                                      "0.00\tUndefined!\tUndefined!\tUndefined!\n"
                                      "2.00\t0.50\t-0.25\t0.25\n");
        TypeInto(dialog, IDC_INCREMENT, "0");
        EXPECT_EQ(Table(dialog), "-2.00 -0.50 -0.25 -0.25\n"
                                 "-2.00 -0.50 -0.25 -0.25\n"
                                 "-2.00 -0.50 -0.25 -0.25\n");
        // Out of range: refused with the field's range, the table stays.
        std::string message;
        // The hook answers the box with OK by itself and keeps its text, so the test does not wait
        // for a click.
        SetMessageBoxHook([&](const MessageBoxInfo& box) {
            message = box.text;
            return IDOK;
        });
        // The key is added to the 1 already in the field. The resulting 15 lies above the limit of
        // 4, so the field must go back to 1 and the results must not change.
        QTest::keyClicks(dialog.GetDlgItem(FractionField('i'))->GetSafeHwnd(), "5"); // 15
        CaptureMessageBoxes();
        EXPECT_EQ(message, "Input range: 0.00 to 4.00");
        EXPECT_EQ(dialog.GetDlgItemText(FractionField('i')), "1");
        EXPECT_EQ(dialog.GetDlgItemText(Cell(0, 1)), "-0.50");

        ExpectFractionToolNames(dialog, {{Cell(0, 1), "-0.50"}, {Cell(1, 0), "-2.00"}});

        dialog.OnCommand(BN_CLICKED, IDC_TOOL_HELP);
        EXPECT_NE(CurrentHelpPage().find("2001"), std::string::npos) << CurrentHelpPage();
        WinHelp(HELP_QUIT);
    });
}

class DerivativePlotTest : public ::testing::Test {
protected:
    // F(X) = X^2 / 1 and its plot window at a known size.
    CPlotWnd* OpenSquarePlot() {
        TypeInto(dialog, FractionField('a'), "1");
        TypeInto(dialog, FractionField('b'), "2");
        // The constant 1 in the denominator is needed: with it left at zero the function would be
        // undefined everywhere.
        TypeInto(dialog, FractionField('n'), "1");
        return OpenPlot(dialog);
    }

    CDerivativeDlg dialog;
};

TEST_F(DerivativePlotTest, DrawsTheThreeCurvesAndFollowsTheFields) {
    RunModal(dialog, [&] {
        CPlotWnd* plot = OpenSquarePlot();
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "1st and 2nd Derivative");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = [+X^2] / [+1]");
        QImage image = GrabClient(*plot);
        // One pixel is one unit from the origin at (200, 178). Each curve is probed where the
        // others are far away: at x = 10, F' is 20 while F is 100, and at x = 35, F'' is 2 while
        // F' is 70.
        EXPECT_EQ(image.pixel(200 + 5, 178 - 25), Navy);    // F = 25
        EXPECT_EQ(image.pixel(200 + 10, 178 - 20), Maroon); // F' = 20
        EXPECT_EQ(image.pixel(200 + 35, 178 - 2), Teal);    // F'' = 2

        // The hover read-out names every curve.
        RestMouseOn(*plot, QPoint(205, 100));
        // The mouse rests at pixel column 205, which is x = 205 - 200 = 5. The values belong to
        // the curves at that x, not to the height of the pointer.
        EXPECT_EQ(plot->TipText(), "x = 5   F(x) = 25   F'(x) = 10   F''(x) = 2");

        // Typing redraws at once; Graph Setup's zoom is followed on the next paint.
        const int paints = plot->PaintCount();
        TypeInto(dialog, FractionField('a'), "2");
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 35, 178 - 4), Teal); // F'' = 4
        GraphState().zoomIn = 1;
        GraphState().zoom = 2;
        plot->Redraw();
        ProcessEvents(20);
        // At zoom 2 each unit takes two pixels, so the point x = 35, F'' = 4 is now 70 right and 8
        // up.
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 70, 178 - 8), Teal);
    });
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr); // OK closed it
}

TEST_F(DerivativePlotTest, PrintsTitleEquationAndLegend) {
    RunModal(dialog, [&] {
        CPlotWnd* plot = OpenSquarePlot();
        ASSERT_NE(plot, nullptr);
        const std::string text = PrintedText(*plot);
        // Only the presence of each text is checked, so the layout of the page may change without
        // breaking the test.
        for (const char* line : {"1st and 2nd Derivative", "F(x)", "F'(x)", "F''(x)", "F(X)"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
    });
}

} // namespace
