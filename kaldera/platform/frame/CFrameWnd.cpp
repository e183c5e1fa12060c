/*
 * Builds the main window from the resources that share one id, then routes its commands and fills
 * the message pane. LoadFrame makes the window first, hangs client area, menu and accelerators on
 * it, and lets OnCreate add the bars before the first prompt is shown. Menu and accelerator
 * callbacks look the frame up from the window when they run and end in OnCommand, which tries the
 * frame's map, the application's map and then built-in defaults. Context-help mode diverts the
 * next clicked command to the help viewer, using an application-wide event filter and override
 * cursor that have to be undone together.
 */
#include "CFrameWnd.h"

#include "BitmapRegistry.h"
#include "CDialogWidget.h"
#include "CFrameWidget.h"
#include "CStatusBar.h"
#include "CWinThread.h"
#include "FrameIds.h"
#include "FrameKeyboard.h"
#include "Help.h"
#include "MenuBuilder.h"
#include "MessageBox.h"
#include "PrintDialogs.h"
#include "StringLoader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolButton>

namespace {

// Without a newline, find gives npos and substr returns the whole string: "Open a file\nOpen"
// gives "Open a file", "Open" stays "Open".
std::string BeforeNewline(const std::string& s) {
    return s.substr(0, s.find('\n'));
}

// Descends into submenus; an entry with command id 0 gets no tip.
void SetStatusTips(QWidget* menu) {
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            SetStatusTips(action->menu());
        } else if (const int id = ActionCommandId(action); id != 0) {
            action->setStatusTip(QString::fromStdString(BeforeNewline(LoadLayerString(id))));
        }
    }
}

// Leaves context-help mode on Escape or a click outside the menus and the toolbar.
class CContextHelpFilter : public QObject {
public:
    std::function<void(bool openIndex)> leave;

protected:
    // Installed on the application, so it sees events before their receivers do. Returning true
    // swallows the event: the key or click that ends the mode does nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            leave(false);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (qobject_cast<QToolButton*>(w) || qobject_cast<QMenu*>(w) ||
                qobject_cast<QMenuBar*>(w)) {
                return false; // the command chosen there gets its help
            }
            leave(true);
            return true;
        }
        return false;
    }
};

CContextHelpFilter* g_helpFilter = nullptr;

} // namespace

CFrameWnd::CFrameWnd() = default;

// The filter's callback holds this frame and the help cursor is application-wide, so neither may
// outlive the frame.
CFrameWnd::~CFrameWnd() {
    LeaveContextHelpMode();
}

bool CFrameWnd::LoadFrame(int resourceId, std::uint32_t style, CWnd*) {
    auto* window = new CFrameWidget;
    SetOwnedWindow(window);
    std::string title = BeforeNewline(LoadLayerString(resourceId));
    window->setWindowTitle(QString::fromStdString(title.empty() ? GetAppTitle() : title));
    if (HasIcon(resourceId)) {
        window->setWindowIcon(LoadIconResource(resourceId));
    }
    if (!(style & WS_THICKFRAME)) {
        window->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    }
    auto* client = new CClientWidget(window);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    window->setCentralWidget(client);

    if (const MenuTemplate* menu = FindMenuTemplate(resourceId)) {
        // Through the window, so that a menu outliving the frame object calls nothing.
        auto frameOf = [window] { return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(window)); };
        QMenuBar* bar = BuildMenuBar(
            *menu, window,
            [frameOf](int id) {
                if (CFrameWnd* frame = frameOf()) {
                    frame->OnCommand(BN_CLICKED, id);
                }
            },
            [frameOf](int id) {
                if (CFrameWnd* frame = frameOf()) {
                    frame->ShowPrompt(id);
                }
            });
        SetStatusTips(bar);
        window->setMenuBar(bar);
    }
    if (const AcceleratorTable* table = FindAcceleratorTable(resourceId)) {
        AddAccelerators(*table, window, [window](int id) {
            if (CWnd* frame = CWnd::FromHandle(window)) {
                frame->OnCommand(BN_CLICKED, id);
            }
        });
    }
    window->resize(640, 440);
    // OnCreate runs with menu and client area in place, so an override can attach a toolbar and
    // status bar to the window. On -1 the window is taken from this object before it is deleted.
    if (OnCreate() == -1) {
        QWidget* w = Detach();
        delete w;
        return false;
    }
    // Has to follow OnCreate: before that there is no status bar to show the text.
    ShowIdlePrompt();
    InstallAreaKeys(window);
    return true;
}

int CFrameWnd::OnCreate() {
    return 0;
}

bool CFrameWnd::OnCommand(unsigned code, int id) {
    if (m_contextHelp && code == BN_CLICKED) {
        // Leaving first makes the mode good for one command; the command itself does not run.
        LeaveContextHelpMode();
        ::WinHelp(HELP_CONTEXT, GetCommandHelpContext(id));
        return true;
    }
    if (DispatchNotify(code, id)) {
        return true;
    }
    CWinThread* app = AfxGetThread();
    if (app && app->DispatchNotify(code, id)) {
        return true;
    }
    // The defaults below answer clicks; other notifications that no map took are reported as
    // unhandled.
    if (code != BN_CLICKED) {
        return false;
    }
    // The standard commands, when the program's maps leave them to the platform.
    switch (id) {
    case ID_APP_EXIT:
        if (GetSafeHwnd()) {
            // Goes through the window's close event, as when the user closes it, instead of ending
            // the event loop here.
            GetSafeHwnd()->close();
        }
        return true;
    case ID_FILE_PRINT_SETUP:
        if (app) {
            ShowPrintSetupDialog(app->m_pMainWnd);
        }
        return true;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
    case ID_HELP:
        ::WinHelp(HELP_INDEX, 0);
        return true;
    case ID_HELP_USING:
        ::WinHelp(HELP_HELPONHELP, 0);
        return true;
    case ID_CONTEXT_HELP:
        EnterContextHelpMode();
        return true;
    default:
        return false;
    }
}

unsigned long CFrameWnd::GetCommandHelpContext(int id) const {
    return HID_BASE_COMMAND + static_cast<unsigned long>(id);
}

// The application's pointer is cleared before the object goes, and the event loop ends only if
// this was the main window. The delete must stay last, since no member may be touched after it.
void CFrameWnd::PostNcDestroy() {
    if (CWinThread* app = AfxGetThread(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    delete this;
}

void CFrameWnd::SetMessageText(std::string_view text) {
    if (m_statusBar) {
        m_statusBar->SetPaneText(0, text);
    }
}

void CFrameWnd::ShowPrompt(int commandId) {
    const std::string prompt = BeforeNewline(LoadLayerString(commandId));
    if (prompt.empty()) {
        ShowIdlePrompt();
    } else {
        SetMessageText(prompt);
    }
}

void CFrameWnd::ShowIdlePrompt() {
    // Returns before the change is marked as untold, so a screen reader can still speak the
    // help-mode text.
    if (m_contextHelp) {
        const std::string text = LoadLayerString(AFX_IDS_HELPMODEMESSAGE);
        SetMessageText(text.empty() ? "Select an object on which to get Help" : text);
        return;
    }
    const std::string idle = LoadLayerString(AFX_IDS_IDLEMESSAGE);
    SetMessageText(idle.empty() ? "For Help, press F1" : idle);
    // The prompts of the menu items are spoken as they show; the idle text coming back is not.
    if (m_statusBar) {
        m_statusBar->KeepPaneChangeUntold(0);
    }
}

void CFrameWnd::EnterContextHelpMode() {
    // A second entry would stack another override cursor and replace the filter, while leaving
    // undoes just one of each.
    if (m_contextHelp || !GetSafeHwnd()) {
        return;
    }
    // Set before ShowIdlePrompt below, which picks its text by this flag.
    m_contextHelp = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    g_helpFilter = new CContextHelpFilter;
    g_helpFilter->leave = [this](bool openIndex) {
        LeaveContextHelpMode();
        if (openIndex) {
            ::WinHelp(HELP_INDEX, 0);
        }
    };
    qApp->installEventFilter(g_helpFilter);
    ShowIdlePrompt();
}

void CFrameWnd::LeaveContextHelpMode() {
    if (!m_contextHelp) {
        return;
    }
    m_contextHelp = false;
    QApplication::restoreOverrideCursor();
    if (g_helpFilter) {
        qApp->removeEventFilter(g_helpFilter);
        // Deletion is deferred because this can run from inside the filter's own eventFilter,
        // through its leave callback.
        g_helpFilter->deleteLater();
        g_helpFilter = nullptr;
    }
    ShowIdlePrompt();
}

void PostQuitMessage(int exitCode) {
    QCoreApplication::exit(exitCode);
}
