/*
 * Sends key presses, clipboard pastes, a drop and accessibility calls to a numeric edit field
 * inside a dialog, then checks the text left in it, the beeps, the message boxes and the notices
 * the dialog receives. The fixture holds one dialog and one field; Attach binds them with a type
 * and a range, and takes a new beep baseline. The dialog logs notices through its message map,
 * while a message box hook logs the box texts and answers them, so no test waits for a user. The
 * box log belongs to the fixture and outlives a change of dialog.
 */
#include "CNumEdit.h"

#include "CDialog.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTemplateId = 9101;
constexpr int kFieldId = 107;

// A dialog with one edit field; it records the change notices (with the text and the
// modified flag at that moment) and the field's accepted notices (WM_USER + 1).
class CFieldTestDlg : public CDialog {
public:
    CFieldTestDlg() : CDialog(kTemplateId) {}

    // Both vectors grow by one here, so entry i of modifiedAtChange belongs to entry i of changes.
    // A missing field is logged as not modified.
    void OnFieldChanged() {
        CWnd* field = GetDlgItem(kFieldId);
        changes.push_back(GetDlgItemText(kFieldId));
        modifiedAtChange.push_back(field && field->GetModify());
    }
    LRESULT OnFieldAccepted(WPARAM id, LPARAM) {
        // The sender's control id arrives in WPARAM, which lets one log tell the template's field
        // (107) from one created later under another id (300).
        accepted.push_back(static_cast<int>(id));
        return 0;
    }

    std::vector<std::string> changes;
    std::vector<bool> modifiedAtChange;
    std::vector<int> accepted;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }
};

const MessageMap CFieldTestDlg::s_messageMap{
    &CDialog::s_messageMap,
    {
        OnEnChange(kFieldId, &CFieldTestDlg::OnFieldChanged),
        OnMessage(WM_USER + 1, &CFieldTestDlg::OnFieldAccepted),
    }};

class NumEditFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterDialogTemplate(DialogTemplate{kTemplateId,
                                              "Field",
                                              {0, 0, 120, 40},
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                              "MS Sans Serif",
                                              8,
                                              0,
                                              {EditText(kFieldId, 10, 10, 100, 14)}});
    }
    void SetUp() override {
        // The hook captures this fixture by pointer, so it must not be called once the fixture is
        // gone.
        SetMessageBoxHook([this](const MessageBoxInfo& box) {
            boxes.push_back(box.text);
            captions.push_back(box.caption);
            return IDOK;
        });
        Rebuild();
    }
    // A fresh dialog and field: each case attaches its own field once, as dialogs do.
    void Rebuild() {
        // The field goes first, while the dialog it was attached to still exists; replacing the
        // dialog first would leave the field bound to a destroyed parent.
        field.reset();
        owned = std::make_unique<CFieldTestDlg>();
        ASSERT_TRUE(owned->Create());
        field = std::make_unique<CNumEdit>();
    }
    void TearDown() override { CaptureMessageBoxes(); }

    void Attach(unsigned flags, double minimum, double maximum, double initial = 0) {
        // The first call in a test uses the pair built by SetUp; a later call finds the field
        // already attached and builds a new pair. Pointers taken from Edit() or owned before such
        // a call are then dangling.
        if (field->IsWindow()) {
            Rebuild();
        }
        field->AttachField(kFieldId, owned.get(), flags, minimum, maximum, initial, false);
        // With the whole text selected, the first key typed replaces the initial value instead of
        // extending it.
        field->SelectAllAndFocus();
        // Notices raised while attaching are dropped here, so a test sees just those of its own
        // input.
        owned->changes.clear();
        owned->modifiedAtChange.clear();
        beepsBefore = BeepCount();
    }
    // Fetched anew on each call because Attach may have replaced the field. It needs an attached
    // field: without a line edit behind it the cast gives null.
    QLineEdit* Edit() const { return qobject_cast<QLineEdit*>(field->GetSafeHwnd()); }
    void Type(const std::string& keys) { QTest::keyClicks(Edit(), QString::fromStdString(keys)); }
    // BeepCount is a running total, so the difference from the baseline taken in Attach is what a
    // test checks.
    int Beeps() const { return BeepCount() - beepsBefore; }

    std::unique_ptr<CFieldTestDlg> owned;
    std::unique_ptr<CNumEdit> field;
    std::vector<std::string> boxes;
    std::vector<std::string> captions;
    int beepsBefore = 0;
};

TEST_F(NumEditFixture, AttachShowsInitialValueAndSetsTheRange) {
    field->AttachField(kFieldId, owned.get(), NE_DECIMAL, -99, 99, 3, false);
    EXPECT_EQ(field->GetText(), "3");
    EXPECT_EQ(field->RangeMessage(), "Input range: -99.00 to 99.00");
    EXPECT_EQ(owned->GetDlgItem(kFieldId), field.get());
    // 2.5 is shown with two decimals as "2.50", whereas the initial 3 above appears as a plain
    // "3".
    field->SetValue(2.5, true);
    EXPECT_EQ(field->GetText(), "2.50");
    EXPECT_DOUBLE_EQ(field->GetValue(), 2.5);
}

TEST_F(NumEditFixture, TypingBeyondTheRangeShowsTheMessageAndRestores) {
    Attach(NE_DECIMAL, -99, 99);
    Type("999"); // the whole "0" is selected: the first 9 replaces it
    EXPECT_EQ(field->GetText(), "99");
    ASSERT_EQ(boxes, std::vector<std::string>{"Input range: -99.00 to 99.00"});
    EXPECT_EQ(captions[0], GetAppTitle());
    EXPECT_EQ(Beeps(), 1);
    // The dialog hears 9, 99, the refused 999 (before the check), the restored 99, and the
    // restored 99 once more with the field marked as modified.
    EXPECT_EQ(owned->changes, (std::vector<std::string>{"9", "99", "999", "99", "99"}));
    EXPECT_TRUE(owned->modifiedAtChange.back());
    // Two accepted notices, for "9" and "99"; neither the refused "999" nor the restored text adds
    // one.
    EXPECT_EQ(owned->accepted, (std::vector<int>{kFieldId, kFieldId}));
    EXPECT_TRUE(field->GetModify());
}

TEST_F(NumEditFixture, BoundsAreAccepted) {
    Attach(NE_DECIMAL, -99, 99);
    // The text passes through "-" and "-9" on its way to the lower bound. A lone minus sign is no
    // number yet, but it has to be let through without a beep.
    Type("-99");
    EXPECT_EQ(field->GetText(), "-99");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(NumEditFixture, ShapeRulesRefuseWithABeepOnly) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    // In each case the last key is the one refused: a third decimal, a minus after a digit, a
    // second point, a letter. It must come last, since a refusal leaves the whole text selected
    // and a further valid key would replace it.
    const Case cases[] = {{"1.234", "1.23"}, {"5-", "5"}, {"1.2.", "1.2"}, {"4a", "4"}};
    for (const Case& c : cases) {
        Attach(NE_DECIMAL, -99, 99);
        Type(c.keys);
        EXPECT_EQ(field->GetText(), c.shown) << c.keys;
        EXPECT_EQ(Beeps(), 1) << c.keys;
        EXPECT_TRUE(boxes.empty()) << c.keys;
        EXPECT_EQ(Edit()->selectedText().toStdString(), c.shown) << "whole text selected";
    }
}

TEST_F(NumEditFixture, RefusedCharacterNeverReachesTheField) {
    Attach(NE_DECIMAL | NE_INTEGER, 0, 1000);
    Type("12.");
    EXPECT_EQ(field->GetText(), "12");
    // The point is stopped before it is inserted, so the dialog hears nothing of it. An
    // out-of-range digit differs: its text enters the field, is announced, and is then taken back.
    EXPECT_EQ(owned->changes, (std::vector<std::string>{"1", "12"}));
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditFixture, BackspaceToAnOutOfRangeTextKeepsTheCharacter) {
    Attach(NE_DECIMAL, 1, 100, 5);
    // Drops the selection made by Attach and puts the caret after the 5. Backspace then leaves an
    // empty text, which a range of 1 to 100 does not admit.
    Edit()->end(false);
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(boxes, std::vector<std::string>{"Input range: 1.00 to 100.00"});
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditFixture, DeleteKeyRunsTheSameCheck) {
    Attach(NE_DECIMAL, 1, 100, 5);
    // Delete removes the character to the right, so the caret has to stand before the 5.
    Edit()->home(false);
    QTest::keyClick(Edit(), Qt::Key_Delete);
    EXPECT_EQ(field->GetText(), "5");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditFixture, PasteOfRefusedTextPutsThePreviousTextBack) {
    struct Case {
        const char* pasted;
        std::size_t boxes;
    };
    // A box is expected just where the text is a well-formed whole number outside 1 to 100. "1e9"
    // fails on its letter, without a box. Were the line break in "4\n2" simply dropped, the field
    // would read 42 as before, so the beep is what proves the refusal.
    const Case cases[] = {{"1e9", 0}, {"abc", 0}, {"1000000000", 1},
                          {"-5", 1},  {"1.5", 0}, {"4\n2", 0}};
    for (const Case& c : cases) {
        Attach(NE_DECIMAL | NE_INTEGER, 1, 100, 42);
        // Attach leaves this log alone, so without the clear the counts would add up from case to
        // case.
        boxes.clear();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        Edit()->selectAll();
        QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->GetText(), "42") << c.pasted;
        EXPECT_EQ(Beeps(), 1) << c.pasted;
        EXPECT_EQ(boxes.size(), c.boxes) << c.pasted;
    }
}

TEST_F(NumEditFixture, DroppedTextIsCheckedToo) {
    Attach(NE_DECIMAL, 1, 100, 42);
    // The events hold just a pointer to the data, so it is declared before them and outlives both.
    QMimeData data;
    data.setText("999");
    // Wherever 999 lands in or over 42, the number exceeds 100, so the range message is expected
    // whatever the exact drop position.
    const QPointF at(Edit()->width() - 2, Edit()->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Edit(), &drop);
    EXPECT_EQ(field->GetText(), "42");
    EXPECT_EQ(boxes, std::vector<std::string>{"Input range: 1.00 to 100.00"});
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditFixture, AcceptedPasteAndCutNotifyLikeTyping) {
    Attach(NE_DECIMAL, 0, 100);
    QApplication::clipboard()->setText("64");
    Edit()->selectAll();
    Edit()->paste();
    EXPECT_EQ(field->GetText(), "64");
    EXPECT_EQ(owned->accepted, std::vector<int>{kFieldId});
    // Selects one character from position 1, the 4 of "64", so the cut leaves "6", still within 0
    // to 100.
    Edit()->setSelection(1, 1);
    Edit()->cut();
    EXPECT_EQ(field->GetText(), "6");
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(NumEditFixture, BaseFieldsFilterTheirDigits) {
    // Bounds of 0 and 0 do not limit the value here: eight hex digits go in, with their letter
    // case kept. The ninth digit and the letter g are refused, which makes the two beeps.
    Attach(NE_HEX, 0, 0);
    Type("7fFfFFFF");
    EXPECT_EQ(field->GetText(), "7fFfFFFF");
    Type("0");
    EXPECT_EQ(field->GetText(), "7fFfFFFF");
    Type("g");
    EXPECT_EQ(Beeps(), 2);

    Attach(NE_BINARY, 0, 32);
    // The maximum of 32 is not compared with the value, as 32 ones are far above it; the 33rd
    // digit is refused.
    Type(std::string(33, '1'));
    EXPECT_EQ(field->GetText(), std::string(32, '1'));

    Attach(NE_OCTAL, 0, 0);
    Type("178");
    EXPECT_EQ(field->GetText(), "17");
}

TEST_F(NumEditFixture, ProgramTextIsNotChecked) {
    Attach(NE_DECIMAL, 1, 100, 5);
    field->SetText("");
    EXPECT_EQ(field->GetText(), "");
    // An empty text and 500 both lie outside 1 to 100, yet stay. Neither route, through the field
    // or through the dialog, beeps, marks the field as modified or sends an accepted notice.
    owned->SetDlgItemText(kFieldId, "500");
    EXPECT_EQ(field->GetText(), "500");
    EXPECT_EQ(Beeps(), 0);
    EXPECT_TRUE(owned->accepted.empty());
    EXPECT_FALSE(field->GetModify());
}

// Voice control and on-screen keyboards set the text through the accessibility interface;
// it is checked as typed text is, and an accepted text is announced like a keystroke.
TEST_F(NumEditFixture, TextSetThroughTheAccessibilityInterfaceIsCheckedLikeTyping) {
    struct Case {
        const char* set;
        const char* kept;
        int beeps;
        std::size_t boxes;
        bool accepted;
    };
    const Case cases[] = {
        {"abc9999x", "42", 1, 0, false}, // characters that cannot be typed
        {"9999", "42", 1, 1, false},     // out of range: the range message first
        {"1.234", "42", 1, 0, false},    // three decimals
        {"64", "64", 0, 0, true},
    };
    for (const Case& c : cases) {
        Attach(NE_DECIMAL, -999, 999, 42);
        boxes.clear();
        owned->accepted.clear();
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(Edit());
        ASSERT_NE(a11y, nullptr);
        ASSERT_NE(a11y->editableTextInterface(), nullptr);
        // Replaces the old text from end to end in one call, so the new text is judged as a whole:
        // "1.234" leaves 42 standing, where typing it would have left "1.23".
        a11y->editableTextInterface()->replaceText(0, static_cast<int>(Edit()->text().size()),
                                                   QString::fromLatin1(c.set));
        EXPECT_EQ(field->GetText(), c.kept) << c.set;
        EXPECT_EQ(Beeps(), c.beeps) << c.set;
        EXPECT_EQ(boxes.size(), c.boxes) << c.set;
        EXPECT_EQ(owned->accepted.size(), c.accepted ? 1u : 0u) << c.set;
    }
    // The value set as a whole goes the same way.
    Attach(NE_DECIMAL, -999, 999, 42);
    // The x spoils the whole text; the valid beginning "-5" is not kept.
    QAccessible::queryAccessibleInterface(Edit())->setText(QAccessible::Value, "-5x");
    EXPECT_EQ(field->GetText(), "42");
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(NumEditFixture, CreatedFieldShowsTwelve) {
    CNumEdit created;
    ASSERT_TRUE(created.Create(NE_DECIMAL, CRect{5, 5, 45, 25}, owned.get(), 300));
    EXPECT_EQ(created.GetText(), "12");
    EXPECT_EQ(created.RangeMessage(), "Input range: -32767.00 to 32767.00");
    // Whether the 3 replaces "12" or is added to it, the result lies within the default range, so
    // one accepted notice with id 300 is due.
    QTest::keyClicks(qobject_cast<QLineEdit*>(created.GetSafeHwnd()), "3");
    EXPECT_EQ(owned->accepted, std::vector<int>{300});
}

} // namespace
