// The matrix tools from the keyboard: the Tab order with and without a screen reader, and
// Escape and Enter pressed while a cell of a result grid has the focus.
#include "AssistiveTechnology.h"
#include "CCramerDlg.h"
#include "CGaussDlg.h"
#include "CInverseDlg.h"
#include "CMatrixOpsDlg.h"
#include "CramerIds.h"
#include "KeyboardSupport.h"
#include "PlotTestSupport.h"
#include "RowReductionIds.h"
#include "WindowTypes.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// What the focus goes through, as a screen reader names it, pressing key count times.
std::vector<std::string> FocusRound(Qt::KeyboardModifiers modifiers, std::size_t count) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k < count; ++k) {
        Press(Qt::Key_Tab, modifiers);
        names.push_back(FocusedName());
    }
    return names;
}

void ActivateAndWait(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
}

void ActivateAndWait(CDialog& dialog) {
    ActivateAndWait(dialog.GetSafeHwnd());
}

// The dialogs of the program that are on the screen.
int DialogsShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(windows.begin(), windows.end(), [](QWidget* w) {
        return w->isVisible() && dynamic_cast<CDialog*>(CWnd::FromHandle(w)) != nullptr;
    }));
}

struct MatrixTool {
    std::string name;
    std::function<std::unique_ptr<CDialog>()> make;
};

const MatrixTool kGauss{"GaussianElimination", [] { return std::make_unique<CGaussDlg>(); }};
const MatrixTool kInverse{"MatrixInverse", [] { return std::make_unique<CInverseDlg>(); }};
const MatrixTool kCramer{"CramersRule", [] { return std::make_unique<CCramerDlg>(); }};
const MatrixTool kMatrixOps{"MatrixOperations", [] { return std::make_unique<CMatrixOpsDlg>(); }};

// A tool as it opens, its entry cells last in the Tab order, column by column. Without a
// screen reader the result grids take no focus: Tab from the last entry cell goes round to
// the first of the dialog's own controls. With one, the first cell of each result grid comes
// right after the entry cells.
struct TabOrderCase {
    MatrixTool tool;
    bool screenReader;
    std::vector<std::string> afterTheFirstCell; // round to the first entry cell again
};

const std::vector<std::string> kGaussCells = {"Matrix row 1, column 0", "Matrix row 0, column 1",
                                              "Matrix row 1, column 1"};
const std::string kFirstCell = "Matrix row 0, column 0";

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const TabOrderCase kTabOrders[] = {
    {kGauss, false,
     Join(kGaussCells, {"2 Rows", "2 Columns", "OK", "Result", "Step", "Help", kFirstCell})},
    {kGauss, true,
     Join(kGaussCells, {"Result, row 0, column 0, 0", "2 Rows", "2 Columns", "OK", "Result", "Step",
                        "Help", kFirstCell})},
    {kInverse, false,
     Join(kGaussCells, {"2x2 Matrix", "OK", "Result", "Step", "Help", kFirstCell})},
    {kInverse, true,
     Join(kGaussCells, {"Inverse, row 0, column 0, 0", "2x2 Matrix", "OK", "Result", "Step", "Help",
                        kFirstCell})},
    {kCramer, false,
     Join(kGaussCells, {"Matrix row 0, column 2", "Matrix row 1, column 2", "2 Variables", "Plot",
                        "OK", "Help", "Matrix", kFirstCell})},
    {kMatrixOps,
     true,
     {"Matrix A row 1, column 0", "Matrix A row 0, column 1", "Matrix A row 1, column 1",
      "Matrix B row 0, column 0", "Matrix B row 1, column 0", "Matrix B row 0, column 1",
      "Matrix B row 1, column 1", "Solution, row 0, column 0, 0", "Addition", "2 Rows", "2 Columns",
      "2 Rows", "2 Columns", "OK", "Help", "Matrix A row 0, column 0"}},
    {kMatrixOps,
     false,
     {"Matrix A row 1, column 0", "Matrix A row 0, column 1", "Matrix A row 1, column 1",
      "Matrix B row 0, column 0", "Matrix B row 1, column 0", "Matrix B row 0, column 1",
      "Matrix B row 1, column 1", "Addition", "2 Rows", "2 Columns", "2 Rows", "2 Columns", "OK",
      "Help", "Matrix A row 0, column 0"}},
};

class MatrixTabOrder : public ::testing::TestWithParam<TabOrderCase> {};

TEST_P(MatrixTabOrder, TabAndShiftTabGoRoundTheDialog) {
    const TabOrderCase& c = GetParam();
    std::optional<CAssistiveTechnologyOn> screenReader;
    if (c.screenReader) {
        screenReader.emplace();
    }
    std::unique_ptr<CDialog> tool = c.tool.make();
    RunModal(*tool, [&] {
        ActivateAndWait(*tool);
        const std::string first = FocusedName();
        EXPECT_EQ(first, c.afterTheFirstCell.back()); // the tool starts on its first cell
        EXPECT_EQ(FocusRound({}, c.afterTheFirstCell.size()), c.afterTheFirstCell);
        // Shift+Tab goes the same way back.
        std::vector<std::string> back(c.afterTheFirstCell.rbegin() + 1, c.afterTheFirstCell.rend());
        back.push_back(first);
        EXPECT_EQ(FocusRound(Qt::ShiftModifier, back.size()), back);
    });
}

std::string TabOrderName(const ::testing::TestParamInfo<TabOrderCase>& info) {
    return info.param.tool.name + (info.param.screenReader ? "WithScreenReader" : "");
}

INSTANTIATE_TEST_SUITE_P(Tools, MatrixTabOrder, ::testing::ValuesIn(kTabOrders), TabOrderName);

// A new size makes the cells anew, after the dialog's controls: the order stays the same.
TEST(MatrixTabOrderAfterARebuild, GaussianEliminationWithThreeColumns) {
    for (const bool withScreenReader : {false, true}) {
        std::optional<CAssistiveTechnologyOn> screenReader;
        if (withScreenReader) {
            screenReader.emplace();
        }
        CGaussDlg tool;
        RunModal(tool, [&] {
            ActivateAndWait(tool);
            tool.GetDlgItem(IDC_MATRIX_COLUMNS)->GetSafeHwnd()->setFocus();
            Press(Qt::Key_Down); // 3 Columns
            ASSERT_NE(tool.EntryGrid().CellAt(2, 1), nullptr);
            EXPECT_EQ(FocusedName(), kFirstCell);
            std::vector<std::string> round = FocusRound({}, 6);
            EXPECT_EQ(round.back(), withScreenReader ? "Result, row 0, column 0, 0" : "2 Rows")
                << "screen reader " << withScreenReader;
        });
    }
}

// Escape and Enter pressed while a cell of a result grid has the focus (with a screen reader;
// without one nothing takes it there): Escape ends the tool as Cancel, Enter as its default
// button, OK, and no window of it stays behind.
struct KeyCase {
    MatrixTool tool;
    Qt::Key key;
    int endsWith;
};

const KeyCase kKeys[] = {
    {kGauss, Qt::Key_Escape, IDCANCEL}, {kGauss, Qt::Key_Return, IDOK},
    {kGauss, Qt::Key_Enter, IDOK},      {kInverse, Qt::Key_Escape, IDCANCEL},
    {kInverse, Qt::Key_Return, IDOK},   {kMatrixOps, Qt::Key_Escape, IDCANCEL},
    {kMatrixOps, Qt::Key_Return, IDOK},
};

class KeyInAResultCell : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInAResultCell, EndsTheToolAsCancelOrItsDefaultButton) {
    const KeyCase& c = GetParam();
    const CAssistiveTechnologyOn screenReader;
    std::unique_ptr<CDialog> tool = c.tool.make();
    bool pressed = false;
    const int ended = RunModal(*tool, [&] {
        ActivateAndWait(*tool);
        ASSERT_EQ(FocusedName(),
                  c.tool.name == kMatrixOps.name ? "Matrix A row 0, column 0" : kFirstCell);
        Press(Qt::Key_2); // typed over the first entry cell's selected text
        if (c.tool.name != kMatrixOps.name) {
            tool->OnCommand(BN_CLICKED, IDC_MATRIX_STEP);
        }
        // Tab to the first cell of the result grid, after the entry cells.
        for (int k = 0; k < 12 && FocusedName().find(", row 0, column 0, ") == std::string::npos;
             ++k) {
            Press(Qt::Key_Tab);
        }
        ASSERT_NE(FocusedName().find(", row 0, column 0, "), std::string::npos);
        Press(Qt::Key_Right); // the table's keys do not keep the others
        ASSERT_NE(FocusedName().find(", row 0, column 1, "), std::string::npos);
        Press(c.key);
        pressed = !tool->IsWindowVisible();
    });
    EXPECT_TRUE(pressed) << "the tool was still on the screen";
    EXPECT_EQ(ended, c.endsWith);
    EXPECT_FALSE(tool->IsWindow());
    EXPECT_EQ(DialogsShown(), 0);
}

std::string KeyName(const ::testing::TestParamInfo<KeyCase>& info) {
    const char* key = info.param.key == Qt::Key_Escape   ? "Escape"
                      : info.param.key == Qt::Key_Return ? "Return"
                                                         : "Enter";
    return info.param.tool.name + key;
}

INSTANTIATE_TEST_SUITE_P(Tools, KeyInAResultCell, ::testing::ValuesIn(kKeys), KeyName);

// Cramer's Determinant Matrix window, whose grids are all it holds: with a screen reader it
// starts on the first grid's first cell, Tab goes from grid to grid, and Escape or Enter on a
// cell closes the window and only it; without one nothing has the focus, and Escape closes it
// all the same.
TEST(DeterminantMatrixKeys, EscapeAndEnterCloseTheWindowAndLeaveTheTool) {
    const struct {
        bool screenReader;
        Qt::Key key;
    } cases[] = {{true, Qt::Key_Escape}, {true, Qt::Key_Return}, {false, Qt::Key_Escape}};
    for (const auto& c : cases) {
        std::optional<CAssistiveTechnologyOn> screenReader;
        if (c.screenReader) {
            screenReader.emplace();
        }
        CCramerDlg tool;
        std::vector<std::string> round;
        bool closed = false;
        RunModal(tool, [&] {
            ActivateAndWait(tool);
            QTimer::singleShot(0, [&] {
                QWidget* window = QApplication::activeModalWidget();
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (w->isVisible() &&
                        w->windowTitle() == QStringLiteral("Determinant Matrix")) {
                        window = w;
                    }
                }
                ASSERT_NE(window, nullptr);
                ActivateAndWait(window);
                round = {FocusedName()};
                const std::vector<std::string> tabs = FocusRound({}, 3);
                round.insert(round.end(), tabs.begin(), tabs.end());
                Press(c.key);
                closed = !window->isVisible();
            });
            tool.OnCommand(BN_CLICKED, IDC_CRAMER_MATRIX); // runs until the window closes
            EXPECT_TRUE(tool.IsWindowVisible());
            EXPECT_EQ(DialogsShown(), 1);
        });
        EXPECT_TRUE(closed) << "screen reader " << c.screenReader;
        if (c.screenReader) {
            // The window starts on the first grid's first cell.
            EXPECT_EQ(round, (std::vector<std::string>{
                                 "Det, row 0, column 0, 0", "Det X1, row 0, column 0, 0",
                                 "Det X2, row 0, column 0, 0", "Det, row 0, column 0, 0"}));
        } else {
            EXPECT_EQ(round, std::vector<std::string>(4, "no focus"));
        }
    }
}

} // namespace
