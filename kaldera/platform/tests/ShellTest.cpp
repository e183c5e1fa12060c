/*
 * Drives the window shell the way a user would, with menus, toolbar buttons, F1, dialogs, message
 * boxes and help, and checks the pictures of bitmaps and icons. RegisterShellTemplates supplies
 * the menu, accelerators, dialog and strings that CTestFrame and CToolDlg are built from, and both
 * classes record what reaches them through their message maps. FrameFixture makes a frame the
 * application's main window around a test and takes it down again. The hooks, cursor, help page
 * and registrations are shared by the whole process, so tests put back what later ones rely on.
 */
#include "BitmapRegistry.h"
#include "CBitmapButton.h"
#include "CDialog.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CProgramStyle.h"
#include "CStatusBar.h"
#include "CToolBar.h"
#include "CWinApp.h"
#include "Cursor.h"
#include "F1Filter.h"
#include "Help.h"
#include "MenuTemplate.h"
#include "MessageBox.h"
#include "StringLoader.h"
#include "TestSupport.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusTipEvent>
#include <QStyleFactory>
#include <QStyleOptionToolBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kFrame = 9100;
constexpr int kHelpDialog = 9101;
// Zero until the fixture registers the message. The message maps below hold the address of this
// variable, not its value, so they can be built before the number is known.
unsigned g_helpMessage = 0;

std::vector<MessageBoxInfo> g_boxes;

// Message boxes are recorded instead of shown.
struct MessageBoxRecorder {
    // The list is global and outlives the recorder, so it is emptied here; the boxes can still be
    // read up to the start of the next recorder.
    MessageBoxRecorder() {
        g_boxes.clear();
        SetMessageBoxHook([](const MessageBoxInfo& info) {
            g_boxes.push_back(info);
            // The answer the caller gets back, as if the user had pressed OK.
            return IDOK;
        });
    }
    // Empties the hook, so that boxes from later tests no longer land in g_boxes.
    ~MessageBoxRecorder() { SetMessageBoxHook({}); }
};

void RegisterShellTemplates() {
    // The tests reach these items by position: "Misc" is menu 1, and its item 0 is command 32783.
    // The last argument of item 32791 makes it start out checked.
    RegisterMenuTemplate(MenuTemplate{kFrame,
                                      {Popup("&File", {MenuItem("E&xit", ID_APP_EXIT)}),
                                       Popup("&Misc", {MenuItem("&Quadratic Equation", 32783),
                                                       MenuItem("&Plain Gray", 32791, true)}),
                                       Popup("&Help", {MenuItem("&Index", ID_HELP_INDEX)})}});
    RegisterAcceleratorTable(AcceleratorTable{kFrame, {{VK_F1, FVIRTKEY, ID_HELP_INDEX}}});
    DialogTemplate t;
    t.id = kHelpDialog;
    t.caption = "Tool";
    t.rect = {0, 0, 120, 60};
    // Owner drawn buttons take their bitmap names from the caption. The odd case of "hElP" tests
    // that the lookup ignores case, and "NOSUCH" has no bitmaps to find.
    t.controls = {EditText(110, 5, 5, 30, 12), OwnerDrawButton("hElP", 105, 60, 5, 20, 10),
                  OwnerDrawButton("NOSUCH", 106, 60, 30, 20, 10)};
    RegisterDialogTemplate(t);
    SetStringLoader([](int id) -> std::string {
        switch (id) {
        case 32783:
            return "Solving Quadratic Equation";
        case AFX_IDS_IDLEMESSAGE:
            return "For Help, press F1";
        case ID_INDICATOR_CAPS:
            return "CAP";
        case kFrame:
            // Parts are separated by line breaks; the first is what the window title is expected
            // to show.
            return "KALDERA Windows Application\nZRV\nZRV Document";
        default:
            return {};
        }
    });
}

class CToolDlg : public CDialog {
public:
    CToolDlg() : CDialog(kHelpDialog) {}
    int helpRequests = 0;
    CBitmapButton help;
    CBitmapButton missing;
    bool loadedHelp = false;
    // Both flags start as the opposite of what the test expects, so a dialog whose OnInitDialog
    // never ran fails on both.
    bool loadedMissing = true;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    bool OnInitDialog() override {
        // AutoLoad needs the controls to exist, so it runs here and not in the constructor.
        loadedHelp = help.AutoLoad(105, this);
        loadedMissing = missing.AutoLoad(106, this);
        return true;
    }

private:
    LRESULT OnHelpMessage(WPARAM, LPARAM) {
        ++helpRequests;
        return 1;
    }
};

// Links to the map of CDialog, so messages not listed here still reach the base class.
const MessageMap CToolDlg::s_messageMap{
    &CDialog::s_messageMap,
    {
        OnRegisteredMessage(&g_helpMessage, &CToolDlg::OnHelpMessage),
    }};

class CTestFrame : public CFrameWnd {
public:
    int helpIndex = 0;
    int quadratic = 0;
    // Starts at a value the test does not expect, so it shows whether the help message arrived at
    // all.
    WPARAM menuHelp = 99;
    CStatusBar statusBar;
    CToolBar toolBar;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    int OnCreate() override {
        // A 0 stands for a separator. Tests address the buttons by index: 3 is the first
        // separator, 8 is command 32783 and 13 is context help. The eleven real buttons share
        // bitmap "2", which is 176 pixels wide, so each has 16.
        static const int buttons[] = {32768, 32771, 32772, 0,     32776, 32777, 32775,
                                      0,     32783, 32784, 32781, 32786, 0,     ID_CONTEXT_HELP};
        static const int panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                    ID_INDICATOR_SCRL};
        // Each step needs the one before it, and the chain stops at the first failure. The counts
        // 14 and 4 must follow the arrays above when entries are added or removed.
        if (!toolBar.Create(this) || !toolBar.LoadBitmap("2") || !toolBar.SetButtons(buttons, 14) ||
            !statusBar.Create(this) || !statusBar.SetIndicators(panes, 4)) {
            return -1;
        }
        return 0;
    }
    unsigned long GetCommandHelpContext(int id) const override {
        // Gives one command a topic that exists in the test help, 2011; other commands keep the
        // answer of the base class.
        return id == 32783 ? 2011 : CFrameWnd::GetCommandHelpContext(id);
    }

private:
    void OnHelpIndex() { ++helpIndex; }
    void OnQuadratic() { ++quadratic; }
    LRESULT OnHelpMessage(WPARAM w, LPARAM) {
        menuHelp = w;
        return 0;
    }
};

// The leading :: picks the free function OnCommand. This initializer is looked up in class scope,
// where a member of the same name would be found first.
const MessageMap CTestFrame::s_messageMap{
    &CFrameWnd::s_messageMap,
    {
        ::OnCommand(ID_HELP_INDEX, &CTestFrame::OnHelpIndex),
        ::OnCommand(32783, &CTestFrame::OnQuadratic),
        OnRegisteredMessage(&g_helpMessage, &CTestFrame::OnHelpMessage),
    }};

// A main frame for one test; destroyed (it deletes itself) at the end.
struct FrameFixture : testing::Test {
    void SetUp() override {
        // Templates must be registered before LoadFrame looks them up by id, and the help message
        // must have its number before InstallF1Filter is given it.
        RegisterShellTemplates();
        g_helpMessage = RegisterWindowMessage("commdlg_help");
        // Must come from new, because DestroyWindow ends with the frame deleting itself.
        frame = new CTestFrame;
        ASSERT_TRUE(frame->LoadFrame(kFrame));
        frame->ShowWindow(SW_SHOW);
        AfxGetApp()->m_pMainWnd = frame;
        InstallF1Filter(g_helpMessage);
    }
    void TearDown() override {
        RemoveF1Filter();
        // Cleared before the frame is destroyed, so the application is not left with a pointer to
        // a deleted window.
        AfxGetApp()->m_pMainWnd = nullptr;
        frame->DestroyWindow(); // deletes the frame object
        WinHelp(HELP_QUIT);
    }
    QMainWindow* Main() const { return static_cast<QMainWindow*>(frame->GetSafeHwnd()); }
    CTestFrame* frame = nullptr;
};

} // namespace

TEST(MessageBoxes, CarryTheApplicationTitleAndTheIcon) {
    MessageBoxRecorder boxes;
    SetAppTitle("KALDERA Windows Application");
    EXPECT_EQ(AfxMessageBox("Input range: -99.00 to 99.00", MB_OK | MB_ICONEXCLAMATION), IDOK);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].caption, "KALDERA Windows Application");
    // The mask keeps only the icon bits of the type and drops the button choice in the low four
    // bits.
    EXPECT_EQ(g_boxes[0].type & 0xF0u, MB_ICONEXCLAMATION);
    MessageBox(nullptr, "text", "Own caption", MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(g_boxes[1].caption, "Own caption");
    const int beeps = BeepCount();
    MessageBeep();
    // Compared with the count taken just before, because the counter belongs to the whole process
    // and other tests may have raised it.
    EXPECT_EQ(BeepCount(), beeps + 1);
}

TEST(Cursors, HourglassOverEveryWindowUntilTheArrowComesBack) {
    const HCURSOR wait = LoadStandardCursor(IDC_WAIT);
    const HCURSOR arrow = LoadStandardCursor(IDC_ARROW);
    // SetCursor returns the cursor it replaces, so this also requires that earlier tests left the
    // arrow in place.
    EXPECT_EQ(SetCursor(wait), arrow);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. A second push here would need two restores, and the
    // hourglass would still be showing after the arrow is set once.
    SetCursor(wait); // twice: still one to take back
    EXPECT_EQ(SetCursor(arrow), wait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Help, MissingFileGivesAMessageNotACrash) {
    MessageBoxRecorder boxes;
    SetHelpFilePath("/nonexistent/KALDERA.HLP");
    EXPECT_FALSE(WinHelp(HELP_CONTEXT, 2011));
    ASSERT_EQ(g_boxes.size(), 1u);
    // The message has to name the file, so the user can tell what is missing.
    EXPECT_NE(g_boxes[0].text.find("KALDERA.HLP"), std::string::npos);
    EXPECT_EQ(CurrentHelpPage(), "");
}

TEST(Help, IndexUsingAndContextTopics) {
    MessageBoxRecorder boxes;
    SetHelpFilePath(KALDERA_TEST_HELP);
    EXPECT_TRUE(WinHelp(HELP_INDEX));
    EXPECT_EQ(CurrentHelpPage(), "qrc:/help/index.html");
    EXPECT_TRUE(WinHelp(HELP_CONTEXT, 2011));
    EXPECT_EQ(CurrentHelpPage(), "qrc:/help/2011.html");
    EXPECT_TRUE(WinHelp(HELP_CONTEXT, 2005)); // no such topic: the contents
    EXPECT_EQ(CurrentHelpPage(), "qrc:/help/index.html");
    EXPECT_TRUE(WinHelp(HELP_HELPONHELP));
    EXPECT_EQ(CurrentHelpPage(), "qrc:/help/using.html");
    WinHelp(HELP_QUIT);
    EXPECT_EQ(CurrentHelpPage(), "");
    EXPECT_TRUE(g_boxes.empty());
}

TEST(BitmapButton, CaptionNamesTheBitmapsAndTheButtonTakesTheirSize) {
    RegisterShellTemplates();
    CToolDlg dlg;
    // The block is handed over before DoModal, which returns only once the dialog ends, so the
    // block has to call EndDialog itself or the test would hang.
    WhenShown([&] {
        EXPECT_TRUE(dlg.loadedHelp); // "hElP" finds "HELPU" and "HELPD"
        // The size of the picture, which replaces the 20 by 10 dialog units of the template.
        // Button 106 found no picture and keeps the template size, 35 by 16 pixels.
        EXPECT_EQ(Widget(dlg.GetDlgItem(105))->size(), QSize(63, 39));
        EXPECT_FALSE(dlg.loadedMissing);
        EXPECT_EQ(dlg.GetDlgItemText(106), "NOSUCH"); // a plain button keeps its caption
        EXPECT_EQ(Widget(dlg.GetDlgItem(106))->size(), QSize(35, 16));
        const QImage face = Widget(dlg.GetDlgItem(105))->grab().toImage();
        EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::black)); // the picture's outline
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    const QPixmap sharp = LoadBitmapPixmap("HelpU", 2.0);
    // Twice 63 by 39, the size of the button at ratio 1.
    EXPECT_EQ(sharp.size(), QSize(126, 78)); // drawn for a device pixel ratio of 2
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(GetBitmapSize("integralu"), (CSize{14, 100}));
    EXPECT_EQ(GetBitmapSize("2"), (CSize{176, 15}));
    EXPECT_FALSE(LoadIconResource(113).isNull());
}

// The program's style paints a main window toolbar's bevel in strips: the same pixels as
// Fusion painting it at once, also where a strip is cut short at the end.
TEST(ProgramStyle, ToolbarBevelInStripsIsFusionsPixelForPixel) {
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(bar);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    CProgramStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
    for (int width : {640, 97, 30}) {
        QStyleOptionToolBar option;
        option.initFrom(bar);
        option.rect = QRect(0, 0, width, 30);
        option.state |= QStyle::State_Horizontal;
        option.toolBarArea = Qt::TopToolBarArea;
        QImage expected(width, 30, QImage::Format_RGB32);
        QImage actual(width, 30, QImage::Format_RGB32);
        // Magenta marks pixels that neither style painted. Two untouched images would compare
        // equal, so one pixel of the bottom row is checked for a change first.
        expected.fill(Qt::magenta);
        actual.fill(Qt::magenta);
        {
            // The painter must be finished before its image is read, hence the inner blocks.
            QPainter p(&expected);
            fusion->drawControl(QStyle::CE_ToolBar, &option, &p, bar);
        }
        {
            QPainter p(&actual);
            ours.drawControl(QStyle::CE_ToolBar, &option, &p, bar);
        }
        EXPECT_NE(expected.pixel(width / 2, 29), qRgb(255, 0, 255)) << "nothing painted";
        EXPECT_TRUE(actual == expected) << "width " << width;
    }
}

// The toolbar strip and the icon drawn at build time are what the painters draw now, pixel
// for pixel, at every ratio drawn ahead; another ratio is drawn, and data of the wrong size
// is not taken.
TEST(BitmapRegistry, ArtworkDrawnAheadMatchesThePainters) {
    for (double ratio : {1.0, 2.0}) {
        // The reference picture comes straight from the painter. The loaded one is converted to
        // the same format, since images in different formats do not compare as equal.
        const QImage painted = PaintBitmapImage("2", ratio);
        const QImage loaded =
            LoadBitmapPixmap("2", ratio).toImage().convertToFormat(painted.format());
        ASSERT_EQ(loaded.size(), painted.size()) << ratio;
        EXPECT_EQ(loaded.devicePixelRatio(), ratio);
        EXPECT_TRUE(loaded == painted) << "ratio " << ratio;
    }
    // Three times 176 by 15.
    EXPECT_EQ(LoadBitmapPixmap("2", 3.0).size(), QSize(528, 45));
    // The main window's icon, drawn ahead for ratios 1, 2 and 4.
    const QIcon icon = LoadIconResource(2);
    for (double ratio : {1.0, 2.0, 4.0}) {
        const QImage painted = PaintIconImage(2, ratio);
        const QImage shown =
            icon.pixmap(QSize(32, 32), ratio).toImage().convertToFormat(painted.format());
        EXPECT_TRUE(shown == painted) << "icon ratio " << ratio;
    }
    // Three bytes cannot hold the strip at ratio 1.5, so this data has to be refused.
    static const unsigned char kTooShort[] = {1, 2, 3};
    RegisterPrerenderedBitmap("2", 1.5, kTooShort, sizeof kTooShort); // ignored: drawn instead
    const QImage painted = PaintBitmapImage("2", 1.5);
    EXPECT_TRUE(LoadBitmapPixmap("2", 1.5).toImage().convertToFormat(painted.format()) == painted);
}

// Icons are drawn when first shown, for device pixel ratios 1, 2 and 4: every size a window
// system may ask for before that is known, and each picture is the one drawn for its ratio.
TEST(Icons, DrawnForRatiosOneTwoAndFourWhenFirstAskedFor) {
    int paints = 0;
    RegisterIcon(9001, 32, [&paints](QPainter& p) {
        // Counts the calls, which shows below when drawing happens and that finished pictures are
        // used again.
        ++paints;
        p.fillRect(QRectF(0, 0, 32, 32), Qt::red);
        p.fillRect(QRectF(0, 0, 1, 1), Qt::blue); // one logical pixel
    });
    const QIcon icon = LoadIconResource(9001);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    // Asking for the sizes must not draw anything.
    EXPECT_EQ(paints, 0);
    const QImage small = icon.pixmap(QSize(32, 32)).toImage();
    // The first request draws all three ratios at once; the count stays at 3 through the later
    // requests for ratios 4 and 2.
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(small.size(), QSize(32, 32));
    EXPECT_EQ(small.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(small.pixel(1, 1), qRgb(255, 0, 0));
    const QPixmap large = icon.pixmap(QSize(32, 32), 4.0);
    EXPECT_EQ(large.size(), QSize(128, 128));
    EXPECT_EQ(large.devicePixelRatio(), 4.0);
    // At ratio 4 one logical pixel covers device pixels 0 .. 3 both ways, so (3,3) is still blue
    // and (4,4) already red.
    EXPECT_EQ(large.toImage().pixel(3, 3), qRgb(0, 0, 255)); // drawn at ratio 4, not scaled up
    EXPECT_EQ(large.toImage().pixel(4, 4), qRgb(255, 0, 0));
    EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    EXPECT_EQ(paints, 3);
}

TEST_F(FrameFixture, F1InADialogPostsTheHelpMessageToIt) {
    CToolDlg dlg;
    WhenShown([&] {
        // The key goes to the edit field, not to the dialog itself, so the filter has to find the
        // dialog that holds the focused control.
        QTest::keyClick(Widget(dlg.GetDlgItem(110)), Qt::Key_F1);
        EXPECT_EQ(dlg.helpRequests, 0); // posted, not sent
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.helpRequests, 1);
        EXPECT_EQ(frame->helpIndex, 0); // the main window's accelerator did not see it
        // The field stays empty, so the key did not end up as text in it.
        EXPECT_EQ(dlg.GetDlgItemText(110), "");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST_F(FrameFixture, F1InTheMainWindowOpensTheIndexAndInAMenuNothing) {
    Main()->activateWindow();
    // The key press is sent only once the window is active, because shortcuts depend on the active
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
    QTest::keyClick(Main(), Qt::Key_F1);
    EXPECT_EQ(frame->helpIndex, 1);
    QMenu* misc = Main()->menuBar()->actions()[1]->menu();
    // popup returns at once, unlike exec, so the test can go on to send a key while the menu is
    // open.
    misc->popup(QPoint(0, 0));
    QTest::keyClick(misc, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->menuHelp, 2u); // to the main window, which ignores it
    // Still the 1 from the first key press: F1 in an open menu must not run the index command too.
    EXPECT_EQ(frame->helpIndex, 1);
    misc->hide();
}

TEST_F(FrameFixture, MenuToolbarStatusBarAndPrompts) {
    EXPECT_EQ(Main()->windowTitle(), "KALDERA Windows Application");
    EXPECT_EQ(frame->statusBar.GetPaneText(0), "For Help, press F1");
    EXPECT_EQ(frame->statusBar.GetPaneCount(), 4);
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuItemCount(), 3);
    // Looked up by command id, while the call below uses the position. The mask leaves out other
    // state bits the item may have.
    EXPECT_EQ(menu->GetSubMenu(1)->GetMenuState(32791, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(menu->GetMenuString(1, MF_BYPOSITION), "&Misc");

    QAction* quadratic = Main()->menuBar()->actions()[1]->menu()->actions()[0];
    quadratic->hover(); // the highlighted item's prompt
    EXPECT_EQ(frame->statusBar.GetPaneText(0), "Solving Quadratic Equation");
    // An empty status tip is what Qt sends when no item is highlighted any more, and it must bring
    // back the idle message.
    QStatusTipEvent none(QString{});
    QCoreApplication::sendEvent(Main(), &none);
    EXPECT_EQ(frame->statusBar.GetPaneText(0), "For Help, press F1");
    quadratic->trigger();
    EXPECT_EQ(frame->quadratic, 1);

    auto* toolbar = Main()->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction*> buttons = toolbar->actions();
    ASSERT_EQ(buttons.size(), 14);
    EXPECT_TRUE(buttons[3]->isSeparator());
    EXPECT_FALSE(buttons[8]->icon().isNull());
    buttons[8]->trigger(); // 32783
    // The menu item and the toolbar button run the same handler, so the count goes from 1 to 2.
    EXPECT_EQ(frame->quadratic, 2);
}

TEST_F(FrameFixture, ContextHelpModeShowsTheTopicOfTheNextCommand) {
    MessageBoxRecorder boxes;
    SetHelpFilePath(KALDERA_TEST_HELP);
    const QList<QAction*> buttons = Main()->findChild<QToolBar*>()->actions();
    buttons[13]->trigger(); // 57668
    EXPECT_TRUE(frame->InContextHelpMode());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    // The mode swallows this one command: its id goes through GetCommandHelpContext, which turns
    // 32783 into topic 2011, and OnQuadratic is not called.
    buttons[8]->trigger(); // help on the Quadratic Equation command, which does not run
    EXPECT_FALSE(frame->InContextHelpMode());
    EXPECT_EQ(frame->quadratic, 0);
    EXPECT_EQ(CurrentHelpPage(), "qrc:/help/2011.html");
    // The question mark cursor must go away with the mode, or it would stay over every window.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
