/*
 * Exercises dialogs built from templates with simulated keys, clicks and messages, from unit
 * conversion, notifications and focus to scrolling, menus, ownership and accessible names.
 * CTestDlg is the shared base; its message map counts notifications, and derived dialogs chain
 * their maps to it. In a modal test the checks go into a lambda handed to WhenShown before
 * DoModal, since DoModal blocks until the dialog ends; the lambda therefore ends it with
 * EndDialog, a key or a close. Results read after DoModal come from the C++ object, which outlives
 * its window.
 */
#include "Accessibility.h"
#include "CDC.h"
#include "CDialog.h"
#include "CMenu.h"
#include "CWinApp.h"
#include "ControlClass.h"
#include "DialogTemplate.h"
#include "MenuTemplate.h"
#include "SystemMetrics.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kTestDialog = 9001;
constexpr int kMenuDialog = 9002;
constexpr int kMenu = 9003;

// Runs in the constructors of CTestDlg and CGraphDlg, so the same ids are registered repeatedly
// with the same content. Order in the list carries meaning: the static stands just before the
// drop-down list it labels, and WS_GROUP on 140 and 142 splits the radio buttons into 140-141 and
// 142-143.
void RegisterTestTemplates() {
    DialogTemplate t;
    t.id = kTestDialog;
    t.caption = "Test";
    t.rect = {0, 0, 160, 120};
    t.controls = {
        EditText(110, 10, 10, 40, 12, WS_TABSTOP | WS_BORDER, "A"),
        EditText(111, 10, 30, 40, 12),
        DefPushButton("OK", IDOK, 100, 10, 40, 14),
        PushButton("Cancel", IDCANCEL, 100, 30, 40, 14),
        PushButton("Other", 120, 100, 50, 40, 14),
        LText("Matrix &Size:", -1, 80, 50, 40, 10),
        DropDownList(130, 10, 50, 60, 60),
        RadioButton("One", 140, 10, 70, 40, 10, WS_GROUP | WS_TABSTOP),
        RadioButton("Two", 141, 10, 80, 40, 10),
        RadioButton("Three", 142, 60, 70, 40, 10, WS_GROUP | WS_TABSTOP),
        RadioButton("Four", 143, 60, 80, 40, 10),
        CheckBox("Grid", 150, 10, 95, 40, 10),
        Custom("nosuchclass", "", 160, 0, 0, 10, 10, 0),
    };
    RegisterDialogTemplate(t);

    // Item 30001 starts out checked (the last argument), which the menu test reads before it
    // changes the marks. Command 57606 has no entry in CGraphDlg's map, so it is the one that
    // travels on to the main window.
    RegisterMenuTemplate(
        MenuTemplate{kMenu,
                     {Popup("&File", {MenuItem("&Print", 32790), MenuItem("Print &Setup", 57606),
                                      MenuSeparator(), MenuItem("&Exit", IDOK)}),
                      Popup("&Size", {MenuItem("&100%", 30000), MenuItem("&80%", 30001, true)})}});
    DialogTemplate m;
    m.id = kMenuDialog;
    m.caption = "Graph";
    m.rect = {0, 0, 207, 108};
    m.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    m.menuId = kMenu;
    RegisterDialogTemplate(m);
}

// The counters tell a test how many notifications arrived. Edit field 111 has no entry in the map,
// so its changes go uncounted.
class CTestDlg : public CDialog {
public:
    // The base constructor gets just the id; the templates are registered after it has run, so
    // they have to be looked up later, when the dialog is measured or created.
    CTestDlg() : CDialog(kTestDialog) { RegisterTestTemplates(); }
    int changes110 = 0;
    int clicks120 = 0;
    int selChanges = 0;
    int notices = 0;
    int radioClicks = 0;
    bool mapsNotice = false;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // Control 110 gets its text here, which already counts as one change, so tests start from
    // changes110 == 1. The list starts at the first of three entries, and setting that sends no
    // selection notice.
    bool OnInitDialog() override {
        SetDlgItemText(110, "5");
        GetDlgItem(130)->AddString("first");
        GetDlgItem(130)->AddString("second");
        GetDlgItem(130)->AddString("third");
        GetDlgItem(130)->SetCurSel(0);
        return true;
    }

private:
    void OnChange110() { ++changes110; }
    void OnOther() { ++clicks120; }
    void OnSelChange() { ++selChanges; }
    void OnRadio(int) { ++radioClicks; }
    LRESULT OnNotice(WPARAM, LPARAM) {
        ++notices;
        return 0;
    }
};

// The notice handler is mapped, but answers only while mapsNotice is set: otherwise the test
// sends the message to a dialog without it (the next class).
const MessageMap CTestDlg::s_messageMap{&CDialog::s_messageMap,
                                        {
                                            OnEnChange(110, &CTestDlg::OnChange110),
                                            OnBnClicked(120, &CTestDlg::OnOther),
                                            OnCbnSelChange(130, &CTestDlg::OnSelChange),
                                            OnCommandRange(140, 143, &CTestDlg::OnRadio),
                                        }};

// Adds an entry for WM_USER + 1 on top of CTestDlg's map. With the entry the message ends in
// OnUserNotice; without it the dialog treats the same message as a request to set the default id.
class CNoticeDlg : public CTestDlg {
public:
    int heard = 0;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    LRESULT OnUserNotice(WPARAM id, LPARAM) {
        heard = static_cast<int>(id);
        return 0;
    }
};

const MessageMap CNoticeDlg::s_messageMap{&CTestDlg::s_messageMap,
                                          {
                                              OnMessage(WM_USER + 1, &CNoticeDlg::OnUserNotice),
                                          }};

QWidget* Item(CDialog& dlg, int id) {
    return Widget(dlg.GetDlgItem(id));
}

} // namespace

TEST(DialogUnits, ConvertWithTheFontsAverageWidthAndHeight) {
    // x scales by width/4 and y by height/8, halves rounding up: 10 * 7 / 4 = 17.5 gives 18, and
    // 20 * 13 / 8 = 32.5 gives 33. The size of 70 x 26 then puts the far corner at 88, 59.
    EXPECT_EQ(DialogUnitsToPixels({10, 20, 40, 16}, {7, 13}), (CRect{18, 33, 88, 59}));
    EXPECT_EQ(DialogUnitsToPixels({0, 0, 4, 8}, {6, 13}), (CRect{0, 0, 6, 13}));
    CTestDlg dlg;
    // "MS Sans Serif" 8 is DejaVu Sans at 11 pixels: 7 x 13 on every machine.
    EXPECT_EQ(dlg.DialogBaseUnits(), (CSize{7, 13}));
    WhenShown([&] {
        const QWidget* edit = Item(dlg, 111);
        // The height is rounded by itself: 12 * 13 / 8 = 19.5 gives 20, where the difference of
        // the rounded edges, 68 - 49, would give 19.
        EXPECT_EQ(edit->geometry(), QRect(18, 49, 70, 20));
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 280, 195}));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(DialogUnits, FollowTheTemplateFont) {
    DialogTemplate big;
    big.id = 9011;
    big.caption = "Big";
    big.rect = {0, 0, 100, 50};
    big.fontPointSize = 16;
    RegisterDialogTemplate(big);
    CDialog dlg(9011);
    const CSize units = dlg.DialogBaseUnits();
    // Integer division makes the bounds 10 and 19: twice the point size has to give clearly more
    // than the 7 x 13 of size 8, without fixing exact numbers. The dialog is not shown; the units
    // come from the registered template.
    EXPECT_GT(units.cx, 7 * 3 / 2);
    EXPECT_GT(units.cy, 13 * 3 / 2);
}

TEST(Dialog, EnterPressesOkAndNotificationsReachTheMap) {
    CTestDlg dlg;
    WhenShown([&] {
        EXPECT_EQ(dlg.changes110, 1); // the set-up's SetDlgItemText
        QTest::keyClicks(Item(dlg, 110), "7");
        EXPECT_EQ(dlg.GetDlgItemText(110), "57");
        EXPECT_EQ(dlg.changes110, 2);
        dlg.SetDlgItemText(110, "57"); // the same text counts as a change too
        EXPECT_EQ(dlg.changes110, 3);
        QTest::mouseClick(Item(dlg, 120), Qt::LeftButton);
        EXPECT_EQ(dlg.clicks120, 1);
        // The click may have moved the focus to button 120, and Enter presses a focused button
        // instead of the default one.
        Item(dlg, 110)->setFocus();
        QTest::keyClick(Item(dlg, 110), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_EQ(dlg.GetDlgItem(110), nullptr);
}

TEST(Dialog, EscapeAndCloseCancel) {
    CTestDlg escape;
    WhenShown([&] { QTest::keyClick(Item(escape, 111), Qt::Key_Escape); });
    EXPECT_EQ(escape.DoModal(), IDCANCEL);
    CTestDlg close;
    WhenShown([&] { close.GetSafeHwnd()->close(); });
    EXPECT_EQ(close.DoModal(), IDCANCEL);
}

TEST(Dialog, FirstTabStopHasTheFocusAndTabFollowsTheTemplate) {
    CTestDlg dlg;
    WhenShown([&] {
        // 110 is the first control in the template and has WS_TABSTOP; the focus chain then
        // follows the order of the template's list.
        EXPECT_EQ(dlg.GetSafeHwnd()->focusWidget(), Item(dlg, 110));
        EXPECT_EQ(Item(dlg, 110)->nextInFocusChain(), Item(dlg, 111));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(Dialog, SetDefIdMakesEnterSendThatId) {
    CTestDlg dlg;
    WhenShown([&] {
        // The numeric fields' notice, unmapped: the dialog takes it as "set default id".
        dlg.SendMessage(WM_USER + 1, 110, 0);
        // 110 is an edit field, so Enter now has a default id with no click handler behind it: the
        // dialog must stay open and not fall back to OK.
        EXPECT_EQ(dlg.GetDefID(), 110);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Return); // BN_CLICKED 110: nobody listens
        EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible());
        dlg.SetDefID(120);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Return);
        EXPECT_EQ(dlg.clicks120, 1);
        // A focused push button wins over the default id, which is still 120 here, so the dialog
        // ends with IDCANCEL.
        Item(dlg, IDCANCEL)->setFocus();
        QTest::keyClick(Item(dlg, IDCANCEL), Qt::Key_Return); // the focused button
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(Dialog, MappedUserNoticeLeavesTheDefaultId) {
    CNoticeDlg dlg;
    WhenShown([&] {
        dlg.SendMessage(WM_USER + 1, 111, 0);
        EXPECT_EQ(dlg.heard, 111);
        // heard takes the id from wParam, and the default stays IDOK because a mapped message is
        // not also handled as "set default id".
        EXPECT_EQ(dlg.GetDefID(), IDOK);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(Dialog, ModifiedFlagFollowsTheUserNotTheProgram) {
    CTestDlg dlg;
    WhenShown([&] {
        CWnd* edit = dlg.GetDlgItem(111);
        EXPECT_FALSE(edit->GetModify());
        QTest::keyClicks(Item(dlg, 111), "12");
        EXPECT_TRUE(edit->GetModify());
        EXPECT_EQ(edit->SendMessage(EM_GETMODIFY), 1);
        // Setting text from the program clears the flag that typing raised, so a modified field
        // means user input; EM_SETMODIFY lets the program raise it again.
        edit->SetWindowText("3");
        EXPECT_FALSE(edit->GetModify());
        edit->SendMessage(EM_SETMODIFY, 1);
        EXPECT_TRUE(edit->GetModify());
        edit->SetSel(0, -1);
        EXPECT_EQ(static_cast<QLineEdit*>(Item(dlg, 111))->selectedText(), "3");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(Dialog, DropDownListNotifiesTheUsersChoiceOnly) {
    CTestDlg dlg;
    WhenShown([&] {
        CWnd* list = dlg.GetDlgItem(130);
        EXPECT_EQ(list->GetCount(), 3);
        list->SetCurSel(2);
        // SetCurSel reports nothing: the notice is for the user's choices, so a handler that sets
        // the selection itself does not trigger itself again.
        EXPECT_EQ(dlg.selChanges, 0);
        EXPECT_EQ(list->GetWindowText(), "third");
        // The template's height is the dropped-down list's; the box keeps its own height.
        auto* combo = qobject_cast<QComboBox*>(Item(dlg, 130));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->height(), combo->sizeHint().height());
        // 60 units are 60 * 13 / 8 = 97.5, about 98 pixels: room for the open list, and more than
        // the closed box may take.
        EXPECT_LT(combo->height(), dlg.MapDialogRect({0, 0, 60, 60}).Height());
        EXPECT_GT(combo->maxVisibleItems(), 1);
        EXPECT_EQ(list->GetLBText(0), "first");
        // Valid indexes are 0 to 2; one past the end and -1 both give an empty text.
        EXPECT_EQ(list->GetLBText(3), "");
        EXPECT_EQ(list->GetLBText(-1), "");
        QTest::keyClick(Item(dlg, 130), Qt::Key_Up);
        EXPECT_EQ(dlg.selChanges, 1);
        EXPECT_EQ(list->GetCurSel(), 1);
        EXPECT_EQ(list->SendMessage(CB_GETCURSEL), 1);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(Dialog, DropDownListIsLabelledByTheStaticBeforeItAndWorksByKeyboard) {
    CTestDlg dlg;
    WhenShown([&] {
        QWidget* list = Item(dlg, 130);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->role(), QAccessible::ComboBox);
        // The label's ampersand is gone in both places; the description also drops the colon,
        // while the label's own name keeps it.
        EXPECT_EQ(access->text(QAccessible::Description), "Matrix Size");
        const auto labels = access->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Matrix Size:");

        // Open with Alt+Down, move, choose with Enter: one choice reaches the dialog.
        list->setFocus();
        dlg.GetDlgItem(130)->SetCurSel(0);
        auto* combo = static_cast<QComboBox*>(list);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        EXPECT_FALSE(combo->view()->isVisible());
        EXPECT_EQ(dlg.GetDlgItem(130)->GetCurSel(), 1);
        EXPECT_EQ(dlg.selChanges, 1);
        EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible()); // Enter chose the item, not the default button
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

TEST(Dialog, TheProgramMovesAndSizesAFixedSizeDialog) {
    CTestDlg dlg;
    WhenShown([&] {
        dlg.MoveWindow(0, 0, 300, 200);
        // The template gives 280 x 195, so 300 x 200 can come only from MoveWindow.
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
        // Read while OnInitDialog is still running: a size that took effect only with a later
        // layout pass would still give the template's 280 x 195 here.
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
        // 400 x 200 units are 700 x 325 pixels at 7 x 13, so the later size of 300 x 150 needs
        // both scroll bars. Control 201 ends at about x 693 and y 318, close to the far corner.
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
    // The bars take their room from the viewport, so viewport and bar together fill the window.
    // GetSystemMetrics has to include any spacing the style puts before a bar, or the sum falls
    // short.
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
    // Both scroll bars are at their maximum, so the control has to lie wholly inside the viewport;
    // a scroll range that is too short would leave part of it out of reach.
    const QRect shown(far->mapTo(view->viewport(), QPoint(0, 0)), far->size());
    EXPECT_TRUE(view->viewport()->rect().contains(shown)) << shown.x() << "," << shown.y();

    // The client area still paints through the dialog.
    window->grab();
    EXPECT_GT(dlg.paints, 0);
    // Escape still reaches the dialog from the view.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST(Dialog, RadioGroupsAndCheckBoxes) {
    CTestDlg dlg;
    WhenShown([&] {
        dlg.CheckRadioButton(140, 141, 141);
        dlg.CheckRadioButton(142, 143, 142);
        EXPECT_EQ(dlg.IsDlgButtonChecked(141), BST_CHECKED);
        QTest::mouseClick(Item(dlg, 140), Qt::LeftButton);
        EXPECT_EQ(dlg.radioClicks, 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(140), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(141), BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(142), BST_CHECKED); // the other group stays
        // The arrow keys move through a group, checking the next button, and stop at its end.
        QWidget* window = Item(dlg, 140)->window();
        window->activateWindow();
        // A widget gets the keyboard focus only once its window is active, and the hasFocus check
        // below depends on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Item(dlg, 140)->setFocus();
        QTest::keyClick(Item(dlg, 140), Qt::Key_Down);
        EXPECT_EQ(dlg.IsDlgButtonChecked(141), BST_CHECKED);
        EXPECT_EQ(dlg.radioClicks, 2);
        EXPECT_TRUE(Item(dlg, 141)->hasFocus());
        EXPECT_EQ(dlg.IsDlgButtonChecked(142), BST_CHECKED);
        QTest::keyClick(Item(dlg, 141), Qt::Key_Up);
        EXPECT_EQ(dlg.IsDlgButtonChecked(140), BST_CHECKED);
        dlg.CheckRadioButton(140, 141, 0); // the program may clear all
        EXPECT_EQ(dlg.IsDlgButtonChecked(140), BST_UNCHECKED);
        QTest::mouseClick(Item(dlg, 150), Qt::LeftButton);
        EXPECT_EQ(dlg.IsDlgButtonChecked(150), BST_CHECKED);
        dlg.CheckDlgButton(150, BST_UNCHECKED);
        EXPECT_EQ(dlg.GetDlgItem(150)->SendMessage(BM_GETCHECK), BST_UNCHECKED);
        EXPECT_EQ(dlg.GetDlgItem(160), nullptr); // an unknown class makes no control
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

namespace {
// Drops the digit 5 and lets everything else in, like a keystroke filter.
class CNoFives : public CWnd {
public:
    std::string seen;
    // Once this is overridden, DefaultChar is what hands the character on to the field; leaving it
    // out swallows the character. Backspace arrives as character 8 and is noted as '<'.
    void OnChar(unsigned ch) override {
        seen += ch == 8 ? '<' : static_cast<char>(ch);
        if (ch != '5') {
            DefaultChar();
        }
    }
};
} // namespace

TEST(Dialog, SubclassedControlFiltersTypedCharacters) {
    CTestDlg dlg;
    CNoFives filter;
    WhenShown([&] {
        ASSERT_TRUE(filter.SubclassDlgItem(111, &dlg));
        EXPECT_EQ(dlg.GetDlgItem(111), &filter);
        // All of 152 reaches OnChar, the 5 is held back and the field gets 12; Backspace then
        // leaves 1. Delete is a key without a character, so seen does not grow.
        QTest::keyClicks(Item(dlg, 111), "152");
        QTest::keyClick(Item(dlg, 111), Qt::Key_Backspace);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Delete, Qt::NoModifier); // not a character
        EXPECT_EQ(filter.seen, "152<");
        EXPECT_EQ(dlg.GetDlgItemText(111), "1");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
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
            // Made after the base set-up, when the dialog's window exists to be their parent. The
            // rectangle is in pixels, not dialog units: cell 1 runs from x 50 to 85, which gives
            // the geometry 50, 150, 35, 20.
            EXPECT_TRUE(cells[i].Create("edit", "12",
                                        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP,
                                        CRect{10 + 40 * i, 150, 45 + 40 * i, 170}, this, 500 + i));
        }
        return true;
    }

private:
    void OnCell(int id) { changed = id; }
};

// One entry serves the ids 500 to 502 and passes the sender's id to OnCell; changes to 110 still
// go up to CTestDlg's map.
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

namespace {
class CTimedDlg : public CTestDlg {
public:
    int ticks = 0;
    bool OnInitDialog() override {
        CTestDlg::OnInitDialog();
        EXPECT_EQ(SetTimer(20000, 10), 20000u);
        return true;
    }
    void OnTimer(unsigned id) override {
        EXPECT_EQ(id, 20000u);
        // The timer is killed on the second tick, before the dialog ends, so ticks has to be
        // exactly 2 afterwards; one more tick after KillTimer would make it 3.
        if (++ticks == 2) {
            KillTimer(id);
            EndDialog(IDOK);
        }
    }
};
} // namespace

TEST(Dialog, TimerTicksUntilKilled) {
    CTimedDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 2);
}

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
        // A solid colour over the whole client area lets the test recognise the painting by a
        // single pixel.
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
} // namespace

// The plot window's situation: a modeless dialog with a menu, owned by the main window, keeps
// working while a modal dialog has the main window disabled.
TEST(Dialog, ModalDisablesTheOwnerButNotItsModelessWindows) {
    QWidget mainWidget;
    mainWidget.show();
    CMainStandIn main;
    main.Attach(&mainWidget);
    // The application object outlives this test, so the pointer to the local main has to be taken
    // back before the end.
    AfxGetApp()->m_pMainWnd = &main;

    CGraphDlg graph;
    ASSERT_TRUE(graph.Create());
    EXPECT_TRUE(graph.IsWindowVisible());
    QMenuBar* bar = graph.GetSafeHwnd()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    CMenu* menu = graph.GetMenu();
    ASSERT_NE(menu, nullptr);
    CMenu* size = menu->GetSubMenu(1);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    // The same popup is addressed both ways: position 1 is command 30001, and command 30000 is
    // position 0. After these two calls just the first entry is checked.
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
        EXPECT_EQ(main.lastCommand, 57606);
        // Triggering 30001 reports the command but must not tick the item by itself, as a
        // checkable Qt action would.
        bar->actions()[1]->menu()->actions()[1]->trigger();
        EXPECT_EQ(graph.sizes, 30001);
        // The program's check marks stay as the program set them.
        EXPECT_EQ(size->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
        graph.Invalidate();
        QImage shot = graph.GetSafeHwnd()->grab().toImage();
        EXPECT_GT(graph.painted, 0);
        // The picture covers the whole window, so the point is moved below the menu bar and scaled
        // to device pixels: with a bar of 20 and a ratio of 2, it is 20, 60.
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
    AfxGetApp()->m_pMainWnd = nullptr;
}

// Graph Setup opened from a plot window: the active window of ours is the owner.
TEST(Dialog, DialogWithoutParentIsOwnedByTheActiveWindow) {
    QWidget mainWidget;
    mainWidget.show();
    CMainStandIn main;
    main.Attach(&mainWidget);
    AfxGetApp()->m_pMainWnd = &main;
    CGraphDlg graph;
    ASSERT_TRUE(graph.Create());
    graph.GetSafeHwnd()->activateWindow();
    // The owner is picked by which window is active, so the plot window must be active before
    // DoModal; activation comes from the window system with a delay.
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph.GetSafeHwnd()));
    CTestDlg setup;
    WhenShown([&] {
        // With graph as owner, graph is the window that is disabled and the main window stays
        // enabled, the reverse of the test above.
        EXPECT_FALSE(graph.IsWindowEnabled());
        EXPECT_TRUE(mainWidget.isEnabled());
        setup.EndDialog(IDOK);
    });
    setup.DoModal();
    EXPECT_TRUE(graph.IsWindowEnabled());
    AfxGetApp()->m_pMainWnd = nullptr;
}

namespace {
// A painted static like the program's framed statics: its text is a property.
class CPaintedText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    using QWidget::QWidget;
    QString text() const { return m_text; }
    // The platform layer knows nothing of this class; the property declaration is what lets it
    // reach this setter through the meta-object.
    void setText(const QString& t) { m_text = t; }

private:
    QString m_text;
};
} // namespace

TEST(Dialog, RegisteredControlClassesAndAccessibleNames) {
    // The factory makes the widget and marks its role, no more: the template's caption is applied
    // outside it, as the name checked below shows. The parent owns the widget and deletes it with
    // the dialog.
    RegisterControlClass("painted", [](const DialogControl&, QWidget* parent) {
        auto* w = new CPaintedText(parent);
        MarkAsStaticText(w);
        return w;
    });
    DialogTemplate t;
    t.id = 9010;
    t.caption = "Names";
    t.rect = {0, 0, 100, 60};
    t.controls = {Custom("painted", "Equation: AX^2", 200, 0, 0, 80, 10, 0x03),
                  EditText(110, 10, 20, 30, 12, WS_TABSTOP, "A"),
                  OwnerDrawButton("HELP", 105, 50, 20, 20, 10)};
    RegisterDialogTemplate(t);
    CDialog dlg(9010);
    WhenShown([&] {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(Item(dlg, 200));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->role(), QAccessible::StaticText);
        EXPECT_EQ(text->text(QAccessible::Name), "Equation: AX^2");
        // The change itself is announced with NameChanged and ValueChanged events, which
        // Qt passes on only while an accessibility bridge is active (never offscreen).
        dlg.SetDlgItemText(200, "Equation: X^2");
        EXPECT_EQ(text->text(QAccessible::Name), "Equation: X^2");
        EXPECT_EQ(dlg.GetDlgItemText(200), "Equation: X^2");
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Item(dlg, 110));
        EXPECT_EQ(edit->role(), QAccessible::EditableText);
        // The field's name comes from the last argument of EditText and its value from the text it
        // holds, so the two stay apart.
        EXPECT_EQ(edit->text(QAccessible::Name), "A");
        dlg.SetDlgItemText(110, "12");
        EXPECT_EQ(edit->text(QAccessible::Value), "12");
        QAccessibleInterface* help = QAccessible::queryAccessibleInterface(Item(dlg, 105));
        EXPECT_EQ(help->role(), QAccessible::Button);
        EXPECT_EQ(help->text(QAccessible::Name), "Help");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

#include "DialogTest.moc"
