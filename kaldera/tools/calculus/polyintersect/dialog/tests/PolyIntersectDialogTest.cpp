/*
 * Drives the dialog through its controls and checks what a user would see: table cells, copied
 * text, accessible names, plot pixels and printed text. Each test does its typing and checking
 * inside the callback given to RunModal. The edits build on one another, so the expected values
 * depend on the order of the TypeInto calls.
 */
#include "CPolyIntersectDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "ToolDialogChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Relies on the cells having consecutive ids, four to a row: the comment of row 2 is
// IDC_RESULT_TABLE + 4 * 2 + 3, which is offset 11.
std::string Row(CDialog& dialog, int row) {
    std::string text;
    for (int k = 0; k < 4; ++k) {
        text += (k ? " | " : "") + dialog.GetDlgItemText(IDC_RESULT_TABLE + 4 * row + k);
    }
    return text;
}

TEST(PolyIntersectDialogTest, TypingFillsTheTable) {
    CPolyIntersectDlg dialog;
    RunModal(dialog, [&] {
        // Untouched coefficients are 0, so both cubics are 0 and meet at the default points 1, 3
        // and 5.
        EXPECT_EQ(Row(dialog, 0), "1.00 | 0 | 0 | Intersection");
        EXPECT_EQ(Row(dialog, 2), "5.00 | 0 | 0 | Intersection");
        TypeInto(dialog, IDC_POLY_B1, "1"); // b1: F1 = X^2
        TypeInto(dialog, IDC_POLY_D2, "2"); // d2: F2 = 2
        TypeInto(dialog, IDC_INCREMENT, "1");
        EXPECT_EQ(Row(dialog, 0), "1.00 | 1 | 2 | F1(x) < F2(x)");
        EXPECT_EQ(Row(dialog, 1), "2.00 | 4 | 2 | F1(x) > F2(x)");
        EXPECT_EQ(Row(dialog, 2), "3.00 | 9 | 2 | F1(x) > F2(x)");
        TypeInto(dialog, IDC_INITIAL_X, "-1.41");
        // (-1.41)^2 is 1.9881, shown as 1.99 and still below 2.
        EXPECT_EQ(Row(dialog, 0), "-1.41 | 1.99 | 2 | F1(x) < F2(x)");
        ChooseFromContextMenu(dialog, IDC_RESULT_TABLE + 3, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Polynomial Intersection\n"
                                      "F1(X) = +X^2 # F2(X) = +2\n"
                                      "X\tF1(X)\tF2(X)\tComments\n"
                                      "-1.41\t1.99\t2\tF1(x) < F2(x)\n"
                                      "-0.41\t0.17\t2\tF1(x) < F2(x)\n"
                                      "0.59\t0.35\t2\tF1(x) < F2(x)\n");
        const char* names[] = {"a1", "b1", "c1", "d1",        "a2",
                               "b2", "c2", "d2", "Initial X", "Increment"};
        const int ids[] = {IDC_POLY_A1, IDC_POLY_B1, IDC_POLY_C1, IDC_POLY_D1,   IDC_POLY_A2,
                           IDC_POLY_B2, IDC_POLY_C2, IDC_POLY_D2, IDC_INITIAL_X, IDC_INCREMENT};
        for (std::size_t i = 0; i < std::size(ids); ++i) {
            EXPECT_EQ(AccessibleNameOf(dialog, ids[i]), names[i]);
        }
        EXPECT_EQ(AccessibleNameOf(dialog, IDC_RESULT_TABLE + 3), "F1(x) < F2(x)");
        EXPECT_EQ(AccessibleNameOf(dialog, IDC_TOOL_PLOT), "Plot");
    });
}

TEST(PolyIntersectDialogTest, PlotDrawsBothCubicsAndPrintsTheirTexts) {
    CPolyIntersectDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_POLY_C1, "1");  // F1 = X
        TypeInto(dialog, IDC_POLY_D2, "20"); // F2 = 20
        CPlotWnd* plot = OpenPlot(dialog);
        // A failed ASSERT returns from the lambda, not from the test, so the check after RunModal
        // still runs.
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Polynomial Intersection");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F1(X) = +X # F2(X) = +20");
        QImage image = GrabClient(*plot);
        // The expected pixels put the origin at (200, 178) with one pixel per unit here. Pixel
        // rows grow downwards, so a positive y is subtracted and y = -20 lands on row 198.
        EXPECT_EQ(image.pixel(200 + 35, 178 - 35), qRgb(0, 0, 128)); // F1(35) = 35
        EXPECT_EQ(image.pixel(200 + 35, 178 - 20), qRgb(128, 0, 0)); // F2 = 20
        TypeInto(dialog, IDC_POLY_D2, "-20"); // an edit redraws the open plot
        // Lets the pending repaint happen before the image is grabbed again.
        ProcessEvents(20);
        image = GrabClient(*plot);
        EXPECT_EQ(image.pixel(200 + 35, 178 + 20), qRgb(128, 0, 0));

        const std::string text = PrintedText(*plot);
        EXPECT_NE(text.find("Polynomial Intersection"), std::string::npos) << text;
        EXPECT_NE(text.find("F1(x)"), std::string::npos) << text; // the legend
        // Each cubic on its own line; the texts are drawn a character at a time.
        EXPECT_NE(text.find("F1(X)"), std::string::npos) << text;
        EXPECT_NE(text.find("F2(X)"), std::string::npos) << text;
        // The '#' joins the two equations in the caption line only; the print uses
        // printedEquationLines instead.
        EXPECT_EQ(text.find("#"), std::string::npos) << text;
    });
    // Once the modal run has ended, the dialog must no longer hold a plot window.
    EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr);
}

} // namespace
