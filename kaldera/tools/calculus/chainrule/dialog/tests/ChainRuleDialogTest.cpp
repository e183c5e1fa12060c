#include "CChainRuleDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "ToolDialogChecks.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(ChainRuleDialogTest, TypingRecomputesBothColumns) {
    CChainRuleDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_VALUE), "0"); // A = 0
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_NEXT_DERIVATIVE), "0");
        // These entries build F(X) = (X^2+1)^2 with X = 1 and increment 2 left at their defaults.
        // F(1) = 2^2 = 4 and F'(1) = 2·2·2 = 8; at X = 3, F = 10^2 = 100 and F' = 2·10·6 = 120.
        TypeInto(dialog, IDC_CHAIN_A, "1");
        TypeInto(dialog, IDC_CHAIN_B, "1");
        TypeInto(dialog, IDC_CHAIN_C, "2");
        TypeInto(dialog, IDC_CHAIN_F, "1");
        TypeInto(dialog, IDC_CHAIN_G, "2");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_VALUE), "4");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_DERIVATIVE), "8");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_NEXT_VALUE), "100");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_NEXT_DERIVATIVE), "120");
        TypeInto(dialog, IDC_CHAIN_C, "4");
        // The result would be about 6.6e36, which a double can hold, so the text comes from a
        // limit tighter than the type's own.
        TypeInto(dialog, IDC_CHAIN_G, "4"); // g: (X^4 + 1)^4 at 200 overflows
        TypeInto(dialog, IDC_INITIAL_X, "200");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_CHAIN_VALUE), "Overflowed!");
    });
}

TEST(ChainRuleDialogTest, PlotShowsBothCurvesAndRedraws) {
    CChainRuleDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_CHAIN_A, "1");
        TypeInto(dialog, IDC_CHAIN_B, "1");
        TypeInto(dialog, IDC_CHAIN_C, "1");
        CPlotWnd* plot = OpenPlot(dialog); // F(x) = x, F'(x) = 1
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Chain's Rule");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = (X)^1");
        const QImage image = GrabClient(*plot);
        EXPECT_EQ(image.pixel(200 + 35, 178 - 35), qRgb(0, 0, 128));
        EXPECT_EQ(image.pixel(200 + 35, 178 - 1), qRgb(128, 0, 0)); // F' = 1
        const int paints = plot->PaintCount();
        TypeInto(dialog, IDC_CHAIN_A, "2");
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 35, 178 - 70), qRgb(0, 0, 128));
    });
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr);
}

TEST(ChainRuleDialogTest, EscapeClosesTheToolAndItsPlot) {
    CChainRuleDlg dialog;
    // DoModal blocks until the dialog ends, so the commands are queued beforehand and run once its
    // event loop is turning.
    QTimer::singleShot(0, [&] {
        dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
        EXPECT_TRUE(dialog.PlotWindow() != nullptr);
        dialog.OnCommand(BN_CLICKED, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(ChainRuleDialogTest, FieldsAreNamedByTheirSymbolOrLabel) {
    const std::pair<int, const char*> named[] = {
        {IDC_CHAIN_A, "A"},     {IDC_CHAIN_C, "c"},           {IDC_CHAIN_E, "e"},
        {IDC_CHAIN_G, "g"},     {IDC_INITIAL_X, "Initial X"}, {IDC_INCREMENT, "Increment"},
        {IDC_TOOL_PLOT, "Plot"}};
    CChainRuleDlg dialog;
    RunModal(dialog, [&] {
        for (const auto& [id, name] : named) {
            EXPECT_EQ(AccessibleNameOf(dialog, id), name) << id;
        }
    });
}

} // namespace
