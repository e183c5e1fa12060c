#include "CDialog.h"
#include "DialogTemplate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kTestDialog = 9001;

void RegisterTestDialog() {
    DialogTemplate t;
    t.id = kTestDialog;
    t.caption = "Test";
    t.rect = {0, 0, 160, 80};
    t.controls = {
        EditText(110, 10, 10, 40, 12),
        EditText(111, 10, 30, 40, 12),
        DefPushButton("OK", IDOK, 100, 10, 40, 14),
        PushButton("Cancel", IDCANCEL, 100, 30, 40, 14),
        PushButton("Other", 120, 100, 50, 40, 14),
    };
    RegisterDialogTemplate(t);
}

class CTestDlg : public CDialog {
public:
    CTestDlg() : CDialog(kTestDialog) {}
    int changes110 = 0;
    int clicks120 = 0;
    std::function<void(CTestDlg&)> onShown;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    bool OnInitDialog() override {
        SetDlgItemText(110, "5");
        if (onShown) {
            QTimer::singleShot(0, [this] { onShown(*this); });
        }
        return true;
    }

private:
    void OnChange110() { ++changes110; }
    void OnOther() { ++clicks120; }
};

const MessageMap CTestDlg::s_messageMap{&CDialog::s_messageMap, {
    OnEnChange(110, &CTestDlg::OnChange110),
    OnBnClicked(120, &CTestDlg::OnOther),
}};

QWidget* Item(CDialog& dlg, int id) {
    CWnd* item = dlg.GetDlgItem(id);
    return item ? item->GetSafeHwnd() : nullptr;
}

} // namespace

TEST(Dialog, EnterPressesOkAndSetTextNotifies) {
    RegisterTestDialog();
    CTestDlg dlg;
    dlg.onShown = [](CTestDlg& d) {
        EXPECT_EQ(d.changes110, 1); // the set-up's SetDlgItemText
        QTest::keyClicks(Item(d, 110), "7");
        EXPECT_EQ(d.GetDlgItemText(110), "57");
        EXPECT_EQ(d.changes110, 2);
        QTest::mouseClick(Item(d, 120), Qt::LeftButton);
        EXPECT_EQ(d.clicks120, 1);
        QTest::keyClick(Item(d, 110), Qt::Key_Return);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.IsWindow());
}

TEST(Dialog, EscapeCancels) {
    RegisterTestDialog();
    CTestDlg dlg;
    dlg.onShown = [](CTestDlg& d) { QTest::keyClick(Item(d, 111), Qt::Key_Escape); };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
