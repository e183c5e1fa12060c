/*
 * Runs the line dialog modally and checks it from the outside: result texts, clipboard, plot
 * pixels, caption and printout. Each test types into the fields inside the RunModal callback,
 * where each edit recomputes at once. Fields keep their contents from one step to the next, so the
 * order of typing matters.
 */
#include "CLineDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "PlotTestSupport.h"
#include "ToolDialogChecks.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <array>

namespace {

using Results = std::array<std::string, 4>;

// The order matches the members of CLineResult and the expected arrays below: equation, slope,
// intercept, distance.
Results ResultTexts(CLineDlg& dialog) {
    return {dialog.GetDlgItemText(IDC_LINE_EQUATION), dialog.GetDlgItemText(IDC_LINE_SLOPE),
            dialog.GetDlgItemText(IDC_LINE_INTERCEPT), dialog.GetDlgItemText(IDC_LINE_DISTANCE)};
}

// Text with every run of spaces as one space (the PDF text tool joins them).
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text) {
        // A space is dropped only when the last character kept is a space, so "The Slope   : 2"
        // becomes "The Slope : 2".
        if (c != ' ' || out.empty() || out.back() != ' ') {
            out.push_back(c);
        }
    }
    return out;
}

const Results kUndefined{"Undefined!", "Undefined!", "Undefined!", "Undefined!"};

TEST(LineDialogTest, TypingRecomputesTheResults) {
    struct Case {
        const char* x1;
        const char* y1;
        const char* x2;
        const char* y2;
        Results results;
    };
    const Case cases[] = {
        {"0", "1", "1", "3", {"F(x) = 2X +1", "2", "1", "2.24"}},
        {"1", "2", "3", "2", {"F(x) = 0X +2", "0", "2", "2"}},
        {"2", "5", "2", "9", kUndefined},
    };
    CLineDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(ResultTexts(dialog), kUndefined); // every field starts at 0
        const int ids[] = {IDC_LINE_X1, IDC_LINE_Y1, IDC_LINE_X2, IDC_LINE_Y2};
        const char* names[] = {"X1", "Y1", "X2", "Y2"};
        for (int k = 0; k < 4; ++k) {
            QAccessibleInterface* field =
                QAccessible::queryAccessibleInterface(dialog.GetDlgItem(ids[k])->GetSafeHwnd());
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->role(), QAccessible::EditableText);
            EXPECT_EQ(field->text(QAccessible::Name), names[k]);
        }
        // One dialog serves all the cases, so half-typed mixtures are computed too: after the
        // first case, setting X1 to 1 makes X1 equal X2 for a moment. The check therefore waits
        // until all four fields are typed.
        for (const Case& c : cases) {
            TypeInto(dialog, IDC_LINE_X1, c.x1);
            TypeInto(dialog, IDC_LINE_Y1, c.y1);
            TypeInto(dialog, IDC_LINE_X2, c.x2);
            TypeInto(dialog, IDC_LINE_Y2, c.y2);
            EXPECT_EQ(ResultTexts(dialog), c.results) << c.x1 << c.y1 << c.x2 << c.y2;
        }
        // The vertical line keeps the last line for the plot.
        EXPECT_DOUBLE_EQ(dialog.Line().intercept, 2.0);
    });
}

TEST(LineDialogTest, CopyResultsGivesEachResultBesideItsLabel) {
    CLineDlg dialog;
    RunModal(dialog, [&] {
        // X1 stays at its starting 0, so the points become (0, 1) and (1, 3): slope 2, intercept
        // 1, distance sqrt(1 + 4) = 2.24.
        TypeInto(dialog, IDC_LINE_Y1, "1");
        TypeInto(dialog, IDC_LINE_X2, "1");
        TypeInto(dialog, IDC_LINE_Y2, "3");
        ChooseFromContextMenu(dialog, IDC_LINE_SLOPE, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "The Equation of a Line\n"
                                      "F(x) = 2X +1\n"
                                      "The Equation of the line:\tF(x) = 2X +1\n"
                                      "The slope of the line:\t2\n"
                                      "The Y-Intercept:\t1\n"
                                      "The distance between 2 points:\t2.24\n");
    });
}

TEST(LineDialogTest, PlotDrawsTheLastLineAndPrintsTheResults) {
    CLineDlg dialog;
    RunModal(dialog, [&] {
        // Opened before anything is typed, so that the empty plot can be checked first.
        CPlotWnd* plot = OpenPlot(dialog);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Equation of a Line");
        const QRgb navy = qRgb(0, 0, 128);
        EXPECT_EQ(CountPixels(GrabClient(*plot), navy), 0); // no line yet

        TypeInto(dialog, IDC_LINE_X2, "1");
        TypeInto(dialog, IDC_LINE_Y1, "1");
        TypeInto(dialog, IDC_LINE_Y2, "3");
        // Lets the redraw happen before the caption and the pixels are read.
        ProcessEvents(20);
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(x) = 2X +1");
        // The origin lies at pixel (200, 178), with one pixel to a unit and y counted downward, so
        // the point (10, 21) is 10 to the right and 21 up.
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 10, 178 - 21), navy); // F(10) = 21

        TypeInto(dialog, IDC_LINE_X2, "0"); // vertical: the plot keeps F(x) = 2x + 1
        ProcessEvents(20);
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(x) = 2X +1");
        EXPECT_EQ(GrabClient(*plot).pixel(200 + 10, 178 - 21), navy);
        // Gives the line its slope back: the printout takes the current results, which are
        // undefined while X1 equals X2.
        TypeInto(dialog, IDC_LINE_X2, "1");

        // The expected lines are squeezed in the same way below, so differences in spacing do not
        // count.
        const std::string text = Squeezed(PrintedText(*plot));
        for (const char* line :
             {"Equation of a Line", "The Equation: F(x) = 2X +1", "The Slope   : 2",
              "The Y-Intercept: 1", "The Distance Between 2 points: 2.24"}) {
            EXPECT_NE(text.find(Squeezed(line)), std::string::npos) << line << "\n" << text;
        }

        // Comes last because OK ends the dialog; the plot window must be gone with it.
        dialog.OnCommand(BN_CLICKED, IDOK);
        EXPECT_EQ(dialog.PlotWindow(), nullptr);
    });
}

} // namespace
