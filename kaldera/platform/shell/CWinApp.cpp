/*
 * Takes the program from the creation of its QApplication to its teardown in a fixed order:
 * platform set-up, end signals, InitInstance, the event loop, ExitInstance, then the windows. The
 * base InitInstance returns false, so the loop starts only for a subclass that overrides it. The
 * command handlers just pass on to the main window or the layer's free functions.
 */
#include "CWinApp.h"

#include "CFrameWnd.h"
#include "EndSignals.h"
#include "F1Filter.h"
#include "Platform.h"
#include "PrintDialogs.h"

#include <QApplication>
#include <QWidget>

CWinApp::CWinApp() = default;

CWinApp::~CWinApp() = default;

CWinApp* AfxGetApp() {
    // Null when the thread object is not a CWinApp.
    return dynamic_cast<CWinApp*>(AfxGetThread());
}

int CWinApp::Run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the main window ends the program
    InitPlatform();
    InstallEndSignals();
    int code = 0;
    if (InitInstance()) {
        code = QApplication::exec();
    }
    // Runs after a failed InitInstance too.
    const int exitCode = ExitInstance();
    RemoveF1Filter();
    // Windows still alive go before the application object does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        delete window;
    }
    m_pMainWnd = nullptr;
    // ExitInstance's code wins unless zero: 3 over 0 gives 3, 0 over 2 gives 2.
    return exitCode != 0 ? exitCode : code;
}

bool CWinApp::InitInstance() {
    return false;
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::OnFilePrintSetup() {
    ShowPrintSetupDialog(m_pMainWnd);
}

void CWinApp::OnHelpIndex() {
    ::WinHelp(HELP_INDEX, 0);
}

void CWinApp::OnHelpUsing() {
    ::WinHelp(HELP_HELPONHELP, 0);
}

void CWinApp::OnContextHelp() {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        frame->EnterContextHelpMode();
    }
}

void CWinApp::OnHelp() {
    ::WinHelp(HELP_INDEX, 0);
}

void CWinApp::WinHelp(unsigned long data, unsigned command) {
    ::WinHelp(command, data);
}
