/*
 * Sets up shared dialog fixtures and records what message dispatch delivers to them. Constructing
 * a CTestDlg registers both dialog templates and the menu, and running it fills its controls in
 * OnInitDialog. Messages are then looked up through maps chained from the most derived class down
 * to CDialog, and the handlers store their results in public fields that a test reads. A test that
 * uses kMenuDialog without a CTestDlg has to call RegisterTestTemplates first.
 */
#pragma once

#include "CDialog.h"
#include "DialogTemplate.h"
#include "MenuTemplate.h"
#include "TestSupport.h"

// The dialogs the dialog tests share: a template with a field of each kind, a dialog with a
// menu, and dialog classes that count what reaches their maps.

constexpr int kTestDialog = 9001;
constexpr int kMenuDialog = 9002;
constexpr int kMenu = 9003;

inline void RegisterTestTemplates() {
    DialogTemplate t;
    t.id = kTestDialog;
    t.caption = "Test";
    t.rect = {0, 0, 160, 120};
    // WS_GROUP on 140 and 142 splits the radio buttons into two groups, 140 with 141 and 142 with
    // 143, so the order of the entries matters.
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

    // Exit carries IDOK, the same command id as an OK button.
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

class CTestDlg : public CDialog {
public:
    // The body runs after the CDialog constructor, so the first dialog passes on its id before the
    // template is registered. Later dialogs register the same ids again.
    CTestDlg() : CDialog(kTestDialog) { RegisterTestTemplates(); }
    int changes110 = 0;
    int clicks120 = 0;
    int selChanges = 0;
    int radioClicks = 0;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // Replaces the template's "A" in 110 with "5" and leaves "first", index 0, selected in 130.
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
    // Ignores which button was clicked, so 140 followed by 143 gives a radioClicks of 2 across
    // both groups.
    void OnRadio(int) { ++radioClicks; }
};

// No handler for WM_USER + 1, which the dialog then takes as "set default id"; the next class
// maps it.
inline const MessageMap CTestDlg::s_messageMap{&CDialog::s_messageMap,
                                               {
                                                   OnEnChange(110, &CTestDlg::OnChange110),
                                                   OnBnClicked(120, &CTestDlg::OnOther),
                                                   OnCbnSelChange(130, &CTestDlg::OnSelChange),
                                                   OnCommandRange(140, 143, &CTestDlg::OnRadio),
                                               }};

class CNoticeDlg : public CTestDlg {
public:
    // Holds the last id received, not a count; 0 also means that none has arrived.
    int heard = 0;
    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    LRESULT OnUserNotice(WPARAM id, LPARAM) {
        heard = static_cast<int>(id);
        return 0;
    }
};

// The handler is private, but a static member's initializer is in class scope and may name it.
inline const MessageMap CNoticeDlg::s_messageMap{
    &CTestDlg::s_messageMap,
    {
        OnMessage(WM_USER + 1, &CNoticeDlg::OnUserNotice),
    }};

// PaletteKeys tests the result for null before using it.
inline QWidget* Item(CDialog& dlg, int id) {
    return Widget(dlg.GetDlgItem(id));
}
