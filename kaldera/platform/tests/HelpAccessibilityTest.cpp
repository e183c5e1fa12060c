#include "Accessibility.h"
#include "AnnouncementLog.h"
#include "AssistiveTechnology.h"
#include "Help.h"
#include "SpokenChanges.h"

#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QWidget* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().startsWith(QStringLiteral("KALDERA Help"))) {
            return w;
        }
    }
    return nullptr;
}

class HelpText : public ::testing::Test {
protected:
    void SetUp() override {
        SetHelpFilePath(KALDERA_TEST_HELP);
        ASSERT_TRUE(WinHelp(HELP_CONTEXT, 2011));
        window = HelpWindow();
        ASSERT_NE(window, nullptr);
        browser = window->findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        browser->setFocus();
        a11y = QAccessible::queryAccessibleInterface(browser);
        ASSERT_NE(a11y, nullptr);
        text = a11y->textInterface();
        ASSERT_NE(text, nullptr);
    }
    void TearDown() override { WinHelp(HELP_QUIT); }

    std::string Line(int offset) const {
        int start = 0;
        int end = 0;
        return text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).toStdString();
    }

    QWidget* window = nullptr;
    QTextBrowser* browser = nullptr;
    QAccessibleInterface* a11y = nullptr;
    QAccessibleTextInterface* text = nullptr;
};

} // namespace

// The window names the topic, and the topic is a read-only text with a caret, whose lines
// say each exponent in words.
TEST_F(HelpText, TopicIsAReadOnlyTextWithTheTopicInTheTitleAndExponentsInWords) {
    const CAssistiveTechnologyOn screenReader;
    EXPECT_EQ(window->windowTitle().toStdString(), "KALDERA Help: Quadratic Equation");
    EXPECT_EQ(a11y->role(), QAccessible::EditableText);
    EXPECT_TRUE(a11y->state().readOnly);
    EXPECT_TRUE(a11y->state().multiLine);
    EXPECT_TRUE(a11y->state().focusable);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(),
              "Quadratic Equation\n"
              "It solves AX squared+BX+C = 0 with D = B squared - 4AC.\n"
              "Powers: X cubed and X to the power of c minus 1.\n"
              "See the Contents.\n");
    EXPECT_EQ(text->cursorPosition(), 0);
    EXPECT_EQ(Line(0), "Quadratic Equation\n");

    // The arrow keys move the caret line by line, and the caret is where the line is read.
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_EQ(Line(text->cursorPosition()),
              "It solves AX squared+BX+C = 0 with D = B squared - 4AC.\n");
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_EQ(Line(text->cursorPosition()), "Powers: X cubed and X to the power of c minus 1.\n");
    int start = 0;
    int end = 0;
    EXPECT_EQ(
        text->textBeforeOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .toStdString(),
        "It solves AX squared+BX+C = 0 with D = B squared - 4AC.\n");
    EXPECT_EQ(
        text->textAtOffset(text->cursorPosition() + 1, QAccessible::WordBoundary, &start, &end)
            .toStdString(),
        "Powers");

    // Offsets map to the page and back: the caret put before "BX" stands before its B.
    const int bx = static_cast<int>(text->text(0, -1).indexOf(QStringLiteral("BX")));
    text->setCursorPosition(bx);
    EXPECT_EQ(browser->document()->characterAt(browser->textCursor().position()), u'B');
    EXPECT_EQ(text->cursorPosition(), bx);
}

// Tab goes to the next link, and a screen reader hears its text.
TEST_F(HelpText, ALinkReachedWithTabIsHeardWithItsText) {
    CAnnouncementLog heard;
    QTest::keyClick(browser, Qt::Key_Tab);
    EXPECT_EQ(browser->textCursor().selectedText().toStdString(), "Contents");
    EXPECT_EQ(heard.Messages(), std::vector<std::string>{"Contents, link"});
}

// The caret is there for a screen reader: without one the topic has none, and the arrow keys
// scroll the page as they always did; one starting later brings it, and it goes with it.
TEST_F(HelpText, TheCaretIsThereOnlyWhileAssistiveTechnologyIsActive) {
    const auto hasCaret = [this] {
        return (browser->textInteractionFlags() & Qt::TextSelectableByKeyboard) != 0;
    };
    EXPECT_FALSE(hasCaret());
    EXPECT_TRUE(browser->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    browser->resize(200, 80); // less than the topic, so that it scrolls
    QTest::keyClick(browser, Qt::Key_Down);
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_EQ(text->cursorPosition(), 0);
    {
        const CAssistiveTechnologyOn screenReader;
        EXPECT_TRUE(hasCaret());
    }
    EXPECT_FALSE(hasCaret());
}
