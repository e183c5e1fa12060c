#include "CChainRuleDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "PlotTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ChainRuleDialogTest, TypingRecomputesBothColumns) {
    CChainRuleDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kValueId), "0"); // A = 0
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kNextDerivativeId), "0");
        TypeInto(dialog, 107, "1"); // A
        TypeInto(dialog, 108, "1"); // B
        TypeInto(dialog, 109, "2"); // c
        TypeInto(dialog, 115, "1"); // F
        TypeInto(dialog, 116, "2"); // g
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kValueId), "4");
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kDerivativeId), "8");
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kNextValueId), "100");
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kNextDerivativeId), "120");
        TypeInto(dialog, 109, "4"); // c
        TypeInto(dialog, 116, "4"); // g: (X^4 + 1)^4 at 200 overflows
        TypeInto(dialog, 117, "200");
        EXPECT_EQ(dialog.GetDlgItemText(CChainRuleDlg::kValueId), "Overflowed!");
    });
}

TEST(ChainRuleDialogTest, PlotShowsBothCurvesAndRedraws) {
    GraphState() = CGraphState{};
    CChainRuleDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, 107, "1");
        TypeInto(dialog, 108, "1");
        TypeInto(dialog, 109, "1");
        dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT); // F(x) = x, F'(x) = 1
        CPlotWnd* plot = dynamic_cast<CPlotWnd*>(dialog.PlotWindow());
        ASSERT_NE(plot, nullptr);
        ResizeClient(*plot, 400, 328);
        ProcessEvents(20);
        EXPECT_EQ(plot->GetWindowText(), "Chain's Rule");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = (X)^1");
        const QImage image = GrabClient(*plot);
        EXPECT_EQ(image.pixel(200 + 35, 178 - 35), qRgb(0, 0, 128)); // F
        EXPECT_EQ(image.pixel(200 + 35, 178 - 1), qRgb(128, 0, 0));  // F' = 1
        const int paints = plot->PaintCount();
        TypeInto(dialog, 107, "2");
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 35, 178 - 70), qRgb(0, 0, 128));
    });
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr);
}

TEST(ChainRuleDialogTest, EscapeClosesTheToolAndItsPlot) {
    CChainRuleDlg dialog;
    QTimer::singleShot(0, [&] {
        dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
        EXPECT_TRUE(dialog.PlotWindow() != nullptr);
        dialog.OnCommand(BN_CLICKED, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
