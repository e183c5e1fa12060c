#include "Accessibility.h"
#include "AnnouncementLog.h"
#include "AssistiveTechnology.h"
#include "CDialog.h"
#include "CMainFrame.h"
#include "CMenu.h"
#include "CRowReductionDlg.h"
#include "CSolverApp.h"
#include "CSplashWnd.h"
#include "CommandIds.h"
#include "Help.h"
#include "KeyboardSupport.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"
#include "PlotTestSupport.h"
#include "ProgramFixture.h"
#include "RowReductionIds.h"
#include "RunSettings.h"
#include "Settings.h"
#include "SpokenChanges.h"
#include "ToolIds.h"
#include "ToolTable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string ProfileFile() {
    // XDG_CONFIG_HOME must be set before the tests run, since a std::string cannot be built from
    // the null pointer that getenv returns for a missing variable.
    return std::string(std::getenv("XDG_CONFIG_HOME")) + "/" + kProfileFileName;
}

// The program as main() starts it, with the Options menu's check marks to read; the help
// window goes at the end too.
class MainFrameFixture : public ProgramFixture {
protected:
    void TearDown() override {
        ProgramFixture::TearDown();
        WinHelp(HELP_QUIT);
    }
    void Command(int id) { frame->OnCommand(BN_CLICKED, id); }
    bool Checked(int position) {
        return (frame->OptionsMenu()->GetMenuState(static_cast<unsigned>(position), MF_BYPOSITION) &
                MF_CHECKED) != 0;
    }
    std::vector<int> CheckedOptions() {
        std::vector<int> result;
        for (int position = 0; position < frame->OptionsMenu()->GetMenuItemCount(); ++position) {
            if (Checked(position)) {
                result.push_back(position);
            }
        }
        return result;
    }
};

TEST_F(MainFrameFixture, MenuBarHoldsEveryItem) {
    CMenu* bar = frame->GetMenu();
    ASSERT_NE(bar, nullptr);
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> menus = {
        {"&File", {{"&About KALDERA...", 57664}, {"P&rint Setup...", 57606}, {"E&xit", 57665}}},
        {"&Calculus",
         {{"&Chain Rule", 32768},
          {"&Derivatives", 32769},
          {"&Polynomial Intersection", 32770},
          {"&Trapezoidal Rule", 32771},
          {"&Simpson Rule", 32772}}},
        {"&Matrix",
         {{"&Crammer's Rule", 32775},
          {"&Gaussian Elimination", 32776},
          {"&Inverse of Matrix", 32777},
          {"&Matrix Operations", 32778}}},
        {"M&isc",
         {{"&Base Conversion", 32782},
          {"&Quadratic Equation", 32783},
          {"&Trigonometry Functions", 32781},
          {"&Equation of a Line", 32784},
          {"&Linear Equation Solving", 32785},
          {"&User-Defined Function", 32786},
          {"", 0},
          {"&Graph Setup", 32787}}},
        {"&Options",
         {{"&Plain Gray", 32791},
          {"Pattern &1", 32792},
          {"Pattern &2", 32793},
          {"Pattern &3", 32794},
          {"Pattern &4", 32795},
          {"", 0},
          {"&Normal Print", 32796},
          {"&Bold Print", 32797},
          {"&Extra Bold Print", 32798},
          {"", 0},
          {"Exact &Row Reduction", 32799}}},
        {"&Help", {{"&Index", 57666}, {"&Using Help", 57667}}},
    };
    ASSERT_EQ(bar->GetMenuItemCount(), static_cast<int>(menus.size()));
    for (int m = 0; m < static_cast<int>(menus.size()); ++m) {
        EXPECT_EQ(bar->GetMenuString(static_cast<unsigned>(m), MF_BYPOSITION), menus[m].first);
        CMenu* popup = bar->GetSubMenu(m);
        ASSERT_NE(popup, nullptr) << menus[m].first;
        const auto& items = menus[m].second;
        ASSERT_EQ(popup->GetMenuItemCount(), static_cast<int>(items.size())) << menus[m].first;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            EXPECT_EQ(popup->GetMenuItemID(i), items[i].second) << menus[m].first << " " << i;
            if (items[i].second != 0) {
                EXPECT_EQ(popup->GetMenuString(static_cast<unsigned>(i), MF_BYPOSITION),
                          items[i].first);
            }
        }
    }
}

TEST_F(MainFrameFixture, FirstRunChecksPlainGrayAndNormalPrint) {
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{0, 6}));
    EXPECT_EQ(RunSettings().PrintSize, 8);
}

TEST_F(MainFrameFixture, OptionsMoveTheCheckMarks) {
    Command(ID_OPTIONS_PATTERN1 + 2); // Pattern 3
    EXPECT_EQ(RunSettings().BackgroundStyle, 3);
    Command(ID_OPTIONS_EXTRA_BOLD_PRINT);
    EXPECT_EQ(RunSettings().PrintWeight, 900);
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{3, 8}));
    Command(ID_OPTIONS_PATTERN1 + 2); // the checked item again changes nothing
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{3, 8}));
    Command(ID_OPTIONS_PLAIN_GRAY);
    Command(ID_OPTIONS_NORMAL_PRINT);
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{0, 6}));
}

TEST_F(MainFrameFixture, ToolbarAndStatusBar) {
    const QList<QToolBar*> bars = frame->GetSafeHwnd()->findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    const QList<QAction*> buttons = bars.front()->actions();
    // The separators at 3, 7 and 12 split the 14 actions into groups of three, three, four and
    // one, which makes 11 real buttons. Other tests address buttons by these slots, separators
    // counted.
    ASSERT_EQ(buttons.size(), 14);
    for (int gap : {3, 7, 12}) {
        EXPECT_TRUE(buttons[gap]->isSeparator()) << gap;
    }
    EXPECT_FALSE(buttons[13]->isSeparator());
    // One message pane and three lock indicators make four.
    EXPECT_EQ(frame->StatusBar().GetPaneCount(), 4);
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), "For Help, press F1");
    EXPECT_EQ(frame->GetWindowText(), "KALDERA Windows Application");
    // Desktops match the window to kaldera.desktop.
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "kaldera");
}

// The menu action with the given text, searched through the menu bar's pop-ups.
QAction* FindMenuAction(QWidget* window, const QString& text) {
    // The search also reaches menus nested deeper below the window. The text has to match exactly,
    // ampersand included, and the first match is returned, so an item text used twice would give
    // the earlier one.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
    }
    return nullptr;
}

TEST_F(MainFrameFixture, HighlightedMenuItemShowsItsPrompt) {
    struct Case {
        const char* item;
        const char* prompt;
    };
    const Case cases[] = {
        {"&Base Conversion", "Converting a number from one base to another"},
        {"Pattern &2", "A predefined pattern background"},
        {"&Extra Bold Print", "Changing printing quality to EXTRA BOLD"},
        {"E&xit", "Quit the application"},
    };
    for (const Case& c : cases) {
        QAction* action = FindMenuAction(frame->GetSafeHwnd(), QString::fromLatin1(c.item));
        ASSERT_NE(action, nullptr) << c.item;
        // The prompt is checked twice: as the text stored on the action, and then as the text that
        // arrives in the status bar's first pane when the item is highlighted. This separates a
        // wrong string from a broken route.
        EXPECT_EQ(action->statusTip().toStdString(), c.prompt) << c.item;
        action->showStatusText(frame->GetSafeHwnd()); // what highlighting the item does
        EXPECT_EQ(frame->StatusBar().GetPaneText(0), c.prompt) << c.item;
    }
}

TEST_F(MainFrameFixture, AboutBoxShowsTheVersionAndClosesWithOk) {
    std::string shown;
    QTimer probe;
    probe.setSingleShot(true);
    // Command does not return while the About box is open, so the box is examined by this timer,
    // which fires inside the modal loop. It has to be started before the command is sent.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QWidget* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == "About KALDERA") {
                box = w;
            }
        }
        if (!box) {
            return;
        }
        shown = box->windowTitle().toStdString();
        for (QLabel* label : box->findChildren<QLabel*>()) {
            // The bar between the parts keeps the text of two neighbouring labels from joining
            // into a match that neither of them contains.
            shown += '|';
            shown += label->text().toStdString();
        }
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            // The click on OK ends the modal loop and lets the command below return.
            button->click();
        }
    });
    probe.start(50);
    Command(ID_APP_ABOUT);
    probe.stop();
    EXPECT_NE(shown.find("About KALDERA"), std::string::npos) << shown;
    EXPECT_NE(shown.find("KALDERA Application Version 2.0"), std::string::npos) << shown;
    // A modal dialog disables its owner while it is open, so an enabled frame shows that this was
    // undone when the box closed.
    EXPECT_TRUE(frame->IsWindowEnabled());
}

TEST_F(MainFrameFixture, HelpIndexFromMenuAndF1) {
    Command(ID_HELP_INDEX);
    EXPECT_NE(CurrentHelpPage().find("index"), std::string::npos) << CurrentHelpPage();
    // The help window is closed between the steps. Otherwise the page opened from the menu would
    // still be current and the F1 check would pass even if the key did nothing.
    WinHelp(HELP_QUIT);
    QApplication::setActiveWindow(frame->GetSafeHwnd()); // shortcuts act in the active window
    QTest::keyClick(frame->GetSafeHwnd(), Qt::Key_F1);
    EXPECT_NE(CurrentHelpPage().find("index"), std::string::npos) << CurrentHelpPage();
    WinHelp(HELP_QUIT);
    Command(ID_HELP_USING);
    EXPECT_NE(CurrentHelpPage().find("using"), std::string::npos) << CurrentHelpPage();
}

// The accessible children of a widget as a screen reader walks them: role and name.
std::vector<std::pair<QAccessible::Role, std::string>> AccessibleChildren(QWidget* widget) {
    std::vector<std::pair<QAccessible::Role, std::string>> children;
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty list instead of a crash, so callers
    // see a failed comparison.
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        children.emplace_back(child->role(), child->text(QAccessible::Name).toStdString());
    }
    return children;
}

TEST_F(MainFrameFixture, ToolbarPartsAreNamedAndItsSeparatorsStayOutOfTheTree) {
    QToolBar* bar = frame->GetSafeHwnd()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // At the window's normal width every button fits: the extension button is hidden and no
    // part of the tree.
    // Each button is named like its menu item, with its tip as description.
    const std::vector<std::pair<QAccessible::Role, std::string>> expected = {
        {QAccessible::Button, "Chain Rule"},
        {QAccessible::Button, "Trapezoidal Rule"},
        {QAccessible::Button, "Simpson Rule"},
        {QAccessible::Button, "Gaussian Elimination"},
        {QAccessible::Button, "Inverse of Matrix"},
        {QAccessible::Button, "Crammer's Rule"},
        {QAccessible::Button, "Quadratic Equation"},
        {QAccessible::Button, "Equation of a Line"},
        {QAccessible::Button, "Trigonometry Functions"},
        {QAccessible::Button, "User-Defined Function"},
        {QAccessible::Button, "Context Help"},
    };
    EXPECT_EQ(AccessibleChildren(bar), expected);
    const std::vector<std::string> tips = {"Chain Rule",
                                           "Integration of a function using Trapezoidal Rule",
                                           "Integration of a function using Simpson Rule",
                                           "Reducing a matrix using Guassian method",
                                           "Finding the inverse of a matrix",
                                           "Solving a set of equations using Crammer Rule",
                                           "Solving Quadratic Equation",
                                           "Finding the equation of a line",
                                           "Solving trigometry function (Cosine,Sine,Tan)",
                                           "Solving user's defined function",
                                           "Context Help"};
    QAccessibleInterface* barA11y = QAccessible::queryAccessibleInterface(bar);
    ASSERT_EQ(barA11y->childCount(), static_cast<int>(tips.size()));
    for (int i = 0; i < barA11y->childCount(); ++i) {
        EXPECT_EQ(barA11y->child(i)->text(QAccessible::Description).toStdString(),
                  tips[static_cast<std::size_t>(i)]);
    }

    // Too narrow for all of them: the extension button shows, and with it its part, named; the
    // buttons that moved into its menu leave the tree.
    frame->GetSafeHwnd()->resize(180, frame->GetSafeHwnd()->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return AccessibleChildren(bar).size() < expected.size(); }))
        << "the toolbar kept every button at a width of 180";
    const auto narrow = AccessibleChildren(bar);
    ASSERT_FALSE(narrow.empty());
    EXPECT_EQ(narrow.front(), std::make_pair(QAccessible::CheckBox, std::string("More Buttons")));
    EXPECT_EQ(narrow[1], expected.front());
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(bar);
    for (int i = 0; i < a11y->childCount(); ++i) {
        EXPECT_EQ(a11y->indexOfChild(a11y->child(i)), i);
    }
}

TEST_F(MainFrameFixture, StatusMessagePaneIsReadAsTheTextItShowsAndAnnouncesChanges) {
    QLabel* pane = nullptr;
    for (QLabel* label : frame->GetSafeHwnd()->findChildren<QLabel*>()) {
        if (label->property("kalderaPane").toInt() == 0) {
            pane = label;
        }
    }
    ASSERT_NE(pane, nullptr);
    const std::vector<std::pair<QAccessible::Role, std::string>> parts = {
        {QAccessible::StaticText, "For Help, press F1"},
        {QAccessible::StaticText, "Caps Lock off"},
        {QAccessible::StaticText, "Num Lock off"},
        {QAccessible::StaticText, "Scroll Lock off"},
    };
    EXPECT_EQ(AccessibleChildren(pane->parentWidget()), parts);
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(pane);
    std::vector<int> heard;
    SetAccessibleEventHook([&](QWidget* widget, int event) {
        if (widget == pane) {
            heard.push_back(event);
        }
    });
    QAction* exit = FindMenuAction(frame->GetSafeHwnd(), QStringLiteral("E&xit"));
    ASSERT_NE(exit, nullptr);
    exit->showStatusText(frame->GetSafeHwnd());
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Quit the application");
    EXPECT_EQ(a11y->text(QAccessible::Value).toStdString(), "Quit the application");
    const std::vector<int> changed = {QAccessible::NameChanged, QAccessible::ValueChanged};
    EXPECT_EQ(heard, changed);
    heard.clear();
    exit->showStatusText(frame->GetSafeHwnd()); // the same text again: nothing new to hear
    EXPECT_TRUE(heard.empty());
    QStatusTipEvent leave{QString()}; // the pointer leaves the menu
    QApplication::sendEvent(frame->GetSafeHwnd(), &leave);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "For Help, press F1");
    EXPECT_EQ(heard, changed);
    SetAccessibleEventHook({});
}

// The program as a screen reader's user has it: assistive technology active before the main
// window is made.
class MainFrameWithScreenReader : public MainFrameFixture {
    CAssistiveTechnologyOn screenReader;
};

// From the keyboard alone: F6 and Shift+F6 go round the menu bar, the toolbar and the status
// bar; in the toolbar the arrow keys, Home and End go from button to button.
TEST_F(MainFrameWithScreenReader,
       F6GoesRoundTheMenuBarToolbarAndStatusBarAndArrowsThroughTheButtons) {
    QWidget* window = frame->GetSafeHwnd();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000));
    auto* main = static_cast<QMainWindow*>(window);
    QToolBar* toolbar = window->findChild<QToolBar*>();
    QStatusBar* status = window->findChild<QStatusBar*>();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(status, nullptr);
    // The window starts with its first button: Tab reaches the toolbar.
    EXPECT_EQ(FocusedName(), "Chain Rule");
    Press(Qt::Key_F6);
    EXPECT_TRUE(status->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(FocusedName(), "For Help, press F1");
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(toolbar->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(FocusedName(), "Chain Rule");
    Press(Qt::Key_F6, Qt::ShiftModifier); // as Alt does: the menu bar takes the keyboard
    EXPECT_TRUE(main->menuWidget()->hasFocus());
    Press(Qt::Key_Escape); // and gives it back
    EXPECT_EQ(FocusedName(), "Chain Rule");
    Press(Qt::Key_Right);
    EXPECT_EQ(FocusedName(), "Trapezoidal Rule");
    Press(Qt::Key_End);
    EXPECT_EQ(FocusedName(), "Context Help");
    Press(Qt::Key_Right); // round to the first
    EXPECT_EQ(FocusedName(), "Chain Rule");
    Press(Qt::Key_Left);
    EXPECT_EQ(FocusedName(), "Context Help");
}

// Without a screen reader the main window keeps the keyboard it always had: nothing has the
// focus and Tab reaches nothing, the toolbar's buttons take no focus from Tab or a click. F6
// and the arrow keys, which did nothing before, still reach and move through the toolbar. A
// screen reader starting later makes the buttons Tab stops; once it ends, they are not.
TEST_F(MainFrameFixture, WithoutAScreenReaderTheMainWindowHasNoFocusAndTabReachesNothing) {
    QWidget* window = frame->GetSafeHwnd();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000));
    QToolBar* toolbar = window->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    const auto buttons = [toolbar] {
        std::vector<QWidget*> found;
        for (QAbstractButton* button : toolbar->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->inherits("QToolBarExtension")) {
                found.push_back(button);
            }
        }
        return found;
    };
    ASSERT_EQ(buttons().size(), 11u);
    const auto tabStops = [&buttons] {
        const std::vector<QWidget*> all = buttons();
        return std::count_if(all.begin(), all.end(), [](const QWidget* button) {
            return button->focusPolicy() != Qt::NoFocus;
        });
    };
    EXPECT_EQ(FocusedName(), "no focus");
    EXPECT_EQ(tabStops(), 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), "no focus");

    Press(Qt::Key_F6, Qt::ShiftModifier); // the status bar
    Press(Qt::Key_F6, Qt::ShiftModifier); // the toolbar
    EXPECT_EQ(FocusedName(), "Chain Rule");
    Press(Qt::Key_Right);
    EXPECT_EQ(FocusedName(), "Trapezoidal Rule");
    QApplication::focusWidget()->clearFocus();
    {
        const CAssistiveTechnologyOn screenReader;
        EXPECT_EQ(tabStops(), 11);
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedName(), "Chain Rule");
    }
    EXPECT_EQ(tabStops(), 0);
}

// A menu item's prompt in the status bar is spoken as it shows; the idle text coming back
// when the menu closes is not.
TEST_F(MainFrameFixture, MenuPromptsAreSpokenAndTheIdleTextIsNot) {
    const CAssistiveTechnologyOn screenReader;
    QWidget* window = frame->GetSafeHwnd();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000));
    CAnnouncementLog heard;
    QAction* exit = FindMenuAction(window, QStringLiteral("E&xit"));
    ASSERT_NE(exit, nullptr);
    exit->showStatusText(window);
    SpeakPendingChanges();
    EXPECT_EQ(heard.Messages(), std::vector<std::string>{"Quit the application"});
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(window, &leave);
    SpeakPendingChanges();
    EXPECT_EQ(heard.Messages(), std::vector<std::string>{"Quit the application"});
}

// The lock indicators, whose painted text is empty while the lock is off, are read by their
// lock and its state; a press of the lock key is heard on that indicator alone.
TEST_F(MainFrameFixture, LockIndicatorsAreReadByTheirLockAndItsStateAndAnnounceChanges) {
    const struct {
        Qt::Key key;
        int pane;
        const char* name;
        const char* shownWhileOn;
    } locks[] = {
        {Qt::Key_CapsLock, 1, "Caps Lock", "CAP"},
        {Qt::Key_NumLock, 2, "Num Lock", "NUM"},
        {Qt::Key_ScrollLock, 3, "Scroll Lock", "SCRL"},
    };
    std::vector<std::pair<int, int>> heard; // pane, event
    SetAccessibleEventHook([&](QWidget* widget, int event) {
        if (const QVariant pane = widget->property("kalderaPane"); pane.isValid()) {
            heard.emplace_back(pane.toInt(), event);
        }
    });
    const auto seen = [this](int index) {
        QLabel* pane = nullptr;
        for (QLabel* label : frame->GetSafeHwnd()->findChildren<QLabel*>()) {
            if (label->property("kalderaPane").toInt() == index) {
                pane = label;
            }
        }
        QAccessibleInterface* a11y = pane ? QAccessible::queryAccessibleInterface(pane) : nullptr;
        return a11y ? a11y->text(QAccessible::Name).toStdString() + ": " +
                          a11y->text(QAccessible::Value).toStdString() + " / " +
                          a11y->text(QAccessible::Description).toStdString()
                    : std::string("no indicator");
    };
    for (const auto& lock : locks) {
        const std::string name = lock.name;
        EXPECT_EQ(seen(lock.pane), name + " off: off / off");
        EXPECT_EQ(frame->StatusBar().GetPaneText(lock.pane), "");
        for (const bool on : {true, false}) {
            heard.clear();
            QTest::keyClick(frame->GetSafeHwnd(), lock.key);
            EXPECT_EQ(frame->StatusBar().GetPaneText(lock.pane), on ? lock.shownWhileOn : "");
            EXPECT_EQ(seen(lock.pane), name + (on ? " on: on / on" : " off: off / off"));
            const std::vector<std::pair<int, int>> changed = {
                {lock.pane, QAccessible::NameChanged},
                {lock.pane, QAccessible::DescriptionChanged},
                {lock.pane, QAccessible::ValueChanged}};
            EXPECT_EQ(heard, changed) << name << (on ? " on" : " off");
        }
    }
    // Another key leaves the locks as they are, and says nothing.
    heard.clear();
    QTest::keyClick(frame->GetSafeHwnd(), Qt::Key_A);
    EXPECT_TRUE(heard.empty());
    SetAccessibleEventHook({});
}

// The main window as a screen reader sees it: an active window named by its title, holding
// the menu bar, the toolbar and the status bar. Its blank work area has nothing to read or use
// and stays out of the tree (Qt alone shows it as an unnamed client area), also for a screen
// reader that asks what lies under the pointer there.
TEST_F(MainFrameFixture, MainWindowIsAnActiveWindowWithoutItsBlankWorkArea) {
    QWidget* window = frame->GetSafeHwnd();
    QWidget* workArea = static_cast<QMainWindow*>(window)->centralWidget();
    ASSERT_NE(workArea, nullptr);
    QApplication::setActiveWindow(window);
    // Activation arrives through the event loop, so the active state is awaited for up to a second
    // before it is read.
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Window);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "KALDERA Windows Application");
    EXPECT_TRUE(a11y->state().active);
    const std::vector<QAccessible::Role> parts = {QAccessible::MenuBar, QAccessible::ToolBar,
                                                  QAccessible::StatusBar};
    std::vector<QAccessible::Role> roles;
    for (const auto& [role, name] : AccessibleChildren(window)) {
        roles.push_back(role);
    }
    // The list must match exactly: an extra entry for the blank work area would make it four parts
    // long and fail here.
    EXPECT_EQ(roles, parts);
    for (int i = 0; i < a11y->childCount(); ++i) {
        EXPECT_EQ(a11y->indexOfChild(a11y->child(i)), i);
    }
    // The point is converted to screen coordinates, which is what childAt expects. The centre of
    // the work area is covered by none of the three bars, so there is nothing to report.
    const QPoint middle = workArea->mapToGlobal(workArea->rect().center());
    EXPECT_EQ(a11y->childAt(middle.x(), middle.y()), nullptr);

    // A control placed there would be reached through the work area, which then takes part.
    auto* control = new QLineEdit(workArea);
    control->setAccessibleName(QStringLiteral("Field"));
    control->show();
    // The fourth child is the work area itself. The field is not a direct child of the window but
    // is reached through that new entry, as the checks below show.
    EXPECT_EQ(a11y->childCount(), 4);
    QAccessibleInterface* area =
        a11y->child(a11y->indexOfChild(QAccessible::queryAccessibleInterface(workArea)));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->object(), workArea);
    EXPECT_EQ(AccessibleChildren(workArea), (std::vector<std::pair<QAccessible::Role, std::string>>{
                                                {QAccessible::EditableText, "Field"}}));
    // Deleting the field takes it out of its parent, and the count falls back to the three bars.
    // The work area's place in the tree therefore follows its current contents and is not fixed
    // once.
    delete control;
    EXPECT_EQ(a11y->childCount(), 3);
}

// Every dialog of the program, opened as the user opens it, as a screen reader sees it.
TEST_F(MainFrameFixture, DialogsAreAnnouncedAsActiveDialogsNamedByTheirCaption) {
    const struct {
        int command;
        const char* caption;
    } dialogs[] = {
        {ID_APP_ABOUT, "About KALDERA"},
        {ID_MISC_QUADRATIC, "Quadratic Equation"},
        {ID_MISC_GRAPH_SETUP, "Graph Setup Information"},
        {0, "Kaldera"}, // the start-up banner
    };
    // A dialog passes through the same steps whether a command or the test itself opens it: the
    // timer waits for a visible window with the caption, examines it and ends it.
    for (const auto& d : dialogs) {
        bool seen = false;
        std::vector<std::pair<QAccessible::Role, std::string>> radios;
        QElapsedTimer waited;
        waited.start();
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            QWidget* window = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->windowTitle() == QLatin1String(d.caption)) {
                    window = w;
                }
            }
            auto* dialog = window ? dynamic_cast<CDialog*>(CWnd::FromHandle(window)) : nullptr;
            // The timer repeats every 10 ms, so early rounds may find no dialog yet and simply
            // wait for the next. After 3000 ms the open dialogs are cancelled, which lets the
            // blocked call return, and the test then fails on seen instead of hanging.
            if (!dialog) {
                if (waited.elapsed() > 3000) { // never came: end whatever is open
                    for (QWidget* w : QApplication::topLevelWidgets()) {
                        if (auto* open = dynamic_cast<CDialog*>(CWnd::FromHandle(w))) {
                            open->EndDialog(IDCANCEL);
                        }
                    }
                }
                return;
            }
            // The timer stops first, because the wait below runs the event loop and would
            // otherwise enter this function again for the same dialog.
            probe.stop();
            (void)QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000);
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(window);
            EXPECT_EQ(a11y->role(), QAccessible::Dialog) << d.caption;
            EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), d.caption);
            EXPECT_TRUE(a11y->state().active) << d.caption;
            for (QRadioButton* radio : window->findChildren<QRadioButton*>()) {
                // The checked state is added to the name, so a single comparison covers both the
                // labels and the selected choice.
                QAccessibleInterface* r = QAccessible::queryAccessibleInterface(radio);
                radios.emplace_back(r->role(), r->text(QAccessible::Name).toStdString() +
                                                   (r->state().checked ? " (checked)" : ""));
            }
            seen = true;
            dialog->EndDialog(IDCANCEL);
        });
        probe.start(10);
        // The banner has no menu command, so the entry with 0 opens it directly.
        if (d.command != 0) {
            Command(d.command);
        } else {
            CSplashWnd banner;
            banner.DoModal();
        }
        EXPECT_TRUE(seen) << d.caption;
        // The radio buttons are collected in every dialog but compared for Graph Setup alone,
        // where Zoom out is expected as the selected one.
        if (d.command == ID_MISC_GRAPH_SETUP) {
            const std::vector<std::pair<QAccessible::Role, std::string>> zoom = {
                {QAccessible::RadioButton, "Zoom in"},
                {QAccessible::RadioButton, "Zoom out (checked)"}};
            EXPECT_EQ(radios, zoom);
        }
    }
}

// Runs open and returns the caption of the window it opens, which is then closed with
// Escape; empty when nothing opened.
std::string CaptionOfWindowOpenedBy(const std::function<void()>& open, QWidget* mainWindow) {
    std::string caption;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != mainWindow && w->isVisible() && !w->inherits("QMenu")) {
                caption = w->windowTitle().toStdString();
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
        }
    });
    probe.start(10);
    open(); // returns when the tool's modal loop ends
    probe.stop();
    return caption;
}

std::string CaptionOfWindowOpenedBy(QAction* action, QWidget* mainWindow) {
    return CaptionOfWindowOpenedBy([action] { action->trigger(); }, mainWindow);
}

TEST_F(MainFrameFixture, EachMenuItemAndToolbarButtonOpensItsOwnTool) {
    struct Case {
        const char* menuItem;
        int toolbarSlot; // -1: no toolbar button
        const char* caption;
    };
    // Slots count the separators: Gaussian Elimination is at 4 because 3 is a gap, and Quadratic
    // Equation is at 8 because 7 is one. The Context Help button at 13 opens no tool and is not
    // listed.
    const Case cases[] = {
        {"&Chain Rule", 0, "Chain Rule"},
        {"&Derivatives", -1, "Derivative"},
        {"&Polynomial Intersection", -1, "Polynomial Intersection"},
        {"&Trapezoidal Rule", 1, "Trapezoidal Rule"},
        {"&Simpson Rule", 2, "Simpson Rule"},
        {"&Gaussian Elimination", 4, "Gaussian Elimination"},
        {"&Inverse of Matrix", 5, "Matrix Inverse"},
        {"&Crammer's Rule", 6, "Crammer's Rule"},
        {"&Matrix Operations", -1, "Matrix Operations"},
        {"&Base Conversion", -1, "Base Conversion"},
        {"&Quadratic Equation", 8, "Quadratic Equation"},
        {"&Trigonometry Functions", 10, "Trigonometry Functions"},
        {"&Equation of a Line", 9, "The Equation of a Line"},
        {"&Linear Equation Solving", -1, "Linear Equation Solving"},
        {"&User-Defined Function", 11, "User-Defined Function"},
        {"&Graph Setup", -1, "Graph Setup Information"},
    };
    QWidget* window = frame->GetSafeHwnd();
    const QList<QAction*> toolbar = window->findChildren<QToolBar*>().front()->actions();
    for (const Case& c : cases) {
        QAction* item = FindMenuAction(window, QString::fromLatin1(c.menuItem));
        ASSERT_NE(item, nullptr) << c.menuItem;
        EXPECT_EQ(CaptionOfWindowOpenedBy(item, window), c.caption) << c.menuItem;
        // A tool with a button is opened a second time from the toolbar and has to show the same
        // caption, which ties both ways in to one command.
        if (c.toolbarSlot >= 0) {
            EXPECT_EQ(CaptionOfWindowOpenedBy(toolbar.at(c.toolbarSlot), window), c.caption)
                << "toolbar slot " << c.toolbarSlot;
        }
    }
    EXPECT_TRUE(frame->IsWindowEnabled());
}

// The help pages a tool shows for its Help button and for F1.
struct ToolHelpPages {
    // Stays empty when the tool has no Help button, and both texts stay empty when no tool opened,
    // so a comparison with a topic then fails.
    std::string byButton;
    std::string byF1;
};

// Triggers action; in the tool it opens, clicks Help, then presses F1 where the focus is,
// noting the help page each shows; closes the help window after each and the tool at the end.
ToolHelpPages HelpPagesOfToolOpenedBy(QAction* action, QWidget* mainWindow) {
    ToolHelpPages pages;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QWidget* tool = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != mainWindow && w->isVisible() && !w->inherits("QMenu")) {
                tool = w;
            }
        }
        auto* dialog = tool ? dynamic_cast<CDialog*>(CWnd::FromHandle(tool)) : nullptr;
        // Until the tool is up the timer simply tries again at its next round.
        if (!dialog) {
            return;
        }
        // The timer has to stop before the steps below, since processEvents would let it fire
        // again and start a second pass over the same tool.
        probe.stop();
        if (CWnd* help = dialog->GetDlgItem(IDC_TOOL_HELP)) {
            QTest::mouseClick(help->GetSafeHwnd(), Qt::LeftButton);
            pages.byButton = CurrentHelpPage();
            // Closing the help window here makes sure that the page read after F1 was opened by
            // the key and is not the one left by the button.
            WinHelp(HELP_QUIT);
        }
        // The key goes to the control that has the focus, as it would for a user, and to the tool
        // window itself when no control has it.
        QTest::keyClick(tool->focusWidget() ? tool->focusWidget() : tool, Qt::Key_F1);
        QApplication::processEvents(); // the help message F1 posts to the tool
        pages.byF1 = CurrentHelpPage();
        WinHelp(HELP_QUIT);
        QTest::keyClick(tool, Qt::Key_Escape);
    });
    probe.start(10);
    action->trigger(); // returns when the tool's modal loop ends
    probe.stop();
    return pages;
}

TEST_F(MainFrameFixture, EachToolsHelpButtonAndF1ShowItsOwnHelpTopic) {
    struct Case {
        const char* menuItem;
        int context;
    };
    const Case cases[] = {
        {"&Chain Rule", 2000},
        {"&Derivatives", 2001},
        {"&Base Conversion", 2002},
        {"&Trigonometry Functions", 2003},
        {"&Crammer's Rule", 2004},
        {"&Gaussian Elimination", 2005},
        {"&Inverse of Matrix", 2006},
        {"&Equation of a Line", 2007},
        {"&Linear Equation Solving", 2008},
        {"&Matrix Operations", 2009},
        {"&Polynomial Intersection", 2010},
        {"&Quadratic Equation", 2011},
        {"&Simpson Rule", 2012},
        {"&Trapezoidal Rule", 2013},
        {"&User-Defined Function", 2014},
        {"&Graph Setup", 2015},
    };
    QWidget* window = frame->GetSafeHwnd();
    for (const Case& c : cases) {
        QAction* item = FindMenuAction(window, QString::fromLatin1(c.menuItem));
        ASSERT_NE(item, nullptr) << c.menuItem;
        // The page name is built from the context number, so Quadratic Equation with 2011 must
        // show 2011.html. Button and key are compared with the same text, which also shows that
        // they agree with each other.
        const std::string topic = "qrc:/help/" + std::to_string(c.context) + ".html";
        const ToolHelpPages pages = HelpPagesOfToolOpenedBy(item, window);
        EXPECT_EQ(pages.byButton, topic) << c.menuItem;
        EXPECT_EQ(pages.byF1, topic) << c.menuItem;
    }
    EXPECT_TRUE(frame->IsWindowEnabled());
}

// The tool commands' range, Chain Rule 32768 to Graph Setup 32787, goes to the tool table; the
// numbers of the range that no menu item uses reach it the same way and find no row.
TEST_F(MainFrameFixture, ToolsWithoutADialogOpenNothing) {
    for (const int command : {32773, 32774, 32779, 32780}) {
        ASSERT_FALSE(HasToolCommand(command)) << command;
        EXPECT_EQ(CaptionOfWindowOpenedBy([&] { Command(command); }, frame->GetSafeHwnd()), "")
            << command;
        EXPECT_TRUE(frame->IsWindowEnabled()) << command;
    }
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{0, 6}));
}

// The settings file through the whole program: choose, end (the application object writes
// the file), start again and see the choice.
// Triggers action and runs body in the tool dialog it opens, then closes the tool with
// Escape.
void InToolOpenedBy(QAction* action, QWidget* mainWindow,
                    const std::function<void(CRowReductionDlg&)>& body) {
    ASSERT_NE(action, nullptr);
    bool ran = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* tool = dynamic_cast<CRowReductionDlg*>(CWnd::FromHandle(w));
            if (w != mainWindow && w->isVisible() && tool && !ran) {
                ran = true;
                probe.stop();
                body(*tool);
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
        }
    });
    probe.start(10);
    action->trigger(); // returns when the tool's modal loop ends
    probe.stop();
    EXPECT_TRUE(ran);
}

TEST_F(MainFrameFixture, ExactRowReductionIsOneSettingInTheOptionsMenuAndTheToolsMenus) {
    EXPECT_EQ(RunSettings().ExactRowReduction, 0);
    Command(ID_OPTIONS_EXACT_ROW_REDUCTION);
    EXPECT_EQ(RunSettings().ExactRowReduction, 1);
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{0, 6, kExactRowReductionPosition}));
    QWidget* window = frame->GetSafeHwnd();
    for (const char* item : {"&Gaussian Elimination", "&Inverse of Matrix"}) {
        SCOPED_TRACE(item);
        InToolOpenedBy(FindMenuAction(window, QString::fromLatin1(item)), window,
                       [&](CRowReductionDlg& tool) {
                           // Only the tool's own menu can switch it while the tool is open.
                           EXPECT_FALSE(frame->IsWindowEnabled());
                           ChooseFromContextMenu(tool, 500, "Exact Row Reduction");
                           EXPECT_EQ(RunSettings().ExactRowReduction, 0);
                           EXPECT_FALSE(Checked(kExactRowReductionPosition));
                           ChooseFromContextMenu(tool, 500, "Exact Row Reduction");
                           EXPECT_EQ(RunSettings().ExactRowReduction, 1);
                           EXPECT_TRUE(Checked(kExactRowReductionPosition));
                       });
    }
    Command(ID_OPTIONS_EXACT_ROW_REDUCTION);
    EXPECT_EQ(RunSettings().ExactRowReduction, 0);
    EXPECT_EQ(CheckedOptions(), (std::vector<int>{0, 6}));
}

TEST_F(MainFrameFixture, RoundingNoticeStaysInTheStatusBarUntilTheNextChange) {
    const std::string idle = "For Help, press F1";
    const std::string notice =
        "Rounding to two decimals changed this result: Exact Result shows the exact one.";
    QLabel* pane = nullptr;
    for (QLabel* label : frame->GetSafeHwnd()->findChildren<QLabel*>()) {
        if (label->property("kalderaPane").toInt() == 0) {
            pane = label;
        }
    }
    ASSERT_NE(pane, nullptr);
    int heard = 0;
    SetAccessibleEventHook([&](QWidget* widget, int event) {
        heard += widget == pane && event == QAccessible::NameChanged ? 1 : 0;
    });
    QWidget* window = frame->GetSafeHwnd();
    InToolOpenedBy(
        FindMenuAction(window, "&Gaussian Elimination"), window, [&](CRowReductionDlg& tool) {
            // x - 5y + 3z = -8, -7x + 8y - 6z = 2, 9x - 8y + 7z = -3 in a grid of 3 x 4.
            tool.GetDlgItem(IDC_MATRIX_ROWS)->SetCurSel(1);
            tool.OnCommand(CBN_SELCHANGE, IDC_MATRIX_ROWS);
            tool.GetDlgItem(IDC_MATRIX_COLUMNS)->SetCurSel(2);
            tool.OnCommand(CBN_SELCHANGE, IDC_MATRIX_COLUMNS);
            TypeMatrix(tool,
                       {{"1", "-5", "3", "-8"}, {"-7", "8", "-6", "2"}, {"9", "-8", "7", "-3"}});
            const auto result = [&] {
                QTest::mouseClick(tool.GetDlgItem(IDC_MATRIX_RESULT)->GetSafeHwnd(),
                                  Qt::LeftButton);
            };
            result();
            EXPECT_EQ(tool.StatusText(), "Completed!"); // the tool's own line keeps its text
            EXPECT_EQ(tool.DisplayGrid().GetText(3, 0), "3.37");
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), notice);
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(pane)->text(QAccessible::Name).toStdString(),
                notice);
            EXPECT_EQ(heard, 1);

            TypeInto(tool, 500, "1"); // an entry change, even to the same number
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), idle);
            result();
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), notice);

            // An exact run needs no notice; switching counts as an entry change.
            ChooseFromContextMenu(tool, 500, "Exact Row Reduction");
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), idle);
            result();
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), idle);
            EXPECT_EQ(
                tool.DisplayGrid().Texts(),
                (CTextMatrix{{"1", "0", "0", "4"}, {"0", "1", "0", "-3"}, {"0", "0", "1", "-9"}}));
            ChooseFromContextMenu(tool, 500, "Exact Row Reduction");
            result();
            EXPECT_EQ(frame->StatusBar().GetPaneText(0), notice);
        });
    EXPECT_EQ(frame->StatusBar().GetPaneText(0), idle); // the tool took it along
    SetAccessibleEventHook({});
}

TEST(SettingsRoundTrip, ChoicesSurviveARestart) {
    QFile::remove(QString::fromStdString(ProfileFile()));
    {
        CSolverApp first;
        first.SetShowBanner(false);
        ASSERT_TRUE(first.InitInstance());
        MainFrame()->OnCommand(BN_CLICKED, ID_OPTIONS_PATTERN1 + 2);
        MainFrame()->OnCommand(BN_CLICKED, ID_OPTIONS_BOLD_PRINT);
        MainFrame()->OnCommand(BN_CLICKED, ID_OPTIONS_EXACT_ROW_REDUCTION);
        CloseMainWindow();
    } // the settings are written as the main window closes
    QFile file(QString::fromStdString(ProfileFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[COLOR SECTION]\nCOLOR ITEM=3\n")) << text.constData();
    EXPECT_TRUE(text.contains("[PRINT SECTION]\nPRINT ITEM=700\n")) << text.constData();
    EXPECT_TRUE(text.contains("[PRINT SIZE]\nPRINTSIZE_ITEM=8\n")) << text.constData();
    EXPECT_TRUE(text.contains("[ROW REDUCTION]\nEXACT ITEM=1\n")) << text.constData();

    ResetRunSettings(); // the next run starts from the defaults
    CSolverApp second;
    second.SetShowBanner(false);
    ASSERT_TRUE(second.InitInstance());
    EXPECT_EQ(RunSettings().BackgroundStyle, 3);
    EXPECT_EQ(RunSettings().PrintWeight, 700);
    CMenu* options = MainFrame()->OptionsMenu();
    EXPECT_TRUE(options->GetMenuState(3, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_FALSE(options->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_TRUE(options->GetMenuState(7, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_EQ(RunSettings().ExactRowReduction, 1);
    EXPECT_TRUE(options->GetMenuState(kExactRowReductionPosition, MF_BYPOSITION) & MF_CHECKED);
    CloseMainWindow();
}

// A settings file that cannot be written, as the user meets it: told once in a run, in a
// message box naming the file and its folder: at start when it shows then, else when the main
// window closes (still on the screen) and the save fails; never after the application object
// has gone.
TEST(UnsavedSettings, AreToldOnceAtStartOrWhileTheMainWindowCloses) {
    enum class File { Writable, ReadOnlyAtStart, UnreadableAtStart, ReadOnlyDuringRun };
    enum class Close { FileExit, CloseButton };
    struct Box {
        std::string text;
        bool mainWindowUp;
    };
    const struct {
        const char* name;
        File file;
        Close close;
        std::vector<Box> (*told)(); // the boxes the run shows
    } cases[] = {
        {"writable", File::Writable, Close::FileExit, [] { return std::vector<Box>{}; }},
        {"read-only at start", File::ReadOnlyAtStart, Close::FileExit,
         [] {
             return std::vector<Box>{{UnwritableSettingsMessage(), true}};
         }},
        {"unreadable at start", File::UnreadableAtStart, Close::CloseButton,
         [] {
             return std::vector<Box>{{kUnreadableSettingsMessage, true}};
         }},
        {"read-only during the run, File > Exit", File::ReadOnlyDuringRun, Close::FileExit,
         [] {
             return std::vector<Box>{{UnsavedSettingsMessage(), true}};
         }},
        {"read-only during the run, close button", File::ReadOnlyDuringRun, Close::CloseButton,
         [] {
             return std::vector<Box>{{UnsavedSettingsMessage(), true}};
         }},
    };
    const std::string profile = ProfileFile();
    const std::string before = "[COLOR SECTION]\nCOLOR ITEM=1\n";
    std::vector<Box> shown;
    SetMessageBoxHook([&shown](const MessageBoxInfo& box) {
        const bool up =
            MainFrame() && MainFrame()->GetSafeHwnd() && MainFrame()->GetSafeHwnd()->isVisible();
        shown.push_back({box.text, up});
        return IDOK;
    });
    for (const auto& c : cases) {
        std::filesystem::remove_all(profile);
        if (c.file == File::UnreadableAtStart) {
            std::filesystem::create_directory(profile);
        } else {
            std::ofstream(profile) << before;
        }
        if (c.file == File::ReadOnlyAtStart) {
            chmod(profile.c_str(), 0444);
        }
        shown.clear();
        ResetRunSettings(); // every case is a run of its own
        auto app = std::make_unique<CSolverApp>();
        app->SetShowBanner(false);
        ASSERT_TRUE(app->InitInstance()) << c.name;
        MainFrame()->OnCommand(BN_CLICKED, ID_OPTIONS_PATTERN1 + 2);
        if (c.file == File::ReadOnlyDuringRun) {
            chmod(profile.c_str(), 0444);
        }
        QWidget* window = MainFrame()->GetSafeHwnd();
        if (c.close == Close::FileExit) {
            QAction* exit = FindMenuAction(window, QStringLiteral("E&xit"));
            ASSERT_NE(exit, nullptr);
            exit->trigger();
        } else {
            window->close();
        }
        EXPECT_EQ(MainFrame(), nullptr) << c.name;
        CloseMainWindow();
        app.reset(); // the destructor tries a failed save once more, and tells nothing
        const std::vector<Box> told = c.told();
        ASSERT_EQ(shown.size(), told.size()) << c.name;
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(shown[i].text, told[i].text) << c.name;
            EXPECT_TRUE(shown[i].mainWindowUp) << c.name;
        }
        if (c.file != File::UnreadableAtStart) {
            std::ifstream in(profile);
            const std::string after(std::istreambuf_iterator<char>(in), {});
            if (c.file == File::Writable) {
                EXPECT_EQ(after.rfind("[COLOR SECTION]\nCOLOR ITEM=3\n", 0), 0u) << after;
            } else {
                EXPECT_EQ(after, before) << c.name;
            }
        }
    }
    CaptureMessageBoxes();
    std::filesystem::remove_all(profile);
}

// Start-up as main() runs it: the banner comes once the main window is on the screen, over it
// and centred on the screen, and closes on its second tick.
TEST(StartUp, BannerFollowsTheShownMainWindowAndClosesOnItsSecondTick) {
    CSplashWnd::SetTimerPeriodForTests(100);
    CSolverApp app;
    // The banner is not switched off here, unlike in the other tests that start the application.
    // InitInstance still returns at once, since the banner waits for the first paint and then for
    // the event loop.
    ASSERT_TRUE(app.InitInstance());
    QWidget* mainWindow = MainFrame()->GetSafeHwnd();
    ASSERT_NE(mainWindow, nullptr);
    // The banner: the one other visible window; while it is open its owner is disabled.
    const auto visibleBanner = [mainWindow]() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != mainWindow && w->isVisible()) {
                return w;
            }
        }
        return nullptr;
    };
    EXPECT_EQ(visibleBanner(), nullptr); // not before the main window is shown
    QWidget* banner = nullptr;
    bool mainShownFirst = false;
    bool ownedByMain = false;
    QRect geometry;
    bool closed = false;
    QElapsedTimer open;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        QWidget* modal = visibleBanner();
        // The first sighting stores the state of both windows, and a later round without a banner
        // marks it as closed. A round before the banner appears changes nothing, as both are still
        // null.
        if (!banner && modal) {
            banner = modal;
            open.start();
            mainShownFirst = mainWindow->isVisible();
            // The owner cannot be asked for directly here, so a disabled main window serves as the
            // sign that the banner is modal over it.
            ownedByMain = !mainWindow->isEnabled();
            geometry = modal->frameGeometry();
        } else if (banner && !modal) {
            closed = true;
        }
    });
    probe.start(5);
    // The wait runs the event loop, in which the paint, the banner and its ticks take place. At
    // 100 ms per tick the banner needs about 200 ms, so the limit of 5000 leaves ample room.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    probe.stop();
    EXPECT_TRUE(mainShownFirst);
    EXPECT_TRUE(ownedByMain);
    EXPECT_GE(open.elapsed(), 150); // two ticks of 100 ms, less the first probe's delay
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A difference of up to 2 pixels is accepted, because halving odd sizes rounds and the frame
    // is measured as a whole.
    EXPECT_NEAR(geometry.center().x(), screen.center().x(), 2);
    EXPECT_NEAR(geometry.center().y(), screen.center().y(), 2);
    CSplashWnd::SetTimerPeriodForTests(CSplashWnd::kTimerPeriodMs);
    CloseMainWindow();
}

} // namespace
