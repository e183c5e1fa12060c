#include "CMainFrame.h"

#include "CMenu.h"
#include "CToolDialog.h"
#include "CWinThread.h"
#include "CommandIds.h"
#include "F1Filter.h"
#include "MainToolbar.h"
#include "Platform.h"

#include <cstdlib>
#include <utility>

namespace {

CMainFrame* g_mainFrame = nullptr;

} // namespace

CMainFrame* MainFrame() {
    return g_mainFrame;
}

CMainFrame::CMainFrame() {
    HelpMessageId = RegisterWindowMessage("commdlg_help");
    if (HelpMessageId != 0) {
        InstallF1Filter(HelpMessageId);
    }
}

CMainFrame::~CMainFrame() {
    if (HelpMessageId != 0) {
        RemoveF1Filter();
    }
    if (g_mainFrame == this) {
        g_mainFrame = nullptr;
    }
    PostQuitMessage(0);
}

int CMainFrame::OnCreate() {
    if (CFrameWnd::OnCreate() == -1) {
        return -1;
    }
    const auto& buttons = MainToolbarButtons();
    if (!m_wndToolBar.Create(this, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadBitmap("2") ||
        !m_wndToolBar.SetButtons(buttons.data(), static_cast<int>(buttons.size()))) {
        return -1;
    }
    if (!m_wndStatusBar.Create(this, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kMainIndicators.data(),
                                      static_cast<int>(kMainIndicators.size()))) {
        return -1;
    }
    g_mainFrame = this;
    return 0;
}

void CMainFrame::OnPaint(CDC& dc) {
    CFrameWnd::OnPaint(dc);
    if (m_painted) {
        return;
    }
    m_painted = true;
    // For the start-up benchmark: the program ends once its main window has been painted for
    // the first time, menu bar, toolbar and status bar included (the client area is painted
    // within that pass, so the exit runs when the whole window is done).
    if (std::getenv("KALDERA_EXIT_WHEN_SHOWN")) {
        PostToEventLoop([] { std::_Exit(0); });
    }
    if (m_afterFirstPaint) {
        PostToEventLoop(std::exchange(m_afterFirstPaint, {}));
    }
}

void CMainFrame::OnDestroy() {
    if (m_closingAction && AfxGetMainWnd() == this) {
        m_closingAction();
    }
    CFrameWnd::OnDestroy();
}

void CMainFrame::AfterFirstPaint(std::function<void()> action) {
    if (m_painted) {
        PostToEventLoop(std::move(action));
    } else {
        m_afterFirstPaint = std::move(action);
    }
}

CMenu* CMainFrame::OptionsMenu() {
    CMenu* menu = GetMenu();
    return menu ? menu->GetSubMenu(kOptionsMenuPosition) : nullptr;
}
