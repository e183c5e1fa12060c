#include "CDC.h"
#include "CDialog.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "DialogTestSupport.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

// Who owns a dialog: the main window or the active window of ours, and modeless windows with
// a menu that keep working while a modal dialog runs.

namespace {
class CMainStandIn : public CWnd {
public:
    int lastCommand = 0;
    bool OnCommand(unsigned, int id) override {
        lastCommand = id;
        return true;
    }
};

class CGraphDlg : public CDialog {
public:
    CGraphDlg() : CDialog(kMenuDialog) { RegisterTestTemplates(); }
    int prints = 0;
    int sizes = 0;
    int painted = 0;
    int resized = 0;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    void OnPaint(CDC& dc) override {
        ++painted;
        dc.FillRect(GetClientRect(), CBrush::Solid(RGB(255, 0, 0)));
    }
    void OnSize(int, int, int) override { ++resized; }

private:
    void OnPrint() { ++prints; }
    void OnPrintSize(int id) { sizes = id; }
};

const MessageMap CGraphDlg::s_messageMap{
    &CDialog::s_messageMap,
    {
        // Inside a window class, CWnd::OnCommand hides the entry helper: qualify it.
        ::OnCommand(32790, &CGraphDlg::OnPrint),
        OnCommandRange(30000, 30004, &CGraphDlg::OnPrintSize),
    }};

// A stand-in main window, the application's main window while this lives, and a graph
// window with a menu, as the plot window is.
struct CMainWindowAndGraph {
    CMainWindowAndGraph() {
        mainWidget.show();
        main.Attach(&mainWidget);
        AfxGetApp()->m_pMainWnd = &main;
    }
    ~CMainWindowAndGraph() { AfxGetApp()->m_pMainWnd = nullptr; }
    CMainWindowAndGraph(const CMainWindowAndGraph&) = delete;
    CMainWindowAndGraph& operator=(const CMainWindowAndGraph&) = delete;

    QWidget mainWidget;
    CMainStandIn main;
    CGraphDlg graph;
};
} // namespace

// The plot window's situation: a modeless dialog with a menu, owned by the main window, keeps
// working while a modal dialog has the main window disabled.
TEST(Dialog, ModalDisablesTheOwnerButNotItsModelessWindows) {
    CMainWindowAndGraph windows;
    QWidget& mainWidget = windows.mainWidget;
    CGraphDlg& graph = windows.graph;
    ASSERT_TRUE(graph.Create());
    EXPECT_TRUE(graph.IsWindowVisible());
    QMenuBar* bar = graph.GetSafeHwnd()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    CMenu* menu = graph.GetMenu();
    ASSERT_NE(menu, nullptr);
    CMenu* size = menu->GetSubMenu(1);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    size->CheckMenuItem(1, MF_BYPOSITION | MF_UNCHECKED);
    size->CheckMenuItem(30000, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_EQ(size->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(size->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);

    CTestDlg tool;
    WhenShown([&] {
        EXPECT_FALSE(mainWidget.isEnabled());
        EXPECT_TRUE(graph.IsWindowEnabled());
        QList<QAction*> actions = bar->actions()[0]->menu()->actions();
        actions[0]->trigger(); // File > Print: the dialog's own map
        EXPECT_EQ(graph.prints, 1);
        actions[1]->trigger(); // File > Print Setup: on to the main window
        EXPECT_EQ(windows.main.lastCommand, 57606);
        bar->actions()[1]->menu()->actions()[1]->trigger();
        EXPECT_EQ(graph.sizes, 30001);
        // The program's check marks stay as the program set them.
        EXPECT_EQ(size->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
        graph.Invalidate();
        QImage shot = graph.GetSafeHwnd()->grab().toImage();
        EXPECT_GT(graph.painted, 0);
        const QPoint inClient = QPoint(10, bar->height() + 10) * shot.devicePixelRatio();
        EXPECT_EQ(shot.pixelColor(inClient), QColor(255, 0, 0));
        const int before = graph.resized;
        graph.MoveWindow(graph.GetWindowRect().left, graph.GetWindowRect().top, 500, 400);
        EXPECT_GT(graph.resized, before);
        tool.EndDialog(IDOK);
    });
    tool.DoModal();
    EXPECT_TRUE(mainWidget.isEnabled());
    graph.DestroyWindow();
    EXPECT_FALSE(graph.IsWindow());
}

// Graph Setup opened from a plot window: the active window of ours is the owner.
TEST(Dialog, DialogWithoutParentIsOwnedByTheActiveWindow) {
    CMainWindowAndGraph windows;
    QWidget& mainWidget = windows.mainWidget;
    CGraphDlg& graph = windows.graph;
    ASSERT_TRUE(graph.Create());
    graph.GetSafeHwnd()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph.GetSafeHwnd()));
    CTestDlg setup;
    WhenShown([&] {
        EXPECT_FALSE(graph.IsWindowEnabled());
        EXPECT_TRUE(mainWidget.isEnabled());
        setup.EndDialog(IDOK);
    });
    setup.DoModal();
    EXPECT_TRUE(graph.IsWindowEnabled());
}
