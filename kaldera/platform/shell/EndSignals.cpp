#include "EndSignals.h"

#include "CDialog.h"
#include "CWinThread.h"
#include "FrameIds.h"
#include "Platform.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The self-pipe: the handler writes a byte, the event loop reads it.
int g_pipe[2] = {-1, -1};

bool g_closing = false;

void OnEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_pipe[1], &byte, 1);
    errno = saved;
}

// Ends the modal windows open now; true when there were any.
bool EndModalWindows() {
    bool any = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window));
            dialog && dialog->IsModal()) {
            dialog->EndDialog(IDCANCEL);
            any = true;
        } else if (auto* qtDialog = qobject_cast<QDialog*>(window);
                   qtDialog && qtDialog->isVisible() && qtDialog->isModal()) {
            qtDialog->reject(); // message boxes, the print dialogs
            any = true;
        }
    }
    return any;
}

void CloseMainWindow(int attemptsLeft) {
    // A modal loop ends only when control comes back to it, and the code after it may open
    // another window: wait until none is left, then exit.
    if (EndModalWindows() && attemptsLeft > 0) {
        PostToEventLoop([attemptsLeft] { CloseMainWindow(attemptsLeft - 1); });
        return;
    }
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd()) {
        g_closing = true; // the window closes before OnCommand returns
        main->OnCommand(BN_CLICKED, ID_APP_EXIT);
        g_closing = false;
    } else {
        QCoreApplication::quit();
    }
}

// What a signal starts: ends the modal dialogs, then closes the main window (or ends the
// event loop when there is none).
void EndAsExit() {
    constexpr int kAttempts = 100;
    CloseMainWindow(kAttempts);
}

} // namespace

void InstallEndSignals() {
    static QPointer<QSocketNotifier> notifier;
    if (!qApp || notifier) {
        return;
    }
    if (g_pipe[0] < 0 && pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return; // the signals keep their default effect
    }
    notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        EndAsExit();
    });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

bool EndSignalClosing() {
    return g_closing;
}
