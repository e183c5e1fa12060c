/*
 * Drives the base conversion dialog through its real edit fields and checks all four texts after
 * each action. The fixture opens a fresh dialog for each test and records message boxes instead of
 * showing them. Most tests go through TypeInto, which replaces a field's text key by key, and All,
 * which reads the fields in the order DEC, HEX, OCT, BIN. The rest cover pasting, Clear, help,
 * spoken names and the Tab order.
 */
#include "CBaseConvDlg.h"

#include "Accessibility.h"
#include "AnnouncementLog.h"
#include "AssistiveTechnology.h"
#include "F1Filter.h"
#include "Help.h"
#include "MessageBox.h"
#include "SpokenChanges.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dialog opened modeless, driven through its real fields with key events.
class BaseConvFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the dialog is created, so a box raised during creation is recorded too.
        // Answering IDOK at once keeps a test from waiting for a user.
        SetMessageBoxHook([this](const MessageBoxInfo& box) {
            boxes.push_back(box.text);
            return IDOK;
        });
        ASSERT_TRUE(dialog.Create());
    }
    void TearDown() override {
        dialog.DestroyWindow();
        // The recording hook holds a pointer to this fixture, which is about to go away, so one
        // that captures nothing takes its place.
        SetMessageBoxHook([](const MessageBoxInfo&) { return IDOK; });
        WinHelp(HELP_QUIT);
    }

    QLineEdit* Edit(int id) {
        // The cast gives null for a widget that is not a line edit, so pass only the ids of the
        // four number fields.
        return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
    }
    std::string Text(int id) { return dialog.GetDlgItemText(id); }
    // Replaces the field's text by typing keys into it, as a user would.
    void TypeInto(int id, const std::string& keys) {
        QLineEdit* edit = Edit(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Each key is a change of its own: typing 255 converts 2, then 25, then 255. The callers
        // look only at the final texts.
        QTest::keyClicks(edit, QString::fromStdString(keys));
    }
    std::vector<std::string> All() {
        return {Text(IDC_BASE_DEC), Text(IDC_BASE_HEX), Text(IDC_BASE_OCT), Text(IDC_BASE_BIN)};
    }

    CBaseConvDlg dialog;
    std::vector<std::string> boxes;
};

TEST_F(BaseConvFixture, StartsAtZeroWithTheFocusOnDec) {
    EXPECT_EQ(All(), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(dialog.GetSafeHwnd()->focusWidget(), Edit(IDC_BASE_DEC));
    // The starting 0 is selected, so the first key typed replaces it.
    EXPECT_EQ(Edit(IDC_BASE_DEC)->selectedText(), "0");
}

struct ConversionCase {
    const char* name;
    int source;
    const char* typed;
    const char* dec;
    const char* hex;
    const char* oct;
    const char* bin;
};

TEST_F(BaseConvFixture, TableOfConversions) {
    // The cases keep bare pointers into these two strings, so both must outlive the table.
    const std::string ones32(32, '1');
    const std::string ones31(31, '1');
    // A decimal value may use all 32 bits: -1 becomes 32 ones, and 3000000000 shows as B2D05E00.
    // Text typed in another base stops at 2147483647: octal 20000000000 is 2 * 8^10 = 2147483648,
    // one too many, so the other fields show the limit while the typed text stays.
    const ConversionCase cases[] = {
        {"dec 255", IDC_BASE_DEC, "255", "255", "FF", "377", "11111111"},
        {"dec -1", IDC_BASE_DEC, "-1", "-1", "FFFFFFFF", "37777777777", ones32.c_str()},
        {"dec 3000000000", IDC_BASE_DEC, "3000000000", "3000000000", "B2D05E00", "26264057000",
         "10110010110100000101111000000000"},
        {"dec 12.75", IDC_BASE_DEC, "12.75", "12.75", "C", "14", "1100"},
        {"bin 32 ones", IDC_BASE_BIN, ones32.c_str(), "2147483647", "7FFFFFFF", "17777777777",
         ones32.c_str()},
        {"oct saturates", IDC_BASE_OCT, "20000000000", "2147483647", "7FFFFFFF", "20000000000",
         ones31.c_str()},
        {"hex lower case kept", IDC_BASE_HEX, "ff", "255", "ff", "377", "11111111"},
    };
    for (const ConversionCase& c : cases) {
        TypeInto(c.source, c.typed);
        EXPECT_EQ(All(), (std::vector<std::string>{c.dec, c.hex, c.oct, c.bin})) << c.name;
    }
    EXPECT_TRUE(boxes.empty());
}

// The other bases, which the tool writes into their fields, are heard by their names once
// typing pauses; the field typed in is not told again.
TEST_F(BaseConvFixture, TheConvertedFieldsAreHeardByTheirNames) {
    const CAssistiveTechnologyOn screenReader;
    QWidget* window = dialog.GetSafeHwnd();
    window->show();
    QApplication::setActiveWindow(window);
    // Activation may take a few turns of the event loop, so the test waits up to a second and
    // stops here if the window never becomes active.
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 1000));
    CAnnouncementLog heard;
    TypeInto(IDC_BASE_DEC, "255");
    // Speaks the waiting changes now, so the test does not depend on the length of the typing
    // pause.
    SpeakPendingChanges();
    // Only the final texts are heard: the 19 that HEX shows after the second key, for 25, is not
    // in the message.
    EXPECT_EQ(heard.Messages(), std::vector<std::string>{"HEX: FF, OCT: 377, BIN: 11111111"});
}

TEST_F(BaseConvFixture, AcceptedKeystrokeMakesTheFieldTheDefaultId) {
    EXPECT_EQ(dialog.GetDefID(), IDOK);
    QTest::keyClicks(Edit(IDC_BASE_HEX), "1");
    EXPECT_EQ(dialog.GetDefID(), IDC_BASE_HEX); // Enter no longer presses OK
}

TEST_F(BaseConvFixture, RefusedKeystrokeLeavesOneValueInAllFields) {
    // Hex 8000000 is 2^27 = 134217728, hence a 1 with nine zeros in octal and a 1 with 27 zeros in
    // binary. One more 0 would make it 2^31, so the key is refused and all four fields keep the
    // earlier number.
    TypeInto(IDC_BASE_HEX, "8000000");
    QTest::keyClick(Edit(IDC_BASE_HEX), Qt::Key_0); // 80000000 is beyond 7FFFFFFF
    EXPECT_EQ(All(), (std::vector<std::string>{"134217728", "8000000", "1000000000",
                                               "1" + std::string(27, '0')}));
}

TEST_F(BaseConvFixture, OutOfRangeDecimalRestoresAndConvertsTheRestoredText) {
    TypeInto(IDC_BASE_DEC, "4294967281");
    // The extra 9 would make 42949672819, above the upper limit. The box appears, the old text
    // returns, and the other fields must match it: 4294967281 is 2^32 - 15, or FFFFFFF1.
    QTest::keyClick(Edit(IDC_BASE_DEC), Qt::Key_9);
    EXPECT_EQ(boxes, std::vector<std::string>{"Input range: -4294967281.00 to 4294967281.00"});
    EXPECT_EQ(All(), (std::vector<std::string>{"4294967281", "FFFFFFF1", "37777777761",
                                               std::string(28, '1') + "0001"}));
}

TEST_F(BaseConvFixture, PastedTextIsCheckedToo) {
    QApplication::clipboard()->setText("1111111111111111111111111111111111111"); // 37 digits
    Edit(IDC_BASE_BIN)->selectAll();
    Edit(IDC_BASE_BIN)->paste();
    // 37 digits exceed the 32 that BIN allows, so the whole paste is refused rather than cut to
    // length.
    EXPECT_EQ(All(), (std::vector<std::string>{"0", "0", "0", "0"}));
    QApplication::clipboard()->setText("101");
    Edit(IDC_BASE_BIN)->selectAll();
    Edit(IDC_BASE_BIN)->paste();
    EXPECT_EQ(All(), (std::vector<std::string>{"5", "5", "5", "101"}));
}

TEST_F(BaseConvFixture, ClearEmptiesAllAndTypingFillsThemAgain) {
    TypeInto(IDC_BASE_DEC, "42");
    dialog.OnCommand(BN_CLICKED, IDC_BASE_CLEAR);
    EXPECT_EQ(All(), (std::vector<std::string>{"", "", "", ""}));
    for (int id : {IDC_BASE_DEC, IDC_BASE_HEX, IDC_BASE_OCT, IDC_BASE_BIN}) {
        // With the flags down, the empty texts are not taken for user input, and no field fills up
        // again by itself.
        EXPECT_FALSE(dialog.GetDlgItem(id)->GetModify());
    }
    // Typing raises the flag again, so conversion works from an empty field too: octal 17 is 8 + 7
    // = 15.
    QTest::keyClicks(Edit(IDC_BASE_OCT), "17");
    EXPECT_EQ(All(), (std::vector<std::string>{"15", "F", "17", "1111"}));
}

TEST_F(BaseConvFixture, HelpButtonAndF1OpenTheSameTopic) {
    dialog.OnCommand(BN_CLICKED, IDC_TOOL_HELP);
    const std::string byButton = CurrentHelpPage();
    EXPECT_NE(byButton.find("2002"), std::string::npos) << byButton;
    // Closes the page opened by the button, so that the comparison below cannot pass on a page
    // left over from it.
    WinHelp(HELP_QUIT);
    // F1 as the main window routes it: the key filter posts the help message to the dialog.
    HelpMessageId = RegisterWindowMessage("commdlg_help");
    InstallF1Filter(HelpMessageId);
    QTest::keyClick(Edit(IDC_BASE_HEX), Qt::Key_F1);
    // The help message is posted, not sent, so it takes effect only when the event loop runs.
    QApplication::processEvents();
    RemoveF1Filter();
    EXPECT_EQ(CurrentHelpPage(), byButton);
}

TEST_F(BaseConvFixture, FieldsAndButtonsAreNamedForScreenReaders) {
    const std::vector<std::pair<int, std::string>> named = {
        {IDC_BASE_DEC, "DEC"},    {IDC_BASE_HEX, "HEX"}, {IDC_BASE_OCT, "OCT"},
        {IDC_BASE_BIN, "BIN"},    {IDOK, "OK"},          {IDC_TOOL_HELP, "Help"},
        {IDC_BASE_CLEAR, "Clear"}};
    for (const auto& [id, name] : named) {
        QAccessibleInterface* a11y =
            QAccessible::queryAccessibleInterface(dialog.GetDlgItem(id)->GetSafeHwnd());
        // Stops the test here, because the next line uses the pointer.
        ASSERT_NE(a11y, nullptr) << id;
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), name) << id;
    }
}

TEST_F(BaseConvFixture, TabGoesThroughTheFieldsThenTheButtons) {
    // The widgets Tab reaches after DEC, in the focus chain the dialog was built with.
    std::vector<QWidget*> order{Edit(IDC_BASE_DEC)};
    QWidget* w = Edit(IDC_BASE_DEC);
    // Seven is the number of stops expected below. A chain that returns to DEC earlier ends the
    // loop, and the shorter list then fails the comparison.
    while (order.size() < 7) {
        w = w->nextInFocusChain();
        if (w == order.front()) {
            break;
        }
        // The focus chain also holds widgets that Tab passes over, so all three conditions are
        // needed. isVisibleTo asks about visibility within the dialog and so works even when the
        // dialog itself is not on screen.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog.GetSafeHwnd()) &&
            w->isEnabled()) {
            order.push_back(w);
        }
    }
    std::vector<QWidget*> expected;
    for (int id : {IDC_BASE_DEC, IDC_BASE_HEX, IDC_BASE_OCT, IDC_BASE_BIN, IDC_BASE_CLEAR, IDOK,
                   IDC_TOOL_HELP}) {
        expected.push_back(dialog.GetDlgItem(id)->GetSafeHwnd());
    }
    EXPECT_EQ(order, expected);
}

} // namespace
