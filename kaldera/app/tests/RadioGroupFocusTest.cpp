#include "CGraphSetupDlg.h"
#include "CommandIds.h"
#include "ControlClass.h"
#include "CramerIds.h"
#include "GraphSetupIds.h"
#include "MatrixOpsIds.h"
#include "ProgramFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A radio group of a tool as the user finds it: opened from the main window, and with a click
// on one of its buttons first, or with the check the program set.
struct GroupCase {
    std::string name;
    int command;
    int zoomIn; // the run's zoom mode as the tool opens (Graph Setup reads it)
    std::vector<int> group;
    int clicked; // 0: no click
    int checked;
};

const GroupCase kGroups[] = {
    {"GraphSetupWithZoomOut",
     ID_MISC_GRAPH_SETUP,
     0,
     {IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT},
     0,
     IDC_GRAPH_ZOOM_OUT},
    {"GraphSetupWithZoomIn",
     ID_MISC_GRAPH_SETUP,
     1,
     {IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT},
     0,
     IDC_GRAPH_ZOOM_IN},
    {"CramerAfterAClickOnThreeVariables",
     ID_MATRIX_CRAMER,
     0,
     {IDC_CRAMER_2_VARIABLES, IDC_CRAMER_3_VARIABLES, IDC_CRAMER_4_VARIABLES},
     IDC_CRAMER_3_VARIABLES,
     IDC_CRAMER_3_VARIABLES},
    {"MatrixOperationsAfterAClickOnMultiplication",
     ID_MATRIX_OPERATIONS,
     0,
     {IDC_MATRIX_OPS_ADD, IDC_MATRIX_OPS_SUBTRACT, IDC_MATRIX_OPS_MULTIPLY},
     IDC_MATRIX_OPS_MULTIPLY,
     IDC_MATRIX_OPS_MULTIPLY},
};

enum class Direction { Tab, ShiftTab };

struct FocusCase {
    GroupCase group;
    Direction direction;
};

void PrintTo(const FocusCase& c, std::ostream* os) {
    *os << c.group.name << (c.direction == Direction::Tab ? " Tab" : " Shift+Tab");
}

std::vector<FocusCase> AllCases() {
    std::vector<FocusCase> cases;
    for (const GroupCase& group : kGroups) {
        cases.push_back({group, Direction::Tab});
        cases.push_back({group, Direction::ShiftTab});
    }
    return cases;
}

QWidget* Control(CDialog& tool, int id) {
    CWnd* control = tool.GetDlgItem(id);
    return control ? control->GetSafeHwnd() : nullptr;
}

// The control id of the focus, when it is one of ids; -1 otherwise.
int FocusAmong(const std::vector<int>& ids) {
    const int id = ControlId(QApplication::focusWidget());
    return std::find(ids.begin(), ids.end(), id) != ids.end() ? id : -1;
}

// The run's plot settings start from their defaults, as every test's.
class RadioGroups : public ProgramFixture {};

class RadioGroupFocus : public RadioGroups, public ::testing::WithParamInterface<FocusCase> {};

// Graph Setup gives the focus to its first tab stop as it opens: the zoom group, on the mode
// in force.
TEST_F(RadioGroups, GraphSetupOpensWithTheFocusOnTheZoomModeInForce) {
    for (const int zoomIn : {0, 1}) {
        GraphState().zoomIn = zoomIn;
        int focus = -1;
        WithTool(ID_MISC_GRAPH_SETUP,
                 [&](CDialog& tool) { focus = ControlId(tool.GetSafeHwnd()->focusWidget()); });
        EXPECT_EQ(focus, zoomIn ? IDC_GRAPH_ZOOM_IN : IDC_GRAPH_ZOOM_OUT) << "zoom in " << zoomIn;
    }
}

// Tab from the control after the group goes round the dialog into the group from before it;
// Shift+Tab from there comes into it from after it. Either way the focus lands on the checked
// button, the choice in force, which a screen reader then reads as checked.
TEST_P(RadioGroupFocus, TabIntoTheGroupLandsOnItsCheckedButton) {
    const FocusCase& c = GetParam();
    GraphState().zoomIn = c.group.zoomIn;
    int landed = -1;
    WithTool(c.group.command, [&](CDialog& tool) {
        QWidget* window = tool.GetSafeHwnd();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        if (c.group.clicked != 0) {
            QTest::mouseClick(Control(tool, c.group.clicked), Qt::LeftButton);
        }
        ASSERT_EQ(tool.IsDlgButtonChecked(c.group.checked), BST_CHECKED);
        // The first control after the group that Tab reaches.
        QWidget* after = Control(tool, c.group.group.back())->nextInFocusChain();
        while (!(after->focusPolicy() & Qt::TabFocus) || !after->isVisible() ||
               !after->isEnabled()) {
            after = after->nextInFocusChain();
        }
        after->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(FocusAmong(c.group.group), -1);
        const bool forward = c.direction == Direction::Tab;
        for (int presses = 0; presses < 50 && landed == -1; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            landed = FocusAmong(c.group.group);
        }
    });
    EXPECT_EQ(landed, c.group.checked);
}

std::string CaseName(const ::testing::TestParamInfo<FocusCase>& param) {
    return param.param.group.name + (param.param.direction == Direction::Tab ? "Tab" : "ShiftTab");
}

INSTANTIATE_TEST_SUITE_P(Tools, RadioGroupFocus, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
