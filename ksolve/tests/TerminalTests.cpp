// The terminal back end, run on a pseudo-terminal and judged by the screen a user sees.
#include "support/CPtySession.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>

namespace {

using ksolve::test::CPtySession;
using ksolve::test::CScreenModel;

// Has no trailing space because it is compared with whole screen rows, and these come back without
// trailing blanks.
constexpr char QuadPrompt[] = "Enter a(Note:a <> 0):";
constexpr int QuadPromptLength = 22; // with its trailing space

bool CursorAt(const CScreenModel& screen, int row, int column) {
    return screen.CursorRow() == row && screen.CursorColumn() == column;
}

TEST(Terminal, RejectedEntryIsErasedAlsoOnTheBottomRowAfterScrolling) {
    // Seven rows: the banner and the explanation fill six, the prompt lands on the last row.
    CPtySession session(KSOLVE_BINARY, {"QUAD"}, 7, 80);
    ASSERT_TRUE(session.WaitFor([](const CScreenModel& s) { return s.Row(6) == QuadPrompt; }));
    session.Send("abc\r");
    // Enter on the bottom row scrolls the screen by one, so the prompt is now expected on row 5
    // with the message below it. The cursor check belongs to the condition because the cursor
    // returns to the entry only after the message is written.
    ASSERT_TRUE(session.WaitFor([](const CScreenModel& s) {
        return s.Row(6) == "Please enter a real number." && CursorAt(s, 5, QuadPromptLength);
    })) << "screen row 5: '"
        << session.Screen().Row(5) << "', row 6: '" << session.Screen().Row(6) << "'";
    EXPECT_EQ(session.Screen().Row(5), QuadPrompt) << "the rejected text is erased";

    // A second rejection from the same place: still one message, cursor after the prompt.
    session.Send("1.2.3\r");
    // The screen already shows the expected state from the first rejection, so waiting for it
    // would succeed at once; a fixed time lets the second rejection take effect first.
    session.Drain(400);
    EXPECT_EQ(session.Screen().Row(5), QuadPrompt);
    EXPECT_EQ(session.Screen().Row(6), "Please enter a real number.");
    EXPECT_TRUE(CursorAt(session.Screen(), 5, QuadPromptLength));

    session.Send("1\r");
    ASSERT_TRUE(session.WaitFor([](const CScreenModel& s) { return s.Row(6) == "Enter b:"; }))
        << "the next prompt replaces the old message";
    EXPECT_EQ(session.Screen().Row(5), std::string(QuadPrompt) + " 1");
    // With a = 1, b = -3 and c = 2 the turning point lies at x = 3/2, where 2.25 - 4.5 + 2 gives
    // -0.25.
    session.Send("-3\r2\r");
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.Screen().Shows("is ( 1.50, -0.25)"));
}

TEST(Terminal, EntriesThatWrapOnANarrowTerminalAreErasedWhole) {
    // The angle prompt is exactly 30 characters: on 30 columns the entry starts a new row.
    CPtySession session(KSOLVE_BINARY, {"SIN"}, 8, 30);
    ASSERT_TRUE(session.WaitForText("Enter the angle(in degrees) :"));
    session.Send("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ\r"); // 46 characters, two rows
    ASSERT_TRUE(session.WaitForText("Please enter a real number.")) << session.Screen().Dump();
    session.Drain(400);
    const CScreenModel& screen = session.Screen();
    // Taken from the cursor and not fixed, because the number of rows scrolled depends on how the
    // text before the prompt wraps on 30 columns.
    const int messageRow = screen.CursorRow() + 1;
    ASSERT_LT(messageRow, screen.Rows());
    EXPECT_EQ(screen.Row(messageRow), "Please enter a real number.") << screen.Dump();
    EXPECT_EQ(screen.CursorColumn(), 0);
    EXPECT_EQ(screen.Row(screen.CursorRow()), "");
    EXPECT_EQ(screen.Row(screen.CursorRow() - 1), "Enter the angle(in degrees) :");
    // The two searches cover one row each: the first 30 characters of the entry begin with abc,
    // while ABC starts at the 37th and so stood on the second row.
    EXPECT_FALSE(screen.Shows("abc"));
    EXPECT_FALSE(screen.Shows("ABC"));

    session.Send("30\r");
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.Screen().Shows("The sine is :      0.49991"));
    // The search leaves out the first letter, so a message that was overwritten at its start but
    // not cleared is found as well.
    EXPECT_FALSE(session.Screen().Shows("lease enter")) << "the old message row is cleared";
}

TEST(Terminal, ErrorBeepRingsTwiceWithAPause) {
    CPtySession session(KSOLVE_BINARY, {"SIN"}, 24, 80);
    ASSERT_TRUE(session.WaitForText("Enter the angle(in degrees) :"));
    session.Send("x\r");
    ASSERT_TRUE(session.WaitForText("Please enter a real number."));
    session.Drain(400);
    ASSERT_EQ(session.BellTimes().size(), 2u);
    // Only a lower bound is checked, as a busy machine can lengthen the pause but not shorten it.
    EXPECT_GE(session.BellTimes()[1] - session.BellTimes()[0], std::chrono::milliseconds(80));
    session.Send("30\r");
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.Screen().Shows("The sine is :      0.49991"));
}

TEST(Terminal, BackspaceEditsTheEntry) {
    CPtySession session(KSOLVE_BINARY, {"CTOK"}, 24, 80);
    ASSERT_TRUE(session.WaitForText("Please enter the degrees in Celsius :"));
    // Two deletes leave 1 of the 125, and the 3 then makes it 13. The 3 is sent separately because
    // in one literal it would be read as part of the hexadecimal escape \x7f. The result expected
    // below is 13 + 273.1 = 286.1.
    session.Send("125\x7f\x7f");
    session.Send("3\r");
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.Screen().Shows("Please enter the degrees in Celsius : 13"));
    EXPECT_FALSE(session.Screen().Shows("125"));
    EXPECT_TRUE(session.Screen().Shows("The C\u00B0 -> K\u00B0 is 286.100\u00B0"));
}

TEST(Terminal, PauseWaitsForOneKeyAndDisappears) {
    CPtySession session(KSOLVE_BINARY, {"HELP"}, 40, 80);
    // Banner, blank line and listing lines 1 to 13 take rows 0 to 15.
    ASSERT_TRUE(session.WaitFor([](const CScreenModel& s) {
        return s.Row(16) == "Press any key to continue...";
    })) << session.Screen().Dump();
    EXPECT_GE(session.Screen().Clears(), 1);
    EXPECT_EQ(session.Screen().Row(0).substr(0, 11), "KALDERA IVc");
    // Time has to pass before the check, or a program that does not wait for the key could look
    // correct just because its next lines had not arrived yet.
    session.Drain(300);
    EXPECT_FALSE(session.Screen().Shows("CRAMER2")) << "the listing waits for the key";
    const termios waiting = session.TerminalSettings();
    EXPECT_EQ(waiting.c_lflag & (ICANON | ECHO), 0u) << "single key without echo";

    session.Send("q");
    EXPECT_EQ(session.WaitForExit(), 1);
    // The rest of the listing starts on the very row that held the pause text, which shows that
    // the text was erased and the cursor put back.
    EXPECT_EQ(session.Screen().Row(16),
              "Enter KSOLVE CRAMER2, to solve for 2nd order Cramer's rule.");
    EXPECT_FALSE(session.Screen().Shows("Press any key"));
    EXPECT_EQ(session.Screen().Row(17),
              "Enter KSOLVE CRAMER3, to solve for 3rd order Cramer's rule.")
        << "the key is not echoed";
    EXPECT_NE(session.TerminalSettings().c_lflag & ICANON, 0u);
}

TEST(Terminal, SettingsAreRestoredAfterCtrlCAndAfterARuntimeError) {
    {
        CPtySession session(KSOLVE_BINARY, {"LOG"}, 24, 80);
        ASSERT_TRUE(session.WaitForText("Please enter the value to solve for :"));
        // The prompt can appear before the terminal settings are switched for reading, so the
        // check gets a short delay.
        session.Drain(100);
        EXPECT_EQ(session.TerminalSettings().c_lflag & ECHO, 0u) << "our own echo while reading";
        session.Send("\x03");
        // 130 is the status that shells report for a program ended by Ctrl+C.
        EXPECT_EQ(session.WaitForExit(), 128 + SIGINT);
        // Both flags must be set again, so the masked value is compared with the full pair; a test
        // for non-zero would pass with only one of them restored.
        EXPECT_EQ(session.TerminalSettings().c_lflag & (ICANON | ECHO), tcflag_t{ICANON | ECHO});
    }
    {
        CPtySession session(KSOLVE_BINARY, {"LOG"}, 24, 80);
        ASSERT_TRUE(session.WaitForText("Please enter the value to solve for :"));
        session.Send("-1\r");
        EXPECT_EQ(session.WaitForExit(), 207);
        bool onItsOwnRow = false;
        // Looks at the start of each row, because a search of the whole screen would also find the
        // message directly behind the unfinished result text.
        for (int row = 0; row < session.Screen().Rows(); ++row) {
            onItsOwnRow =
                onItsOwnRow || session.Screen().Row(row).starts_with("Runtime error 207 at ");
        }
        EXPECT_TRUE(onItsOwnRow) << session.Screen().Dump();
        EXPECT_TRUE(session.Screen().Shows("The natural log of this is"));
        EXPECT_EQ(session.TerminalSettings().c_lflag & (ICANON | ECHO), tcflag_t{ICANON | ECHO});
    }
}

TEST(Terminal, EndOfInputEndsWithStatusOne) {
    CPtySession session(KSOLVE_BINARY, {"QUAD"}, 24, 80);
    ASSERT_TRUE(session.WaitForText(QuadPrompt));
    // Ctrl+D comes when the entry for b is still empty, where it means the end of input. A
    // completed run ends with status 1 too, so the prompt for b is checked as well, to show that
    // the first entry was accepted.
    session.Send("1\r\x04");
    EXPECT_EQ(session.WaitForExit(), 1);
    EXPECT_TRUE(session.Screen().Shows("Enter b:"));
}

} // namespace
