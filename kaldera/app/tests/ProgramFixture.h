#pragma once

#include "CDialog.h"
#include "CMainFrame.h"
#include "CSolverApp.h"
#include "RunSettings.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// The modal dialog on the screen now (a tool the main window opened), or nullptr.
inline CDialog* OpenModalDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window));
        if (dialog && dialog->IsModal() && window->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Closes the main window as the user would end the program. The frame ends the event loop
// on its way out; running the application loop once more clears that, so the next test's
// dialogs and windows work again.
inline void CloseMainWindow() {
    if (MainFrame()) {
        MainFrame()->DestroyWindow();
    }
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// The program started as main() starts it, without the banner: tests open its tools from the
// main window, as the user does.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        app.SetShowBanner(false);
        ASSERT_TRUE(app.InitInstance());
        frame = MainFrame();
        ASSERT_NE(frame, nullptr);
        // Should a tool fail to close, its modal loop would wait for ever: end it instead.
        watchdog.setSingleShot(true);
        watchdog.callOnTimeout([] {
            if (CDialog* tool = OpenModalDialog()) {
                ADD_FAILURE() << "a tool was left open";
                tool->EndDialog(IDCANCEL);
            }
        });
    }
    void TearDown() override { CloseMainWindow(); }

    // Opens the tool of command from the main window, runs action on it while it is on the
    // screen and closes it with Escape (Cancel); then lets the windows closed on the way go,
    // as the main event loop does.
    void WithTool(int command, std::function<void(CDialog&)> action) {
        QTimer::singleShot(0, [action = std::move(action)] {
            CDialog* tool = OpenModalDialog();
            if (!tool) {
                ADD_FAILURE() << "no tool opened";
                return;
            }
            QApplication::processEvents(); // the window comes on the screen
            action(*tool);
            tool->OnCommand(BN_CLICKED, IDCANCEL);
        });
        watchdog.start(5000);
        frame->OnCommand(BN_CLICKED, command);
        watchdog.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CSolverApp app;
    CMainFrame* frame = nullptr;
    QTimer watchdog;
};
