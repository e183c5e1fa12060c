#include "CNumEdit.h"

#include "Feedback.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A dialog stand-in with one attached field; it records the change notices (with the text
// the field showed at that moment), the accepted notices, the beeps and the message boxes.
class NumEditFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetFeedbackCapture({[this] { ++beeps; },
                            [this](const std::string& text) { boxes.push_back(text); }});
        dialog.resize(200, 60);
        edit = new QLineEdit(&dialog);
        QObject::connect(edit, &QLineEdit::textChanged, [this](const QString& text) {
            changes.push_back(text.toStdString());
            modifiedAtChange.push_back(edit->isModified());
        });
        dialog.show();
    }
    void TearDown() override { SetFeedbackCapture({}); }

    void Attach(unsigned flags, double minimum, double maximum) {
        field.AttachField(edit, 107, &dialog, flags, minimum, maximum, 0, false);
        field.SetAcceptedHandler([this](int id) { accepted.push_back(id); });
        field.SelectAllAndFocus();
        changes.clear();
        modifiedAtChange.clear();
    }
    void Type(const char* keys) { QTest::keyClicks(edit, keys); }

    QWidget dialog;
    QLineEdit* edit = nullptr;
    CNumEdit field;
    int beeps = 0;
    std::vector<std::string> boxes;
    std::vector<std::string> changes;
    std::vector<bool> modifiedAtChange;
    std::vector<int> accepted;
};

TEST_F(NumEditFixture, AttachShowsInitialValueAndRange) {
    field.AttachField(edit, 107, &dialog, NE_DECIMAL, -99, 99, 3, false);
    EXPECT_EQ(field.GetText(), "3");
    EXPECT_EQ(field.RangeMessage(), "Input range: -99.00 to 99.00");
    field.SetValue(2.5, true);
    EXPECT_EQ(field.GetText(), "2.50");
    EXPECT_DOUBLE_EQ(field.GetValue(), 2.5);
}

TEST_F(NumEditFixture, TypingBeyondTheRangeRestoresWithMessageAndBeep) {
    Attach(NE_DECIMAL, -99, 99);
    Type("999");
    EXPECT_EQ(field.GetText(), "99");
    EXPECT_EQ(boxes, std::vector<std::string>{"Input range: -99.00 to 99.00"});
    EXPECT_EQ(beeps, 1);
    // Change notices: 9, 99, the refused 999 (before the check), then the restored 99.
    EXPECT_EQ(changes, (std::vector<std::string>{"9", "99", "999", "99"}));
    EXPECT_EQ(accepted, (std::vector<int>{107, 107}));
    EXPECT_TRUE(edit->isModified());
}

TEST_F(NumEditFixture, BoundsAreInclusive) {
    Attach(NE_DECIMAL, -99, 99);
    Type("-99");
    EXPECT_EQ(field.GetText(), "-99");
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumEditFixture, ShapeRulesRefuseQuietly) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {{"1.234", "1.23"}, {"5-", "5"}, {"1.2.", "1.2"}, {"4a", "4"}};
    for (const Case& c : cases) {
        Attach(NE_DECIMAL, -99, 99);
        beeps = 0;
        Type(c.keys);
        EXPECT_EQ(field.GetText(), c.shown) << c.keys;
        EXPECT_EQ(beeps, 1) << c.keys;
        EXPECT_TRUE(boxes.empty()) << c.keys;
    }
}

TEST_F(NumEditFixture, RefusedKeystrokeLeavesTheTextAndSelectsIt) {
    Attach(NE_DECIMAL | NE_INTEGER, 0, 1000);
    Type("12.");
    EXPECT_EQ(field.GetText(), "12");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(edit->selectedText(), "12");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"})); // the '.' never reached it
}

TEST_F(NumEditFixture, BackspaceToAnOutOfRangeTextKeepsTheCharacter) {
    Attach(NE_DECIMAL, 1, 100);
    field.SetText("5");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(field.GetText(), "5");
    EXPECT_EQ(boxes, std::vector<std::string>{"Input range: 1.00 to 100.00"});
    EXPECT_EQ(beeps, 1);
}

TEST_F(NumEditFixture, DeleteKeyRunsTheSameCheck) {
    Attach(NE_DECIMAL, 1, 100);
    field.SetText("5");
    edit->home(false);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(field.GetText(), "5");
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(NumEditFixture, PasteOfRefusedTextPutsThePreviousTextBack) {
    struct Case {
        const char* pasted;
        size_t boxes;
    };
    const Case cases[] = {{"1e9", 0}, {"abc", 0}, {"1000000000", 1}, {"-5", 1}, {"1.999", 0}};
    for (const Case& c : cases) {
        Attach(NE_DECIMAL | NE_INTEGER, 1, 100);
        field.SetText("42");
        boxes.clear();
        beeps = 0;
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field.GetText(), "42") << c.pasted;
        EXPECT_EQ(beeps, 1) << c.pasted;
        EXPECT_EQ(boxes.size(), c.boxes) << c.pasted;
    }
}

TEST_F(NumEditFixture, AcceptedPasteNotifiesLikeTyping) {
    Attach(NE_DECIMAL, 1, 100);
    QApplication::clipboard()->setText("64");
    edit->selectAll();
    edit->paste();
    EXPECT_EQ(field.GetText(), "64");
    EXPECT_EQ(accepted, std::vector<int>{107});
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumEditFixture, RestoredTextArrivesAsTheUsersChange) {
    Attach(NE_HEX, 0, 0);
    Type("8000000");
    Type("0");
    EXPECT_EQ(field.GetText(), "8000000");
    ASSERT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes.back(), "8000000");
    EXPECT_TRUE(modifiedAtChange.back());
}

TEST_F(NumEditFixture, BaseFieldsFilterTheirDigits) {
    Attach(NE_HEX, 0, 0);
    Type("7fFfFFFF");
    EXPECT_EQ(field.GetText(), "7fFfFFFF");
    Type("0");
    EXPECT_EQ(field.GetText(), "7fFfFFFF");
    Type("g");
    EXPECT_EQ(beeps, 2);

    Attach(NE_BINARY, 0, 32);
    field.SetText("");
    Type(std::string(33, '1').c_str());
    EXPECT_EQ(field.GetText(), std::string(32, '1'));

    Attach(NE_OCTAL, 0, 0);
    field.SetText("");
    Type("178");
    EXPECT_EQ(field.GetText(), "17");
}

TEST_F(NumEditFixture, ProgramTextIsNotChecked) {
    Attach(NE_DECIMAL, 1, 100);
    field.SetText("");
    EXPECT_EQ(field.GetText(), "");
    edit->setText("500");
    EXPECT_EQ(field.GetText(), "500");
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(accepted.empty());
}

TEST(NumEditCreate, CreatedFieldShowsTwelve) {
    QWidget parent;
    CNumEdit field;
    QLineEdit* edit = field.Create(NE_DECIMAL, 5, 5, 40, 20, &parent, 300);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_EQ(field.RangeMessage(), "Input range: -32767.00 to 32767.00");
    EXPECT_EQ(edit->parentWidget(), &parent);
}

} // namespace
