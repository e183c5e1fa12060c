#define Q_TEST_QPIXMAPCACHE // QPixmapCache::totalUsed(), the cache's size
#include "CDialog.h"
#include "CMainFrame.h"
#include "CSolverApp.h"
#include "CommandIds.h"
#include "Platform.h"
#include "ToolIds.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// A long session through the program's own main window: Gaussian Elimination, Trapezoidal
// Rule, Quadratic Equation and Matrix Operations opened in turn, each painted, the tools with
// a plot opening it every other round, then closed with Escape; 2,000 dialogs in all. Prints
// the live heap (what the program holds of its heap), the resident set and the size of Qt's
// pixmap cache along the way.

namespace {

constexpr int kTools[] = {ID_MATRIX_GAUSSIAN, ID_CALCULUS_TRAPEZOIDAL, ID_MISC_QUADRATIC,
                          ID_MATRIX_OPERATIONS};
constexpr int kDialogs = 2000;
constexpr int kReportAt[] = {100, 500, 1000, 1500, 2000};

CDialog* OpenModalDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window));
        if (dialog && dialog->IsModal() && window->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

void PaintAllWindows() {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->repaint();
        }
    }
}

// Opens the tool of command from the main window and closes it once painted.
void OpenAndClose(CMainFrame& frame, int command, bool withPlot) {
    QTimer::singleShot(0, [withPlot] {
        CDialog* tool = OpenModalDialog();
        if (!tool) {
            std::fprintf(stderr, "no tool dialog opened\n");
            std::exit(1);
        }
        PaintAllWindows();
        if (CWnd* plot = tool->GetDlgItem(IDC_TOOL_PLOT); withPlot && plot) {
            tool->OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
            PaintAllWindows();
        }
        tool->OnCommand(BN_CLICKED, IDCANCEL);
    });
    frame.OnCommand(BN_CLICKED, command);
    // What the main event loop does once the command returns: windows closed with
    // deleteLater go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform says for every plot window that it cannot pass size hints on.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints"))) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    QApplication qtApp(argc, argv);
    CSolverApp app;
    app.SetShowBanner(false);
    InitPlatform();
    if (!app.InitInstance() || !MainFrame()) {
        std::fprintf(stderr, "the main window did not start\n");
        return 1;
    }
    CMainFrame& frame = *MainFrame();
    PaintAllWindows();
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%8s %15s %15s %18s\n", "dialogs", "live heap MB", "resident MB",
                "pixmap cache KB");
    double heapAt100 = 0;
    double heapAtEnd = 0;
    std::size_t next = 0;
    for (int n = 1; n <= kDialogs; ++n) {
        const int round = (n - 1) / 4;
        OpenAndClose(frame, kTools[(n - 1) % 4], round % 2 == 1);
        if (next < std::size(kReportAt) && n == kReportAt[next]) {
            const double heap = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
            std::printf("%8d %15.2f %15.1f %18d\n", n, heap, ResidentMiB(),
                        QPixmapCache::totalUsed());
            if (n == 100) {
                heapAt100 = heap;
            }
            heapAtEnd = heap;
            ++next;
        }
    }
    std::printf("live heap after %d dialogs minus after 100: %.2f MB (goal: within 1 MB)\n",
                kDialogs, heapAtEnd - heapAt100);
    frame.DestroyWindow();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}
