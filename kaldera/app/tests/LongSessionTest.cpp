// Qt's pixmap cache holds the style's drawings under keys made of the palette's cache key;
// QPixmapCache::totalUsed() (its size in KiB) is declared for tests only.
#define Q_TEST_QPIXMAPCACHE
#include "AppSettings.h"
#include "CDialog.h"
#include "CMainFrame.h"
#include "CSolverApp.h"
#include "CommandIds.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>

namespace {

CDialog* OpenModalDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window));
        if (dialog && dialog->IsModal() && window->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

std::size_t LiveHeap() {
    return mallinfo2().uordblks;
}

// A session of many tools opened from the main window, each painted and closed.
class LongSession : public ::testing::Test {
protected:
    void SetUp() override {
        BackgroundStyle = DefaultBackgroundStyle;
        app.SetShowBanner(false);
        ASSERT_TRUE(app.InitInstance());
        frame = MainFrame();
        ASSERT_NE(frame, nullptr);
        // Should a tool fail to open, the modal loop would wait for ever: end it instead.
        watchdog.setSingleShot(true);
        watchdog.callOnTimeout([] {
            if (CDialog* tool = OpenModalDialog()) {
                ADD_FAILURE() << "a tool was left open";
                tool->EndDialog(IDCANCEL);
            }
        });
    }
    void TearDown() override {
        frame->DestroyWindow();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    // Opens the tool of command, paints it and closes it with Escape, as the user would;
    // then lets the windows closed on the way go, as the main event loop does.
    void OpenPaintAndClose(int command) {
        QTimer::singleShot(0, [] {
            CDialog* tool = OpenModalDialog();
            if (!tool) {
                ADD_FAILURE() << "no tool opened";
                return;
            }
            QApplication::processEvents(); // the window comes on the screen
            tool->GetSafeHwnd()->repaint();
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

// Every dialog has palettes of its own making, but dialogs of the same colours must draw with
// the same palettes: the style caches its drawings of drop-down lists and buttons under the
// palette's key, and a new key for every dialog would fill the cache with drawings no later
// dialog uses. Without shared palettes each of these dialogs adds some 20 KB.
TEST_F(LongSession, ToolsWithDropDownListsOpenedHundredsOfTimesLeaveTheMemoryAsItWas) {
    const int tools[] = {ID_CALCULUS_TRAPEZOIDAL, ID_MATRIX_OPERATIONS};
    constexpr int kWarmUp = 100;
    constexpr int kMore = 300;
    for (int n = 0; n < kWarmUp; ++n) {
        OpenPaintAndClose(tools[n % 2]);
    }
    const std::size_t heapBefore = LiveHeap();
    const int cacheBefore = QPixmapCache::totalUsed();
    for (int n = 0; n < kMore; ++n) {
        OpenPaintAndClose(tools[n % 2]);
    }
    const std::size_t heapAfter = LiveHeap();
    EXPECT_LE(QPixmapCache::totalUsed(), cacheBefore);
    // A generous bound: 300 more dialogs without shared palettes hold some 6 MB more.
    EXPECT_LT(heapAfter, heapBefore + 512 * 1024)
        << "live heap grew from " << heapBefore << " to " << heapAfter << " bytes";
}

} // namespace
