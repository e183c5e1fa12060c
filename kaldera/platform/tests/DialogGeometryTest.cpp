#include "CDialog.h"
#include "DialogTestSupport.h"
#include "SystemMetrics.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

// Where a dialog's client area and controls stand: sizes set by the program, scrolling
// dialogs and controls made at run time.

TEST(Dialog, TheProgramMovesAndSizesAFixedSizeDialog) {
    CTestDlg dlg;
    WhenShown([&] {
        dlg.MoveWindow(0, 0, 300, 200);
        EXPECT_EQ(dlg.GetSafeHwnd()->size(), QSize(300, 200));
        EXPECT_EQ(dlg.GetSafeHwnd()->pos(), QPoint(0, 0));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

namespace {
// Sizes itself while it starts, as a window does that lays out controls it makes at run time
// in its new client area (the Determinant Matrix window centres a grid in it).
class CSelfSizingDlg : public CTestDlg {
public:
    CRect clientAtStart;

protected:
    bool OnInitDialog() override {
        CTestDlg::OnInitDialog();
        MoveWindow(0, 0, 300, 200);
        clientAtStart = GetClientRect();
        return true;
    }
};
} // namespace

TEST(Dialog, ADialogSizingItselfWhileItStartsHasItsNewClientAreaAtOnce) {
    CSelfSizingDlg dlg;
    WhenShown([&] {
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 300, 200}));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.clientAtStart, (CRect{0, 0, 300, 200}));
}

namespace {
constexpr int kScrollingDialog = 9004;

// A modeless dialog of statics whose template asks for scroll bars.
class CScrollingDlg : public CDialog {
public:
    CScrollingDlg() : CDialog(kScrollingDialog) {
        RegisterDialogTemplate(DialogTemplate{
            kScrollingDialog,
            "Wide",
            {0, 0, 400, 200},
            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
            "MS Sans Serif",
            8,
            0,
            {LText("top left", 200, 4, 4, 60, 10), RText("far corner", 201, 336, 186, 60, 10)}});
    }
    int paints = 0;
    void OnPaint(CDC&) override { ++paints; }
};
} // namespace

TEST(Dialog, AScrollingDialogMadeSmallerReachesEveryControl) {
    CScrollingDlg dlg;
    ASSERT_TRUE(dlg.Create());
    QWidget* window = dlg.GetSafeHwnd();
    const CRect full = dlg.GetClientRect();
    EXPECT_EQ(window->size(), QSize(full.Width(), full.Height())); // no scroll bar yet
    dlg.MoveWindow(0, 0, 300, 150);
    QApplication::processEvents(); // the view shows its scroll bars
    EXPECT_EQ(window->size(), QSize(300, 150));
    // The client area keeps the template's size and its controls.
    EXPECT_EQ(dlg.GetClientRect(), full);
    EXPECT_EQ(dlg.GetDlgItemText(201), "far corner");

    auto* view = window->findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName(), "Wide");
    EXPECT_EQ(view->viewport()->width() + GetSystemMetrics(SM_CXVSCROLL), 300);
    EXPECT_EQ(view->viewport()->height() + GetSystemMetrics(SM_CYHSCROLL), 150);
    // No control takes the focus, so the view has it and the keyboard scrolls.
    EXPECT_EQ(window->focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_GT(view->horizontalScrollBar()->value(), 0);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QWidget* far = Item(dlg, 201);
    const QRect shown(far->mapTo(view->viewport(), QPoint(0, 0)), far->size());
    EXPECT_TRUE(view->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();

    // The client area still paints through the dialog.
    window->grab();
    EXPECT_GT(dlg.paints, 0);
    // Escape still reaches the dialog from the view.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

namespace {
// Fields made at run time, like the matrix grids' cells.
class CGridDlg : public CTestDlg {
public:
    CWnd cells[3];
    int changed = 0;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
    bool OnInitDialog() override {
        CTestDlg::OnInitDialog();
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(cells[i].Create("edit", "12",
                                        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                        CRect{10 + 40 * i, 150, 45 + 40 * i, 170}, this, 500 + i));
        }
        return true;
    }

private:
    void OnCell(int id) { changed = id; }
};

const MessageMap CGridDlg::s_messageMap{&CTestDlg::s_messageMap,
                                        {
                                            OnNotifyRange(EN_CHANGE, 500, 502, &CGridDlg::OnCell),
                                        }};
} // namespace

TEST(Dialog, ControlsCreatedAtRunTime) {
    CGridDlg dlg;
    WhenShown([&] {
        EXPECT_EQ(dlg.GetDlgItem(501), &dlg.cells[1]);
        EXPECT_EQ(dlg.GetDlgItemText(502), "12");
        EXPECT_TRUE(Item(dlg, 500)->isVisible());
        EXPECT_EQ(Item(dlg, 501)->geometry(), QRect(50, 150, 35, 20));
        QTest::keyClicks(Item(dlg, 502), "3");
        EXPECT_EQ(dlg.changed, 502);
        EXPECT_EQ(dlg.cells[2].GetWindowText(), "123");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_FALSE(dlg.cells[0].IsWindow()); // gone with the dialog
}
