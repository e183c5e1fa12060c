/*
 * Exercises the quadratic dialog from the outside: typed input, context menus opened by mouse and
 * keyboard, the plot window's life, accessible names and spoken results. The bodies run inside
 * RunModal on a live dialog, and a recompute follows from typing alone, with no button to press.
 * Where focus or painting is involved, the tests wait or process events before they look, since
 * those effects arrive through the event loop.
 */
#include "CQuadraticDlg.h"

#include "AssistiveTechnology.h"
#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "ToolDialogChecks.h"

#include "Accessibility.h"
#include "AnnouncementLog.h"
#include "SpokenChanges.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// One row of the typing test: the three fields as typed, then the four result texts expected after
// the last of them.
struct TypedCase {
    const char* a;
    const char* b;
    const char* c;
    const char* message1;
    const char* message2;
    const char* x1;
    const char* x2;
};

TEST(QuadraticDialogTest, TypingRecomputesTheResultTexts) {
    const TypedCase cases[] = {
        {"1", "2", "1", "Discriminant(0) is positive.", "Therefore, solutions are real.", "-1.0000",
         "-1.0000"},
        {"1", "2", "5", "Discriminant(-16) is negative.", "Therefore, solutions are imaginary.",
         "-1.0000 + 2.0000i", "-1.0000 + 2.0000i"},
        {"2", "5", "-3", "Discriminant(49) is positive.", "Therefore, solutions are real.",
         "0.5000", "-3.0000"},
        {"0", "5", "1", "No Solutions!", "", "No Solutions!", "No Solutions!"},
    };
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(dialog.GetDlgItemText(IDC_QUAD_X1), "No Solutions!"); // all 0
        // The same dialog goes through the cases in turn, so each starts from the previous
        // results. The last case thereby also shows that an old second message is cleared when A
        // becomes 0.
        for (const TypedCase& c : cases) {
            TypeInto(dialog, IDC_QUAD_A, c.a);
            TypeInto(dialog, IDC_QUAD_B, c.b);
            TypeInto(dialog, IDC_QUAD_C, c.c);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_QUAD_MESSAGE1), c.message1) << c.a << c.b << c.c;
            EXPECT_EQ(dialog.GetDlgItemText(IDC_QUAD_MESSAGE2), c.message2);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_QUAD_X1), c.x1);
            EXPECT_EQ(dialog.GetDlgItemText(IDC_QUAD_X2), c.x2);
        }
    });
}

TEST(QuadraticDialogTest, ContextMenuCopiesTheResults) {
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_QUAD_A, "1");
        TypeInto(dialog, IDC_QUAD_B, "-3");
        TypeInto(dialog, IDC_QUAD_C, "2");
        // Away from the edit fields the menu offers exactly these two items, in this order. The
        // helper returns the offered items as well as choosing one.
        EXPECT_EQ(ChooseFromContextMenu(dialog, IDC_QUAD_MESSAGE1, "Copy Results"),
                  (std::vector<std::string>{"Copy", "Copy Results"}));
        EXPECT_EQ(GetClipboardText(), "Quadratic Equation\n"
                                      "F(X) = X^2-3X+2\n"
                                      "Discriminant(1) is positive.\n"
                                      "Therefore, solutions are real.\n"
                                      "X Solutions\n"
                                      "X1:\t2.0000\n"
                                      "X2:\t1.0000\n");
        // Copy takes just the text of the control under the menu, here X2, unlike Copy Results.
        ChooseFromContextMenu(dialog, IDC_QUAD_X2, "Copy");
        EXPECT_EQ(GetClipboardText(), "1.0000");
        // On a field the menu keeps the field's own editing items.
        const auto offered = ChooseFromContextMenu(dialog, IDC_QUAD_A, "");
        // Guards the call to back() below, which needs a non-empty list.
        ASSERT_FALSE(offered.empty());
        EXPECT_NE(std::find(offered.begin(), offered.end(), "Paste"), offered.end());
        EXPECT_EQ(offered.back(), "Copy Results");
    });
}

// The menu key (or Shift+F10) opens the menu on the focused field, the same menu the mouse
// opens there.
TEST(QuadraticDialogTest, MenuKeyOpensTheFocusedFieldsMenu) {
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_QUAD_A, "1");
        TypeInto(dialog, IDC_QUAD_B, "-3"); // the focus stays on B
        const auto byMouse = ChooseFromContextMenu(dialog, IDC_QUAD_B, "");
        // Choosing Copy Results here lets the clipboard check below prove that the item also works
        // from the keyboard.
        const auto byKey = ChooseFromKeyboardContextMenu(dialog, "Copy Results");
        EXPECT_EQ(byKey, byMouse);
        EXPECT_NE(std::find(byKey.begin(), byKey.end(), "Paste"), byKey.end());
        // rfind with start position 0 can match only at the beginning, so this is a prefix test. C
        // was left at 0 and so has no term in the equation.
        EXPECT_EQ(GetClipboardText().rfind("Quadratic Equation\nF(X) = X^2-3X\n", 0), 0u)
            << GetClipboardText();
    });
}

TEST(QuadraticDialogTest, PlotOpensAndRedrawsOnEveryEdit) {
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        TypeInto(dialog, IDC_QUAD_A, "1");
        TypeInto(dialog, IDC_QUAD_B, "-3");
        TypeInto(dialog, IDC_QUAD_C, "2");
        CPlotWnd* plot = OpenPlot(dialog);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Quadratic Equation");
        // Opened over its modal tool, the plot is the active window, named by its caption.
        EXPECT_EQ(PlotWindowAsHeard(*plot), "window \"Quadratic Equation: plot\", active");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = X^2-3X+2");
        // F(1) = 0 and F(2) = 0: the curve crosses the x axis there.
        const QImage before = GrabClient(*plot);
        // The origin is at pixel (200, 178), one pixel per unit. F(-1) = 1 + 3 + 2 = 6 puts the
        // curve at (199, 172).
        EXPECT_EQ(before.pixel(200 - 1, 178 - 6), qRgb(0, 0, 128)); // F(-1) = 6
        // Taken before the edit, so that the count afterwards shows a repaint caused by it.
        const int paints = plot->PaintCount();

        TypeInto(dialog, IDC_QUAD_C, "0"); // F(x) = x^2 - 3x
        // Lets the repaint happen before the count and the pixels are read.
        ProcessEvents(20);
        EXPECT_GT(plot->PaintCount(), paints);
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = X^2-3X");
        EXPECT_EQ(GrabClient(*plot).pixel(200 - 1, 178 - 4), qRgb(0, 0, 128)); // F(-1) = 4

        // Plot again on the open window only gives it the focus: same window object, active
        // again after the tool was.
        QApplication::setActiveWindow(dialog.GetSafeHwnd());
        // Activation is asynchronous. Without this wait the plot might still be active from
        // before, and the check after the Plot click would prove nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetSafeHwnd()->isActiveWindow(); }));
        dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
        // An equal pointer shows that the click did not replace the window with a new one.
        EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), plot);
        EXPECT_EQ(PlotWindowAsHeard(*plot), "window \"Quadratic Equation: plot\", active");
        // Closing the tool closes its plot window.
        dialog.OnCommand(BN_CLICKED, IDOK);
        // The cast of a null pointer is null, so this holds when the dialog has let go of its
        // plot. The caption window must be gone as well.
        EXPECT_EQ(dynamic_cast<CPlotWnd*>(dialog.PlotWindow()), nullptr);
        EXPECT_FALSE(PlotCaption().IsCreated());
    });
}

TEST(QuadraticDialogTest, FieldsAreNamedByTheirSymbolOrLabel) {
    const std::pair<int, const char*> named[] = {
        {IDC_QUAD_A, "A"}, {IDC_QUAD_B, "B"}, {IDC_QUAD_C, "C"}, {IDC_TOOL_HELP, "Help"}};
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        // The id is streamed into a failure message because the loop would otherwise not tell
        // which control has the wrong name.
        for (const auto& [id, name] : named) {
            EXPECT_EQ(AccessibleNameOf(dialog, id), name) << id;
        }
    });
}

// A screen reader hears the results once typing pauses, each root after its caption, and
// reads the raised exponent of the input line with a caret.
TEST(QuadraticDialogTest, ResultsAreToldOnceTypingPausesAndTheExponentIsReadWithACaret) {
    // Declared before the dialog and hence destroyed after it, so assistive technology counts as
    // present for the dialog's whole life.
    const CAssistiveTechnologyOn screenReader;
    CAnnouncementLog heard;
    CQuadraticDlg dialog;
    RunModal(dialog, [&] {
        // The dialog must be the active window before typing starts.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.GetSafeHwnd()->isActiveWindow(); }));
        TypeInto(dialog, IDC_QUAD_A, "1");
        TypeInto(dialog, IDC_QUAD_B, "-3");
        TypeInto(dialog, IDC_QUAD_C, "2");
        // Delivers the waiting announcement now instead of sitting out the typing pause.
        SpeakPendingChanges();
        ASSERT_FALSE(heard.Messages().empty());
        // Only the last message is compared: it must carry the results for the complete input,
        // with both roots in one announcement.
        EXPECT_EQ(heard.Messages().back(),
                  "Discriminant(1) is positive. Therefore, solutions are real. "
                  "X1: 2.0000, X2: 1.0000");
        bool exponentFound = false;
        // findChildren searches nested children too, so the exponent is found wherever it sits in
        // the layout. A widget may have no accessible interface, hence the null test.
        for (QWidget* child : dialog.GetSafeHwnd()->findChildren<QWidget*>()) {
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(child);
            if (a11y && a11y->role() == QAccessible::StaticText &&
                a11y->text(QAccessible::Name) == QStringLiteral("^2")) {
                exponentFound = true;
            }
        }
        EXPECT_TRUE(exponentFound) << "no static text read as ^2";
    });
}

} // namespace
