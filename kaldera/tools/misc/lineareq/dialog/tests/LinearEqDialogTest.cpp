/*
 * Drives the linear equation dialog as a user would, by typing into fields, choosing from the
 * context menu and opening the plot, and compares the outcome with literal texts and pixel
 * colours. The test bodies run as lambdas inside RunModal, so they work on the dialog while it is
 * up. Table reads the result controls back in the shape the model produces, and TypeXAndThree
 * gives the tests a common pair of lines that cross at x = 3.
 */
#include "CLinearEqDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "PlotTestSupport.h"
#include "ToolDialogChecks.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

// The result cells have consecutive control ids, row by row and four to a row: row 1, column 2 is
// IDC_RESULT_TABLE + 6. The rows start empty, so push_back leaves exactly four cells in each.
CResultTable Table(CLinearEqDlg& dialog) {
    CResultTable rows;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            rows[static_cast<std::size_t>(r)].push_back(
                dialog.GetDlgItemText(IDC_RESULT_TABLE + 4 * r + c));
        }
    }
    return rows;
}

// F1 = x and F2 = 3, typed.
void TypeXAndThree(CLinearEqDlg& dialog) {
    // A divides, and a line whose A is 0 shows as Undefined. That is why A1 and A2 are typed along
    // with the slope of one line and the constant of the other.
    TypeInto(dialog, IDC_LINEAR_M1, "1");
    TypeInto(dialog, IDC_LINEAR_A1, "1");
    TypeInto(dialog, IDC_LINEAR_B2, "3");
    TypeInto(dialog, IDC_LINEAR_A2, "1");
}

TEST(LinearEqDialogTest, FieldsByNameAndTheTable) {
    CLinearEqDlg dialog;
    RunModal(dialog, [&] {
        const std::pair<int, const char*> fields[] = {
            {IDC_LINEAR_M1, "M1"},        {IDC_LINEAR_B1, "B1"}, {IDC_LINEAR_D1, "D1"},
            {IDC_LINEAR_A1, "A1"},        {IDC_LINEAR_M2, "M2"}, {IDC_LINEAR_B2, "B2"},
            {IDC_LINEAR_D2, "D2"},        {IDC_LINEAR_A2, "A2"}, {IDC_INITIAL_X, "Initial X"},
            {IDC_INCREMENT, "Increment"},
        };
        for (const auto& [id, name] : fields) {
            QAccessibleInterface* field =
                QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetSafeHwnd());
            // ASSERT_NE returns from the lambda on failure, which keeps a null interface from
            // being used on the next line.
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->text(QAccessible::Name), name);
        }
        // Before any typing X already runs 1, 3, 5 from the preset start and increment, while both
        // functions lack a denominator.
        EXPECT_EQ(Table(dialog),
                  (CResultTable{CResultRow{"1", "Undefined", "Undefined", "Undefined"},
                                CResultRow{"3", "Undefined", "Undefined", "Undefined"},
                                CResultRow{"5", "Undefined", "Undefined", "Undefined"}}));
        TypeXAndThree(dialog);
        EXPECT_EQ(Table(dialog), (CResultTable{CResultRow{"1", "1", "3", "F1(x) < F2(x)"},
                                               CResultRow{"3", "3", "3", "Intersection"},
                                               CResultRow{"5", "5", "3", "F1(x) > F2(x)"}}));
        // With D1 = 2 the crossing moves to x = 5, and X steps -1, 5, 11, so the middle row meets
        // it: 5 - 2 = 3.
        TypeInto(dialog, IDC_LINEAR_D1, "2"); // F1 = x - 2
        TypeInto(dialog, IDC_INITIAL_X, "-1");
        TypeInto(dialog, IDC_INCREMENT, "6");
        EXPECT_EQ(Table(dialog), (CResultTable{CResultRow{"-1", "-3", "3", "F1(x) < F2(x)"},
                                               CResultRow{"5", "3", "3", "Intersection"},
                                               CResultRow{"11", "9", "3", "F1(x) > F2(x)"}}));
    });
}

TEST(LinearEqDialogTest, CopyResultsGivesTheTableAsTabSeparatedRows) {
    CLinearEqDlg dialog;
    RunModal(dialog, [&] {
        TypeXAndThree(dialog);
        // The menu is opened on a single cell (row 1, column 2), yet the whole table must be
        // copied.
        ChooseFromContextMenu(dialog, IDC_RESULT_TABLE + 6, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Linear Equation Solving\n"
                                      "F1(X) = (X) / +1 | F2(X) = +3) / +1\n"
                                      "X\tF1(x)\tF2(x)\tComments\n"
                                      "1\t1\t3\tF1(x) < F2(x)\n"
                                      "3\t3\t3\tIntersection\n"
                                      "5\t5\t3\tF1(x) > F2(x)\n");
    });
}

TEST(LinearEqDialogTest, PlotDrawsBothLinesAndPrintsTheirTexts) {
    CLinearEqDlg dialog;
    RunModal(dialog, [&] {
        TypeXAndThree(dialog);
        CPlotWnd* plot = OpenPlot(dialog);
        // Leaves the lambda here if no plot opened, since the pointer is used from the next line
        // on.
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), "Linear Equation Solving");
        EXPECT_EQ(PlotCaption().GetWindowText(), "F1(X) = (X) / +1 | F2(X) = +3) / +1");
        QImage image = GrabClient(*plot);
        // The origin is at pixel (200, 178), with one pixel per unit and y growing upwards. F1(50)
        // = 50 is therefore read at (250, 128).
        EXPECT_EQ(image.pixel(200 + 50, 178 - 50), qRgb(0, 0, 128)); // F1(50) = 50
        EXPECT_EQ(image.pixel(200 + 50, 178 - 3), qRgb(128, 0, 0));  // F2(50) = 3

        TypeInto(dialog, IDC_LINEAR_A2, "0"); // F2 is drawn as y = 0 now
        // Gives the window time to repaint before the client area is grabbed again.
        ProcessEvents(20);
        image = GrabClient(*plot);
        EXPECT_NE(image.pixel(200 + 50, 178 - 3), qRgb(128, 0, 0));
        EXPECT_EQ(image.pixel(200 + 50, 178), qRgb(128, 0, 0));
        // Puts the denominator back, because the printed text checked below must contain "/ +1"
        // for F2.
        TypeInto(dialog, IDC_LINEAR_A2, "1");

        const std::string text = PrintedText(*plot);
        for (const char* line : {"Linear Equation Solving", "F1(X) = (X) / +1", "F2(X) = +3) / +1",
                                 "F1(x)", "F2(x)"}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        // Each text on its own line: the caption's joined line is not printed.
        EXPECT_EQ(text.find(" | F2"), std::string::npos) << text;
    });
    // Once the modal run has ended, the dialog must no longer hold a plot window.
    EXPECT_EQ(dialog.PlotWindow(), nullptr);
}

} // namespace
