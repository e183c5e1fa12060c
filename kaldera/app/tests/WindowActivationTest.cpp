// The keyboard reaches the open tool whatever window closed or was activated meanwhile, and
// the main window opens no second tool over it.
#include "CommandIds.h"
#include "Help.h"
#include "ProgramFixture.h"
#include "ToolIds.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
}

// The top-level window shown now whose title starts with title, or nullptr.
QWidget* ShownWindow(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().startsWith(title)) {
            return w;
        }
    }
    return nullptr;
}

// A window opened over the tool, and how the user closes it.
struct OpenedOverTool {
    std::string name;
    std::function<void(CDialog& tool)> open;
    QString title;
};

const OpenedOverTool kOpened[] = {
    {"HelpTopicClosedWithEscape", [](CDialog& tool) { tool.OnCommand(BN_CLICKED, IDC_TOOL_HELP); },
     QStringLiteral("KALDERA Help")},
    {"PlotWindowClosedByTheWindowSystem",
     [](CDialog& tool) { tool.OnCommand(BN_CLICKED, IDC_TOOL_PLOT); },
     QStringLiteral("Quadratic Equation")},
};

class WindowActivation : public ProgramFixture {
protected:
    void TearDown() override {
        WinHelp(HELP_QUIT);
        ProgramFixture::TearDown();
    }
};

// Once the window opened over the tool closes, the tool is the active window again, and
// Escape there ends it.
TEST_F(WindowActivation, TheToolIsActiveAgainWhenAWindowOpenedOverItCloses) {
    for (const OpenedOverTool& c : kOpened) {
        SCOPED_TRACE(c.name);
        bool ended = false;
        WithTool(ID_MISC_QUADRATIC, [&](CDialog& tool) {
            QWidget* window = tool.GetSafeHwnd();
            ASSERT_TRUE(BecomesActive(window));
            c.open(tool);
            QWidget* opened = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w != window && w->isVisible() && w->windowTitle().startsWith(c.title)) {
                    opened = w;
                }
            }
            ASSERT_NE(opened, nullptr);
            ASSERT_TRUE(BecomesActive(opened));
            if (c.title.startsWith(QStringLiteral("KALDERA Help"))) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                opened->close(); // as the title bar's close button does
            }
            ASSERT_FALSE(opened->isVisible());
            ASSERT_TRUE(BecomesActive(window));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            ended = !tool.IsWindowVisible();
        });
        EXPECT_TRUE(ended) << "Escape did not reach the tool";
        EXPECT_EQ(ShownWindow(c.title), nullptr);
    }
}

// The main window a tool has disabled, activated by the window system (a click on it, a
// window manager's choice), hands the activation on to the tool.
TEST_F(WindowActivation, TheDisabledMainWindowHandsAnActivationOnToTheTool) {
    WithTool(ID_MATRIX_GAUSSIAN, [&](CDialog& tool) {
        QWidget* window = tool.GetSafeHwnd();
        ASSERT_TRUE(BecomesActive(window));
        QWindow* main = frame->GetSafeHwnd()->windowHandle();
        bool mainWasActivated = false;
        const QMetaObject::Connection seen =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged,
                             [&](QWindow* focus) { mainWasActivated |= focus == main; });
        frame->GetSafeHwnd()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainWasActivated; }, 1000));
        QObject::disconnect(seen);
        EXPECT_TRUE(BecomesActive(window));
        EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    });
}

// While a tool is open, a menu item or toolbar button of the main window asked for its action
// some other way than by a click (assistive technology's action on it) opens nothing.
TEST_F(WindowActivation, TheMainWindowOpensNoSecondToolOverTheOpenOne) {
    QWidget* main = frame->GetSafeHwnd();
    QAction* item = nullptr;
    for (QMenu* menu : main->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("&Gaussian Elimination")) {
                item = action;
            }
        }
    }
    ASSERT_NE(item, nullptr);
    QAction* button = nullptr;
    for (QAction* action : main->findChild<QToolBar*>()->actions()) {
        if (action->text() == QStringLiteral("Inverse of Matrix")) {
            button = action;
        }
    }
    ASSERT_NE(button, nullptr);
    int secondTools = 0;
    WithTool(ID_MISC_QUADRATIC, [&](CDialog& tool) {
        for (QAction* action : {item, button}) {
            // Should a second tool open, it is counted and closed.
            QTimer::singleShot(0, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(w));
                    if (dialog && dialog != &tool && dialog->IsModal()) {
                        ++secondTools;
                        dialog->EndDialog(IDCANCEL);
                    }
                }
            });
            action->trigger();
            QApplication::processEvents();
        }
        EXPECT_TRUE(tool.IsWindowVisible());
    });
    EXPECT_EQ(secondTools, 0);
    // With no tool open, the same item opens its tool.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (CDialog* tool = OpenModalDialog()) {
            opened = tool->GetSafeHwnd()->windowTitle() == QStringLiteral("Gaussian Elimination");
            tool->EndDialog(IDCANCEL);
        }
    });
    item->trigger();
    EXPECT_TRUE(opened);
}

} // namespace
