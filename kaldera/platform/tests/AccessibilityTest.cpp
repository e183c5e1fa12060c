/*
 * Checks what a screen reader gets from the platform layer's windows and buttons, by asking Qt for
 * their accessible interfaces. RegisterTemplates supplies a modal and a frame dialog; See and
 * EXPECT_WINDOW compare a window's role, name and active state. DoModal and AfxMessageBox block,
 * so the checks made inside them are queued beforehand, with WhenShown or a zero timer, and have
 * to close the window for the test to go on. The window test stacks a frame, a modal dialog, the
 * help window and a message box; the button test reads and toggles radio buttons.
 */
#include "Accessibility.h"
#include "CDialog.h"
#include "DialogTemplate.h"
#include "Help.h"
#include "MenuTemplate.h"
#include "MessageBox.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kModalDialog = 9030;
constexpr int kFrameDialog = 9031;
constexpr int kFrameMenu = 9032;

// WS_GROUP on 113 and 115 starts a radio group each, and on 117 it ends the second one, so the
// groups are 113-114 and 115-116. The labels keep their ampersands here, while the tests expect
// the accessible names without them.
void RegisterTemplates() {
    DialogTemplate modal;
    modal.id = kModalDialog;
    modal.caption = "Setup";
    modal.rect = {0, 0, 160, 80};
    modal.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    modal.controls = {
        RadioButton("Zoom &in", 113, 10, 10, 50, 10, WS_GROUP | WS_TABSTOP),
        RadioButton("Zoom &out", 114, 10, 20, 50, 10),
        RadioButton("&Lines", 115, 80, 10, 50, 10, WS_GROUP | WS_TABSTOP),
        RadioButton("&Dots", 116, 80, 20, 50, 10),
        CheckBox("&Grid", 117, 10, 40, 50, 10, WS_GROUP | WS_TABSTOP),
        DefPushButton("OK", IDOK, 100, 50, 40, 14),
    };
    RegisterDialogTemplate(modal);
    RegisterMenuTemplate(MenuTemplate{kFrameMenu, {Popup("&File", {MenuItem("E&xit", IDOK)})}});
    DialogTemplate frame;
    frame.id = kFrameDialog;
    frame.caption = "Graph";
    frame.rect = {0, 0, 200, 100};
    frame.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    frame.menuId = kFrameMenu;
    RegisterDialogTemplate(frame);
}

struct WindowSeen {
    QAccessible::Role role;
    std::string name;
    bool active;
};

// The window as a screen reader sees it, once activation (which the window system does
// after a while) has come as far as expected.
WindowSeen See(QWidget* window, bool expectActive) {
    (void)QTest::qWaitFor([=] { return window->isActiveWindow() == expectActive; }, 1000);
    // A timeout of the wait is not an error here: the state is read as it is, and the caller's
    // comparison reports the mismatch.
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(window);
    if (!a11y) {
        // ASSERT_ macros need a function returning void, so the failure is recorded and a window
        // with a role no test expects is returned.
        ADD_FAILURE() << "no accessible interface";
        return {QAccessible::NoRole, {}, false};
    }
    return {a11y->role(), a11y->text(QAccessible::Name).toStdString(), a11y->state().active != 0};
}

// A macro, so that a failed comparison names the line of the check; the do-while makes it one
// statement. expectedActive is evaluated more than once, so pass a plain value.
#define EXPECT_WINDOW(window, expectedRole, expectedName, expectedActive)                          \
    do {                                                                                           \
        const WindowSeen seen = See(window, expectedActive);                                       \
        EXPECT_EQ(seen.role, expectedRole) << expectedName;                                        \
        EXPECT_EQ(seen.name, expectedName);                                                        \
        EXPECT_EQ(seen.active, expectedActive) << expectedName;                                    \
    } while (false)

QWidget* TopLevelTitled(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == title) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

// Each kind of top-level window, opened over the one before: the newest is the active one.
TEST(Accessibility, WindowsCarryAWindowRoleTheirCaptionAndTheirActiveState) {
    RegisterTemplates();
    CDialog frame(kFrameDialog);
    ASSERT_TRUE(frame.Create(kFrameDialog, nullptr));
    EXPECT_WINDOW(Widget(&frame), QAccessible::Window, "Graph", true);

    CDialog modal(kModalDialog);
    // An ASSERT_ inside the lambda leaves just the lambda; the flag, set near its end, shows that
    // the checks were gone through.
    bool checked = false;
    WhenShown([&] {
        EXPECT_WINDOW(Widget(&modal), QAccessible::Dialog, "Setup", true);
        EXPECT_WINDOW(Widget(&frame), QAccessible::Window, "Graph", false);

        SetHelpFilePath(KALDERA_TEST_HELP);
        ASSERT_TRUE(WinHelp(HELP_INDEX));
        QWidget* help = TopLevelTitled(QStringLiteral("KALDERA Help"));
        ASSERT_NE(help, nullptr);
        EXPECT_WINDOW(help, QAccessible::Window, "KALDERA Help", true);
        EXPECT_WINDOW(Widget(&modal), QAccessible::Dialog, "Setup", false);
        WinHelp(HELP_QUIT);

        // A message box is a dialog named by the program's title; its message is its
        // description.
        SetAppTitle("Test Program");
        // The timer fires in the event loop that AfxMessageBox runs; queued after that call, it
        // would find the box already gone.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            EXPECT_WINDOW(box, QAccessible::Dialog, "Test Program", true);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                      QStringLiteral("Something to say"));
            // The box has just an OK button, which is also its escape button, so closing it lets
            // AfxMessageBox return.
            box->close();
        });
        AfxMessageBox("Something to say");
        checked = true;
        modal.EndDialog(IDOK);
    });
    modal.DoModal();
    EXPECT_TRUE(checked);
    frame.DestroyWindow();
}

TEST(Accessibility, RadioButtonsCarryTheirRoleAndCheckedStateInEveryGroup) {
    RegisterTemplates();
    CDialog dlg(kModalDialog);
    WhenShown([&] {
        // One button per group: 114 of 113-114 and 115 of 115-116, so each group shows a checked
        // and an unchecked button.
        dlg.CheckRadioButton(113, 114, 114);
        dlg.CheckRadioButton(115, 116, 115);
        const struct {
            int id;
            QAccessible::Role role;
            const char* name;
            bool checked;
        } controls[] = {
            {113, QAccessible::RadioButton, "Zoom in", false},
            {114, QAccessible::RadioButton, "Zoom out", true},
            {115, QAccessible::RadioButton, "Lines", true},
            {116, QAccessible::RadioButton, "Dots", false},
            {117, QAccessible::CheckBox, "Grid", false},
        };
        for (const auto& c : controls) {
            QAccessibleInterface* a11y =
                QAccessible::queryAccessibleInterface(Widget(dlg.GetDlgItem(c.id)));
            ASSERT_NE(a11y, nullptr) << c.id;
            EXPECT_EQ(a11y->role(), c.role) << c.name;
            EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), c.name);
            EXPECT_TRUE(a11y->state().checkable) << c.name;
            EXPECT_EQ(a11y->state().checked != 0, c.checked) << c.name;
        }
        // A screen reader's toggle checks the button, and its group follows.
        QAccessibleInterface* zoomIn =
            QAccessible::queryAccessibleInterface(Widget(dlg.GetDlgItem(113)));
        ASSERT_NE(zoomIn->actionInterface(), nullptr);
        // Starts with 114 checked: toggling 113 has to clear 114 through the group, while 115 in
        // the other group stays.
        zoomIn->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(dlg.IsDlgButtonChecked(113), 1u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(114), 0u);
        EXPECT_EQ(dlg.IsDlgButtonChecked(115), 1u);
        EXPECT_TRUE(
            QAccessible::queryAccessibleInterface(Widget(dlg.GetDlgItem(113)))->state().checked);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}
