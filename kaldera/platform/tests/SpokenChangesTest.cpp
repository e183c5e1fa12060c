#include "SpokenChanges.h"
#include "Accessibility.h"
#include "AnnouncementLog.h"
#include "AssistiveTechnology.h"
#include "CDialog.h"
#include "DialogTemplate.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kResultsDialog = 9040;
constexpr int kMessage = 101;
constexpr int kFirst = 102;
constexpr int kSecond = 103;
constexpr int kCell = 104;
constexpr int kField = 105;
constexpr int kList = 106;

void RegisterTemplate() {
    DialogTemplate t;
    t.id = kResultsDialog;
    t.caption = "Results";
    t.rect = {0, 0, 160, 100};
    t.controls = {
        EditText(kField, 10, 4, 40, 12),     CText("", kMessage, 10, 20, 140, 10),
        LText("X1:", -1, 10, 34, 16, 10),    LText("", kFirst, 30, 34, 60, 10),
        LText("X2:", -1, 10, 48, 16, 10),    LText("", kSecond, 30, 48, 60, 10),
        LText("", kCell, 10, 62, 60, 10),    LText("Number of Rows:", -1, 10, 76, 60, 10),
        DropDownList(kList, 80, 74, 60, 60),
    };
    RegisterDialogTemplate(t);
}

// What the announcer says while a screen reader listens.
class Heard : public CAnnouncementLog {
public:
    bool Empty() const { return Messages().empty(); }

private:
    CAssistiveTechnologyOn m_screenReader;
};

} // namespace

// The texts a dialog changes are told once they pause, as one message in the dialog's order,
// a result after its caption ("X1: 2") with its caption; what did not change since it was last
// told, empty texts and grid cells are left out, and so is what set-up wrote.
TEST(SpokenChanges, ChangedTextsAreToldTogetherInTheWindowsOrderOnceTheyPause) {
    RegisterTemplate();
    Heard heard;
    CDialog dlg(kResultsDialog);
    dlg.SetDlgItemText(kMessage, "never told"); // before the dialog exists: nothing
    WhenShown([&] {
        QWidget* window = Widget(&dlg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
        SetTextChangesUntold(Widget(dlg.GetDlgItem(kCell)));
        dlg.SetDlgItemText(kSecond, "1.0000");
        dlg.SetDlgItemText(kFirst, "2.0000");
        dlg.SetDlgItemText(kMessage, "Discriminant(1) is positive.");
        dlg.SetDlgItemText(kCell, "0.50");
        EXPECT_TRUE(heard.Empty()) << "told before the changes paused";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !heard.Empty(); }, SpeakDelayMs() + 2000));
        EXPECT_EQ(heard.Take(),
                  std::vector<std::string>{"Discriminant(1) is positive. X1: 2.0000, X2: 1.0000"});

        // Only the changed text is told; a text set again unchanged is not, and an emptied
        // one says nothing.
        dlg.SetDlgItemText(kMessage, "Discriminant(1) is positive.");
        dlg.SetDlgItemText(kFirst, "3.0000");
        dlg.SetDlgItemText(kSecond, "");
        SpeakPendingChanges();
        EXPECT_EQ(heard.Take(), std::vector<std::string>{"X1: 3.0000"});
        dlg.SetDlgItemText(kFirst, "3.0000");
        SpeakPendingChanges();
        EXPECT_TRUE(heard.Empty());
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    SpeakPendingChanges();
    EXPECT_TRUE(heard.Empty());
}

// Announce tells a message at once, through a notification that never shows.
TEST(SpokenChanges, AnnounceToldAtOnceAndTheAnnouncerIsANotification) {
    Heard heard;
    Announce(QStringLiteral("Completed!"));
    EXPECT_EQ(heard.Take(), std::vector<std::string>{"Completed!"});
    Announce(QString());
    EXPECT_TRUE(heard.Empty());
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(Announcer());
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Notification);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), "Completed!");
    EXPECT_FALSE(Announcer()->isVisible());
}

// A drop-down list is read with the entry it shows, as its text, beside its label; the
// user's choice is told.
TEST(SpokenChanges, ADropDownListIsReadWithItsEntryAndTheUsersChoiceIsTold) {
    RegisterTemplate();
    Heard heard;
    CDialog dlg(kResultsDialog);
    WhenShown([&] {
        QWidget* window = Widget(&dlg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
        CWnd* list = dlg.GetDlgItem(kList);
        for (const char* entry : {"2 Rows", "3 Rows", "4 Rows"}) {
            list->AddString(entry);
        }
        list->SetCurSel(0);
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(Widget(list));
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->role(), QAccessible::ComboBox);
        ASSERT_NE(a11y->textInterface(), nullptr);
        EXPECT_EQ(a11y->textInterface()->text(0, -1).toStdString(), "2 Rows");
        EXPECT_EQ(a11y->text(QAccessible::Value).toStdString(), "2 Rows");
        EXPECT_EQ(a11y->text(QAccessible::Description).toStdString(), "Number of Rows");
        EXPECT_EQ(a11y->relations(QAccessible::Label).size(), 1);
        EXPECT_TRUE(a11y->state().expandable);

        // The program's own choice is no news; the user's is told.
        list->SetCurSel(1);
        SpeakPendingChanges();
        EXPECT_TRUE(heard.Empty());
        Widget(list)->setFocus();
        QTest::keyClick(Widget(list), Qt::Key_Down);
        EXPECT_EQ(a11y->textInterface()->text(0, -1).toStdString(), "4 Rows");
        SpeakPendingChanges();
        EXPECT_EQ(heard.Take(), std::vector<std::string>{"4 Rows"});
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}

// Without assistive technology no one listens: the changes are not gathered, and none of them
// is told once it starts; what changes after that is.
TEST(SpokenChanges, ChangesAreGatheredOnlyWhileAssistiveTechnologyIsActive) {
    RegisterTemplate();
    CAnnouncementLog said;
    CDialog dlg(kResultsDialog);
    WhenShown([&] {
        QWidget* window = Widget(&dlg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
        dlg.SetDlgItemText(kFirst, "2.0000");
        SpeakPendingChanges();
        EXPECT_TRUE(said.Messages().empty());
        {
            const CAssistiveTechnologyOn screenReader;
            dlg.SetDlgItemText(kMessage, "Discriminant(1) is positive.");
            SpeakPendingChanges();
            EXPECT_EQ(said.Messages(), std::vector<std::string>{"Discriminant(1) is positive."});
        }
        dlg.SetDlgItemText(kSecond, "1.0000");
        SpeakPendingChanges();
        EXPECT_EQ(said.Messages().size(), 1u);
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
}
