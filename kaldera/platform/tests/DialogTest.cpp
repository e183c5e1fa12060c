/*
 * Runs real dialogs built from registered templates and checks their layout, keys, notifications
 * and accessible names. The usual test constructs a dialog, hands WhenShown a lambda and then
 * calls DoModal, which blocks: the lambda has to be queued first, and it runs while the modal loop
 * is going. Something inside that loop, such as EndDialog, a key, a close or a timer, must end the
 * dialog, or DoModal does not return. Item gives the Qt widget that simulated input goes to, while
 * GetDlgItem gives the CWnd the program sees, so a test can drive one side and read the other.
 * Counters in the dialog classes record which notifications arrived.
 */
#include "Accessibility.h"
#include "CDialog.h"
#include "ControlClass.h"
#include "DialogTestSupport.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// Building a dialog from its template, its keys and the notifications of its controls.

TEST(DialogUnits, ConvertWithTheFontsAverageWidthAndHeight) {
    // The template rectangle is x, y, width, height; the result is left, top, right, bottom.
    // Horizontal units are quarters of the average width and vertical ones eighths of the height,
    // with halves rounded up: 10 * 7 / 4 = 17.5 gives 18, 20 * 13 / 8 = 32.5 gives 33, the width
    // is 70 (18 + 70 = 88) and the height 26 (33 + 26 = 59).
    EXPECT_EQ(DialogUnitsToPixels({10, 20, 40, 16}, {7, 13}), (CRect{18, 33, 88, 59}));
    // 4 by 8 units are exactly one average character cell, whatever the font.
    EXPECT_EQ(DialogUnitsToPixels({0, 0, 4, 8}, {6, 13}), (CRect{0, 0, 6, 13}));
    CTestDlg dlg;
    // "MS Sans Serif" 8 is DejaVu Sans at 11 pixels: 7 x 13 on every machine.
    EXPECT_EQ(dlg.DialogBaseUnits(), (CSize{7, 13}));
    WhenShown([&] {
        const QWidget* edit = Item(dlg, 111);
        // The same conversion seen on a live control: at 7 x 13, a width of 40 units is 70 pixels,
        // and a height of 12 units is 19.5, rounded to 20.
        EXPECT_EQ(edit->geometry(), QRect(18, 49, 70, 20));
        EXPECT_EQ(dlg.GetClientRect(), (CRect{0, 0, 280, 195}));
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

// The dialog is not opened here: the base units come from the registered template's font, before
// any window exists.
TEST(DialogUnits, FollowTheTemplateFont) {
    DialogTemplate big;
    big.id = 9011;
    big.caption = "Big";
    big.rect = {0, 0, 100, 50};
    big.fontPointSize = 16;
    RegisterDialogTemplate(big);
    CDialog dlg(9011);
    const CSize units = dlg.DialogBaseUnits();
    // Twice the usual 8 points should give roughly twice the units. The bounds ask only for about
    // one and a half times (integer division makes them 10 and 19), as glyph widths need not scale
    // exactly.
    EXPECT_GT(units.cx, 7 * 3 / 2);
    EXPECT_GT(units.cy, 13 * 3 / 2);
}

TEST(Dialog, EnterPressesOkAndNotificationsReachTheMap) {
    CTestDlg dlg;
    WhenShown([&] {
        EXPECT_EQ(dlg.changes110, 1); // the set-up's SetDlgItemText
        QTest::keyClicks(Item(dlg, 110), "7");
        // The set-up left "5" in the field, so the typed 7 lands behind it.
        EXPECT_EQ(dlg.GetDlgItemText(110), "57");
        EXPECT_EQ(dlg.changes110, 2);
        dlg.SetDlgItemText(110, "57"); // the same text counts as a change too
        EXPECT_EQ(dlg.changes110, 3);
        QTest::mouseClick(Item(dlg, 120), Qt::LeftButton);
        EXPECT_EQ(dlg.clicks120, 1);
        // A focused button takes Enter for itself, so the focus goes back to a field before Enter
        // is expected to press OK.
        Item(dlg, 110)->setFocus();
        QTest::keyClick(Item(dlg, 110), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsWindow());
    // Once DoModal has returned the controls are gone too, and looking one up gives null instead
    // of a stale pointer.
    EXPECT_EQ(dlg.GetDlgItem(110), nullptr);
}

TEST(Dialog, EscapeAndCloseCancel) {
    CTestDlg escape;
    // Neither lambda calls EndDialog: the key or the close request has to end the modal loop by
    // itself.
    WhenShown([&] { QTest::keyClick(Item(escape, 111), Qt::Key_Escape); });
    EXPECT_EQ(escape.DoModal(), IDCANCEL);
    CTestDlg close;
    WhenShown([&] { close.GetSafeHwnd()->close(); });
    EXPECT_EQ(close.DoModal(), IDCANCEL);
}

TEST(Dialog, FirstTabStopHasTheFocusAndTabFollowsTheTemplate) {
    CTestDlg dlg;
    WhenShown([&] {
        // This asks the window for its focus widget, not the application, so the answer does not
        // depend on the window being active.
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
        EXPECT_EQ(dlg.GetDefID(), 110);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Return); // BN_CLICKED 110: nobody listens
        EXPECT_TRUE(dlg.GetSafeHwnd()->isVisible());
        // Now the default id belongs to a button the dialog listens to, so Enter in field 111
        // counts as a click on 120 without the focus moving there.
        dlg.SetDefID(120);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Return);
        EXPECT_EQ(dlg.clicks120, 1);
        Item(dlg, IDCANCEL)->setFocus();
        // The focused button wins over the default id, still 120, so the dialog ends with
        // IDCANCEL.
        QTest::keyClick(Item(dlg, IDCANCEL), Qt::Key_Return); // the focused button
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(Dialog, MappedUserNoticeLeavesTheDefaultId) {
    CNoticeDlg dlg;
    WhenShown([&] {
        // The same message as in the test above, but this dialog's map has an entry for it: the
        // handler gets the 111, and the default id stays IDOK.
        dlg.SendMessage(WM_USER + 1, 111, 0);
        EXPECT_EQ(dlg.heard, 111);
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
        // Setting the text from the program clears the flag that typing set; only an explicit
        // EM_SETMODIFY raises it again without the user.
        edit->SetWindowText("3");
        EXPECT_FALSE(edit->GetModify());
        edit->SendMessage(EM_SETMODIFY, 1);
        EXPECT_TRUE(edit->GetModify());
        // From 0 to -1 selects the whole text.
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
        // A selection made by the program changes the shown entry but sends no notification, so
        // the count stays 0 until the key press below.
        list->SetCurSel(2);
        EXPECT_EQ(dlg.selChanges, 0);
        EXPECT_EQ(list->GetWindowText(), "third");
        // The template's height is the dropped-down list's; the box keeps its own height.
        auto* combo = qobject_cast<QComboBox*>(Item(dlg, 130));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->height(), combo->sizeHint().height());
        // 60 units are about 98 pixels at this font, the height the closed box would have if it
        // took the template's value.
        EXPECT_LT(combo->height(), dlg.MapDialogRect({0, 0, 60, 60}).Height());
        EXPECT_GT(combo->maxVisibleItems(), 1);
        EXPECT_EQ(list->GetLBText(0), "first");
        // The three entries have the indexes 0 to 2; one past the end and -1 both answer an empty
        // string.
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
        // The description is the label's text without its colon, while the label's own name keeps
        // it.
        EXPECT_EQ(access->text(QAccessible::Description), "Matrix Size");
        const auto labels = access->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Matrix Size:");

        // Open with Alt+Down, move, choose with Enter: one choice reaches the dialog.
        list->setFocus();
        // Starts from a known entry. As the program's selection is silent, the single change
        // counted below can come only from the keyboard.
        dlg.GetDlgItem(130)->SetCurSel(0);
        auto* combo = static_cast<QComboBox*>(list);
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        // The next keys go to the popup list, so there is no point in going on unless it is open.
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

TEST(Dialog, RadioGroupsAndCheckBoxes) {
    CTestDlg dlg;
    WhenShown([&] {
        // The arguments are the first and last id of the group, then the one to check.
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
        // A widget reports hasFocus only in an active window, so the arrow key checks must wait
        // for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        Item(dlg, 140)->setFocus();
        QTest::keyClick(Item(dlg, 140), Qt::Key_Down);
        EXPECT_EQ(dlg.IsDlgButtonChecked(141), BST_CHECKED);
        // The arrow key's move counts as a click, just as the mouse click did.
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

// As in the old dialog manager, the check carries a radio group's tab stop: Tab reaches the
// group on its checked button, on its first while none is checked, whoever set the check.
TEST(Dialog, TheCheckCarriesTheRadioGroupsTabStop) {
    CTestDlg dlg;
    WhenShown([&] {
        QWidget* window = dlg.GetSafeHwnd();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Puts the focus on the drop-down list just before the radio group, presses Tab and
        // answers the id of the control that got the focus.
        const auto tabFromTheList = [&] {
            Item(dlg, 130)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Item(dlg, 130), Qt::Key_Tab);
            return ControlId(QApplication::focusWidget());
        };
        EXPECT_EQ(tabFromTheList(), 140); // none checked: the first
        dlg.CheckRadioButton(140, 141, 141);
        EXPECT_EQ(tabFromTheList(), 141);
        // The unchecked button loses its tab stop, so Tab passes over it to 141.
        EXPECT_FALSE(Item(dlg, 140)->focusPolicy() & Qt::TabFocus);
        dlg.GetDlgItem(141)->SetCheck(BST_UNCHECKED); // the program may clear them all
        EXPECT_EQ(tabFromTheList(), 140);
        // Shift+Tab from the next group comes back on the checked button too.
        dlg.CheckRadioButton(140, 141, 141);
        Item(dlg, 142)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Item(dlg, 142), Qt::Key_Tab, Qt::ShiftModifier);
        // Going backwards must not land on 140 merely because it is the group's first.
        EXPECT_EQ(ControlId(QApplication::focusWidget()), 141);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

namespace {
// Drops the digit 5 and lets everything else in, like a keystroke filter.
class CNoFives : public CWnd {
public:
    std::string seen;
    // Sees a character before the edit control does; the control receives it only through
    // DefaultChar. Backspace arrives as character 8 and is recorded as '<'.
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
    // Declared outside the lambda because the dialog's window goes on using it until DoModal
    // returns.
    CNoFives filter;
    WhenShown([&] {
        ASSERT_TRUE(filter.SubclassDlgItem(111, &dlg));
        EXPECT_EQ(dlg.GetDlgItem(111), &filter);
        QTest::keyClicks(Item(dlg, 111), "152");
        QTest::keyClick(Item(dlg, 111), Qt::Key_Backspace);
        QTest::keyClick(Item(dlg, 111), Qt::Key_Delete, Qt::NoModifier); // not a character
        // The filter saw the 5 although the field did not get it: the field went from "1" to "12",
        // and Backspace left "1". Delete is missing from the record because it produces no
        // character.
        EXPECT_EQ(filter.seen, "152<");
        EXPECT_EQ(dlg.GetDlgItemText(111), "1");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

namespace {
class CTimedDlg : public CTestDlg {
public:
    int ticks = 0;
    bool OnInitDialog() override {
        CTestDlg::OnInitDialog();
        // The timer is asked for under a chosen id, which SetTimer returns and OnTimer receives.
        EXPECT_EQ(SetTimer(20000, 10), 20000u);
        return true;
    }
    void OnTimer(unsigned id) override {
        EXPECT_EQ(id, 20000u);
        if (++ticks == 2) {
            // Killed before the dialog ends, so that no third tick can raise the count the test
            // expects to be 2.
            KillTimer(id);
            EndDialog(IDOK);
        }
    }
};
} // namespace

TEST(Dialog, TimerTicksUntilKilled) {
    CTimedDlg dlg;
    // No WhenShown is needed: the second tick ends the dialog from inside the modal loop.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 2);
}

namespace {
// A painted static like the program's framed statics: its text is a property.
class CPaintedText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    using QWidget::QWidget;
    // The property system calls this and setText by the name "text", so code that knows only
    // QWidget can read and change the text.
    QString text() const { return m_text; }
    void setText(const QString& t) { m_text = t; }

private:
    QString m_text;
};
} // namespace

TEST(Dialog, RegisteredControlClassesAndAccessibleNames) {
    // The class must be registered before the dialog is created, since an unknown class makes no
    // control. The factory ignores the template entry and sets no text; the layer fills in
    // "Equation: AX^2" afterwards, as the name check below shows.
    RegisterControlClass("painted", [](const DialogControl&, QWidget* parent) {
        auto* w = new CPaintedText(parent);
        MarkAsStaticText(w);
        return w;
    });
    DialogTemplate t;
    t.id = 9010;
    t.caption = "Names";
    t.rect = {0, 0, 100, 60};
    // The edit field has no static before it, so its accessible name "A" is given in the template
    // itself.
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
        EXPECT_EQ(edit->text(QAccessible::Name), "A");
        dlg.SetDlgItemText(110, "12");
        // The typed content is the value; the name "A" is a separate thing and identifies the
        // field.
        EXPECT_EQ(edit->text(QAccessible::Value), "12");
        QAccessibleInterface* help = QAccessible::queryAccessibleInterface(Item(dlg, 105));
        EXPECT_EQ(help->role(), QAccessible::Button);
        // The template's "HELP" is in capitals, but the accessible name is "Help".
        EXPECT_EQ(help->text(QAccessible::Name), "Help");
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

#include "DialogTest.moc"
