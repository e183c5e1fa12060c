/*
 * Types into the dialog while RunModal runs it and compares the texts and pixels shown with values
 * worked out by hand. The first test enters one function after another in a single dialog, so each
 * step builds on the fields left by the step before. The plot tests share a fixture that fills in
 * F(X) = 2X + 1 and opens its plot.
 */
#include "CUserFuncDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "Clipboard.h"
#include "Help.h"
#include "ToolDialogChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr QRgb Navy = qRgb(0, 0, 128);

// The six cells, row by row.
std::string Table(CUserFuncDlg& dialog) {
    std::string text;
    for (int row = 0; row < 3; ++row) {
        // Two control ids per row, X then F(X): row 2 reads offsets 4 and 5.
        text += dialog.GetDlgItemText(IDC_RESULT_TABLE + 2 * row) + " " +
                dialog.GetDlgItemText(IDC_RESULT_TABLE + 2 * row + 1) + "|";
    }
    return text;
}

TEST(UserFuncDialogTest, TypingRecomputesTheTable) {
    CUserFuncDlg dialog;
    RunModal(dialog, [&] {
        // With every coefficient still 0 the denominator is 0 at each X, while X runs 1, 3, 5 from
        // the starting fields 1 and 2.
        EXPECT_EQ(Table(dialog), "1.00 Undefined!|3.00 Undefined!|5.00 Undefined!|");
        TypeInto(dialog, FractionField('a'), "2");
        TypeInto(dialog, FractionField('b'), "1");
        TypeInto(dialog, FractionField('g'), "1");
        TypeInto(dialog, FractionField('n'), "1"); // F(X) = (2X + 1) / 1
        TypeInto(dialog, IDC_INITIAL_X, "0");
        TypeInto(dialog, IDC_INCREMENT, ".5");
        EXPECT_EQ(Table(dialog), "0.00 1|0.50 2|1.00 3|");
        // g is still 1, so clearing a leaves the numerator at 1.
        TypeInto(dialog, FractionField('a'), "0");
        TypeInto(dialog, FractionField('h'), "1");
        TypeInto(dialog, FractionField('i'), "1");
        TypeInto(dialog, FractionField('n'), "-2"); // F(X) = 1 / (X - 2)
        TypeInto(dialog, IDC_INITIAL_X, "1");
        TypeInto(dialog, IDC_INCREMENT, "1");
        // X = 2 hits the pole, 1 / (2 - 2); its neighbours give 1 / -1 and 1 / 1.
        EXPECT_EQ(Table(dialog), "1.00 -1|2.00 Undefined!|3.00 1|");
        ChooseFromContextMenu(dialog, IDC_RESULT_TABLE, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "User-Defined Function\n"
                                      "F(X) = [+1] / [X-2]\n"
                                      "X\tF(X)\n"
                                      "1.00\t-1\n"
                                      "2.00\tUndefined!\n"
                                      "3.00\t1\n");

        ExpectFractionToolNames(dialog, {{IDC_RESULT_TABLE + 3, "Undefined!"}});

        dialog.OnCommand(BN_CLICKED, IDC_TOOL_HELP);
        EXPECT_NE(CurrentHelpPage().find("2014"), std::string::npos) << CurrentHelpPage();
        WinHelp(HELP_QUIT);
    });
}

class UserFuncPlotTest : public ::testing::Test {
protected:
    // F(X) = (2X + 1) / 1 and its plot window at a known size.
    CPlotWnd* OpenLinePlot() {
        TypeInto(dialog, FractionField('a'), "2");
        TypeInto(dialog, FractionField('b'), "1");
        TypeInto(dialog, FractionField('g'), "1");
        TypeInto(dialog, FractionField('n'), "1");
        return OpenPlot(dialog);
    }

    // Outlives RunModal, so a test can still ask for the plot window after the dialog has ended.
    CUserFuncDlg dialog;
};

TEST_F(UserFuncPlotTest, DrawsTheCurveAndFollowsTheFields) {
    RunModal(dialog, [&] {
        CPlotWnd* plot = OpenLinePlot();
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "User-Defined Function");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = [+2X+1] / [+1]");
        // One pixel per unit with the origin at (200, 178): F(20) = 41 lies 20 right and 41 up.
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 20, 178 - 41), Navy);

        RestMouseOn(*plot, QPoint(220, 100));
        EXPECT_EQ(plot->TipText(), "x = 20   F(x) = 41");

        // Taken before the edit, so a higher count afterwards shows that typing alone repaints the
        // open plot.
        const int paints = plot->PaintCount();
        TypeInto(dialog, FractionField('g'), "-1");
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        // g = -1 makes F(20) = 40 - 1 = 39, two pixels lower.
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 20, 178 - 39), Navy);
        GraphState().zoomIn = 1;
        GraphState().zoom = 2;
        plot->Redraw();
        ProcessEvents(20);
        // At zoom 2 each unit takes two pixels: 20 becomes 40 and 39 becomes 78.
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 40, 178 - 78), Navy);
    });
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr); // OK closed it
}

TEST_F(UserFuncPlotTest, PrintsTitleAndEquation) {
    RunModal(dialog, [&] {
        CPlotWnd* plot = OpenLinePlot();
        ASSERT_NE(plot, nullptr);
        const std::string text = PrintedText(*plot);
        EXPECT_NE(text.find("User-Defined Function"), std::string::npos) << text;
        // The equation is drawn a character at a time; its pieces are all there.
        EXPECT_NE(text.find("F(X)"), std::string::npos) << text;
        EXPECT_NE(text.find("2X"), std::string::npos) << text;
    });
}

} // namespace
