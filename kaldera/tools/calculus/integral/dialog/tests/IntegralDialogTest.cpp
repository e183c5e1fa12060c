/*
 * Drives the two integral dialogs as a user would, by typing, keyboard selection, the context menu
 * and the plot, and compares the texts, list entries, clipboard, accessibility data, pixels and
 * printout that result. The steps run inside RunModal while the dialog is open and build on each
 * other: the fields, list and selection left by one step are the start of the next. The fixture's
 * hook records warning boxes and answers them with OK, so that no box waits for a user.
 */
#include "CIntegralDlg.h"

#include "CGraphSetupDlg.h"
#include "CPlotCaption.h"
#include "CPlotWnd.h"
#include "Clipboard.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"
#include "ToolDialogChecks.h"

#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fraction's field ids run on from IDC_FRACTION_A in alphabetical order. Here a and b are the
// coefficient and exponent of the first numerator term, g is the numerator's constant and n the
// denominator's.
constexpr int kFieldA = IDC_FRACTION_A;
constexpr int kFieldB = IDC_FRACTION_A + 1;
constexpr int kFieldG = IDC_FRACTION_G;
constexpr int kFieldN = IDC_FRACTION_N;

std::vector<std::string> ListTexts(CDialog& dialog) {
    std::vector<std::string> texts;
    const CWnd* list = dialog.GetDlgItem(IDC_PARTITION_LIST);
    for (int i = 0; i < list->GetCount(); ++i) {
        texts.push_back(list->GetLBText(i));
    }
    return texts;
}

// The fourth part appears only when the error strip exists, so the expected texts have four parts
// for the trapezoidal rule and three for Simpson's.
std::string Results(CIntegralDlg& dialog) {
    std::string text = dialog.GetDlgItemText(IDC_POINT_VALUE) + " | " +
                       dialog.GetDlgItemText(IDC_WEIGHTED_VALUE) + " | " +
                       dialog.GetDlgItemText(IDC_SOLUTION);
    if (dialog.ErrorStrip().IsWindow()) {
        text += " | " + dialog.ErrorStrip().GetText();
    }
    return text;
}

QAccessibleInterface* Accessible(const CWnd* window) {
    return QAccessible::queryAccessibleInterface(window->GetSafeHwnd());
}

// The user picks entry index of the partition list with the keyboard.
void Choose(CDialog& dialog, int index) {
    QWidget* list = dialog.GetDlgItem(IDC_PARTITION_LIST)->GetSafeHwnd();
    list->setFocus();
    // Home gives a known start whatever was selected before. The Down keys then pass through the
    // entries between, so index 2 also visits entry 1.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

// X^2 from 0 to 2 in four steps.
void TypeSquareOnZeroToTwo(CDialog& dialog) {
    // The upper limit is not typed, because the dialog opens with 2 there. The partition count
    // comes last: until it is typed n is 0 and no list is built.
    TypeInto(dialog, kFieldA, "1");
    TypeInto(dialog, kFieldB, "2");
    TypeInto(dialog, kFieldN, "1");
    TypeInto(dialog, IDC_LOWER_LIMIT, "0");
    TypeInto(dialog, IDC_PARTITIONS, "4");
}

class IntegralDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this, so the hook must not be called once the fixture is gone.
        SetMessageBoxHook([this](const MessageBoxInfo& info) {
            warnings.push_back(info);
            return IDOK;
        });
    }
    void TearDown() override { CaptureMessageBoxes(); }
    std::vector<MessageBoxInfo> warnings;
};

// One dialog goes through the whole life of the tool: untouched, filled in, point selected,
// integrand edited, interval changed and n set back to 0. Moving a step changes what the later
// ones start from.
TEST_F(IntegralDialogTest, TrapezoidTypingSelectingAndReading) {
    CTrapezoidDlg dialog;
    RunModal(dialog, [&] {
        const std::string undefined = "Undefined!";
        EXPECT_EQ(Results(dialog), "Undefined! | Undefined! | Undefined! | Undefined!");
        EXPECT_TRUE(ListTexts(dialog).empty());
        // The list shows no point yet: its empty cell keeps the results under their headings.
        ChooseFromContextMenu(dialog, IDC_SOLUTION, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Trapezoidal Rule\n"
                                      "F(X) = [] / []\n"
                                      "n\tXi\tF(Xi)\tmF(Xi)\tSolution\n"
                                      "0\t\tUndefined!\tUndefined!\tUndefined!\n"
                                      "Undefined!\n");
        TypeSquareOnZeroToTwo(dialog);
        // The list shows the points as they are written for it: "0.50" keeps its zeros, while a
        // whole number has no decimals.
        EXPECT_EQ(ListTexts(dialog), (std::vector<std::string>{"0", "0.50", "1", "1.50", "2"}));
        EXPECT_EQ(Results(dialog),
                  "0.0000 | 0.0000 | 2.7500 | Maximum error is NOT greater than 0.083333");
        // Entry 2 is the point 1, an inner one, so F = 1 is weighted to 2. The solution and the
        // bound must not change.
        Choose(dialog, 2);
        EXPECT_EQ(Results(dialog),
                  "1.0000 | 2.0000 | 2.7500 | Maximum error is NOT greater than 0.083333");
        ChooseFromContextMenu(dialog, IDC_SOLUTION, "Copy Results");
        EXPECT_EQ(GetClipboardText(), "Trapezoidal Rule\n"
                                      "F(X) = [+X^2] / [+1]\n"
                                      "n\tXi\tF(Xi)\tmF(Xi)\tSolution\n"
                                      "4\t1\t1.0000\t2.0000\t2.7500\n"
                                      "Maximum error is NOT greater than 0.083333\n");
        // The field c keeps its id beside the error strip that shares it.
        TypeInto(dialog, IDC_FRACTION_A + 2, "1");
        TypeInto(dialog, IDC_FRACTION_A + 3, "1"); // X^2 + X
        // Editing the integrand leaves the list and its selection at 1, where F is now 2. The sum
        // is 0 + 1.5 + 4 + 7.5 + 6 = 19, and 2 / 8 * 19 = 4.75. The added X has no second
        // derivative, so the bound stays.
        EXPECT_EQ(Results(dialog),
                  "2.0000 | 4.0000 | 4.7500 | Maximum error is NOT greater than 0.083333");
        TypeInto(dialog, IDC_FRACTION_A + 2, "0");
        TypeInto(dialog, kFieldA, "-1"); // -X^2: the bound stays positive
        EXPECT_EQ(Results(dialog),
                  "-1.0000 | -2.0000 | -2.7500 | Maximum error is NOT greater than 0.083333");
        TypeInto(dialog, IDC_PARTITIONS, "3");
        TypeInto(dialog, IDC_UPPER_LIMIT, "1");
        // The third points are 1/3 and 2/3 rounded to two decimals, and F is evaluated at these
        // rounded values.
        EXPECT_EQ(ListTexts(dialog), (std::vector<std::string>{"0", "0.33", "0.67", "1"}));
        TypeInto(dialog, IDC_PARTITIONS, "0"); // the list stays, the totals are undefined
        EXPECT_EQ(ListTexts(dialog).size(), 4u);
        TypeInto(dialog, kFieldG, "1"); // 1 - X^2 at the first point, 0
        // Typing in g recomputes with the kept list. The rebuild for n = 3 had selected the first
        // point, where -X^2 + 1 is 1 with weight 1; the totals need n and are undefined.
        EXPECT_EQ(Results(dialog), "1.0000 | 1.0000 | Undefined! | Undefined!");
        // Emptying the upper limit field on the way reads as 0, which equals the lower limit and
        // so does not count as reversed.
        EXPECT_TRUE(warnings.empty());

        // What a screen reader finds.
        QAccessibleInterface* list = Accessible(dialog.GetDlgItem(IDC_PARTITION_LIST));
        EXPECT_EQ(list->role(), QAccessible::ComboBox);
        EXPECT_EQ(list->text(QAccessible::Description), "Xi");
        const auto labels = list->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Xi");
        QAccessibleInterface* strip = Accessible(&dialog.ErrorStrip());
        EXPECT_EQ(strip->role(), QAccessible::StaticText);
        // The strip's name follows the text it shows, while its description stays fixed and tells
        // what that text is.
        EXPECT_EQ(strip->text(QAccessible::Name), "Undefined!");
        EXPECT_EQ(strip->text(QAccessible::Description), "Error bound");
        EXPECT_EQ(Accessible(dialog.GetDlgItem(IDC_SOLUTION))->text(QAccessible::Name),
                  "Undefined!");
        const std::pair<int, const char*> names[] = {
            {kFieldA, "a"},
            {kFieldN, "n"},
            {IDC_LOWER_LIMIT, "Lower limit"},
            {IDC_UPPER_LIMIT, "Upper limit"},
            {IDC_PARTITIONS, "Partitions"},
            {IDOK, "OK"},
            {IDC_TOOL_PLOT, "Plot"},
            {IDC_TOOL_HELP, "Help"},
            {IDC_INTEGRAL_SIGN, "Integral"},
        };
        for (const auto& [id, name] : names) {
            // The id is added to the failure message because the loop would not show which control
            // was wrong.
            EXPECT_EQ(Accessible(dialog.GetDlgItem(id))->text(QAccessible::Name), name) << id;
        }
    });
}

// Writing the corrected lower limit triggers the change handler again from within itself. The
// nested run finds equal limits and stays silent, hence one warning for each reversal.
TEST_F(IntegralDialogTest, LowerLimitAboveTheUpperIsSetToItWithOneWarning) {
    CTrapezoidDlg dialog;
    RunModal(dialog, [&] {
        TypeSquareOnZeroToTwo(dialog);
        TypeInto(dialog, IDC_LOWER_LIMIT, "5");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, "'a' limit cannot be greater than 'b' limit");
        EXPECT_EQ(warnings[0].caption, GetAppTitle());
        EXPECT_EQ(warnings[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(dialog.GetDlgItemText(IDC_LOWER_LIMIT), "2");
        EXPECT_EQ(ListTexts(dialog), (std::vector<std::string>{"2"}));
        // The single point 2 gives F = 4 with weight 1. The interval has no width, so the solution
        // and the bound are 0.
        EXPECT_EQ(Results(dialog),
                  "4.0000 | 4.0000 | 0.0000 | Maximum error is NOT greater than 0.000000");
        // Emptying the field (b = 0) and then "-.5" each put b below a: one warning each.
        TypeInto(dialog, IDC_UPPER_LIMIT, "-.5");
        // One warning came from the 5. Emptying the upper field puts 0 below the lower limit 2 and
        // sets that to 0, and -0.5 then lies below this 0.
        EXPECT_EQ(warnings.size(), 3u);
        // The field gets the tidied form without the leading zero, while the list keeps "-0.50".
        EXPECT_EQ(dialog.GetDlgItemText(IDC_LOWER_LIMIT), "-.50");
        EXPECT_EQ(ListTexts(dialog), (std::vector<std::string>{"-0.50"}));
    });
    // The same dialog object opened again starts afresh, with a new error strip.
    RunModal(dialog, [&] {
        // Neither the error text nor the list of the first run may show up again, and the lower
        // limit is back at its starting value 1.
        EXPECT_EQ(Results(dialog), "Undefined! | Undefined! | Undefined! | Undefined!");
        EXPECT_TRUE(ListTexts(dialog).empty());
        EXPECT_EQ(dialog.GetDlgItemText(IDC_LOWER_LIMIT), "1");
    });
}

TEST_F(IntegralDialogTest, SimpsonWeightsWithoutAnErrorStrip) {
    CSimpsonDlg dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(Results(dialog), "Undefined! | Undefined! | Undefined!");
        TypeSquareOnZeroToTwo(dialog);
        EXPECT_EQ(Results(dialog), "0.0000 | 0.0000 | 2.6667");
        Choose(dialog, 1);
        // Entry 1 is the point 0.50 with an odd index: 0.25 weighs 4 and gives 1. Entry 2 below
        // has an even index and weighs 2.
        EXPECT_EQ(Results(dialog), "0.2500 | 1.0000 | 2.6667");
        Choose(dialog, 2);
        EXPECT_EQ(Results(dialog), "1.0000 | 2.0000 | 2.6667");
        // InitControls returns before creating the strip for this rule, so it never becomes a
        // window.
        EXPECT_FALSE(dialog.ErrorStrip().IsWindow());
        // Plot, OK, Help from left to right.
        EXPECT_LT(dialog.GetDlgItem(IDC_TOOL_PLOT)->GetWindowRect().left,
                  dialog.GetDlgItem(IDOK)->GetWindowRect().left);
        EXPECT_LT(dialog.GetDlgItem(IDOK)->GetWindowRect().left,
                  dialog.GetDlgItem(IDC_TOOL_HELP)->GetWindowRect().left);
    });
}

// One row for each rule. The lines in notPrinted must be absent, which is how the Simpson row
// checks that no error line is printed.
struct CPlotCase {
    const char* name;
    bool trapezoid;
    const char* title;
    std::vector<std::string> printed;
    std::vector<std::string> notPrinted;
};

class IntegralPlotTest : public IntegralDialogTest,
                         public ::testing::WithParamInterface<CPlotCase> {};

// F = 30 from -10 to 20: the curve, a marker from each limit down to the x axis, the printout.
TEST_P(IntegralPlotTest, DrawsTheCurveWithLimitMarkersAndPrintsTheResults) {
    const CPlotCase& c = GetParam();
    CTrapezoidDlg trapezoid;
    CSimpsonDlg simpson;
    // Both dialogs are constructed but only the chosen one is run. The cast gives the two branches
    // the common base type that the conditional operator needs.
    CIntegralDlg& dialog = c.trapezoid ? static_cast<CIntegralDlg&>(trapezoid) : simpson;
    RunModal(dialog, [&] {
        TypeInto(dialog, kFieldG, "30");
        TypeInto(dialog, kFieldN, "1");
        // Emptying this field reads as 0, below the starting lower limit 1, so a correction and a
        // warning occur on the way. Typing the lower limit afterwards replaces the corrected
        // value.
        TypeInto(dialog, IDC_UPPER_LIMIT, "20");
        TypeInto(dialog, IDC_LOWER_LIMIT, "-10");
        TypeInto(dialog, IDC_PARTITIONS, "6");
        CPlotWnd* plot = OpenPlot(dialog);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->GetWindowText(), c.title);
        EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = [+30] / [+1]");
        QImage image = GrabClient(*plot);
        const QRgb navy = qRgb(0, 0, 128);
        const QRgb maroon = qRgb(128, 0, 0);
        // The expected pixels put the origin at (200, 178) with one pixel for each unit and y
        // growing upwards. F = 30 at x = 5 is therefore at (205, 148).
        EXPECT_EQ(image.pixel(200 + 5, 178 - 30), navy);
        // The markers are probed at half the curve's height, 15, where the curve itself cannot be
        // hit. The point between them must not be maroon, or a filled area would pass as well.
        EXPECT_EQ(image.pixel(200 - 10, 178 - 15), maroon);
        EXPECT_EQ(image.pixel(200 + 20, 178 - 15), maroon);
        EXPECT_NE(image.pixel(200 + 5, 178 - 15), maroon);
        TypeInto(dialog, IDC_LOWER_LIMIT, "-20"); // the marker follows the field
        // Gives the window time to repaint before it is grabbed again; the earlier image still
        // shows the old marker.
        ProcessEvents(20);
        image = GrabClient(*plot);
        EXPECT_NE(image.pixel(200 - 10, 178 - 15), maroon);
        EXPECT_EQ(image.pixel(200 - 20, 178 - 15), maroon);

        // The printout is taken after the lower limit became -20, so the integral is 30 * 40 =
        // 1200. The trapezoidal weights add up to 12, giving 40 / 12 * 360, and Simpson's to 18,
        // giving 40 / 18 * 540.
        const std::string text = PrintedText(*plot);
        EXPECT_NE(text.find(c.title), std::string::npos) << text;
        for (const std::string& line : c.printed) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        for (const std::string& line : c.notPrinted) {
            EXPECT_EQ(text.find(line), std::string::npos) << line << "\n" << text;
        }
    });
}

// F is constant, so its second derivative is 0 and the trapezoidal row expects a bound of 0. The
// name of a row becomes part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Rules, IntegralPlotTest,
    ::testing::Values(CPlotCase{"Trapezoid",
                                true,
                                "Trapezoidal Rule",
                                {"Partition = 6", "Solution", "= 1200.0000",
                                 "Error: Maximum error is NOT greater than 0.000000"},
                                {}},
                      CPlotCase{"Simpson",
                                false,
                                "Simpson Rule",
                                {"Partition = 6", "Solution", "= 1200.0000"},
                                {"Error"}}),
    [](const ::testing::TestParamInfo<CPlotCase>& row) { return std::string(row.param.name); });

} // namespace
