#include "textwin/TTerminalBuffer.h"
#include "textwin/TTerminalTextFile.h"

#include <gtest/gtest.h>

using textwin::TTerminalBuffer;

TEST(TTerminalBuffer, RoomTestBeforeWrapMeansWritePositionPlusAmountBelowSize) {
    TTerminalBuffer buffer(10);
    EXPECT_TRUE(buffer.CanInsert(9));
    EXPECT_FALSE(buffer.CanInsert(10)); // one byte always stays free
    buffer.Write("abcd");
    EXPECT_EQ(buffer.WritePosition(), 4u);
    // 4 + 5 = 9 is below 10, but 4 + 6 = 10 is not.
    EXPECT_TRUE(buffer.CanInsert(5));
    EXPECT_FALSE(buffer.CanInsert(6));
}

TEST(TTerminalBuffer, RoomTestAfterWrapCountsFromWriteToOldestPosition) {
    TTerminalBuffer buffer(10);
    buffer.Write("abcdefg\n");
    // The first line fills bytes 0 to 7, and 8 + 3 = 11 is too much for 10. Dropping it moves the
    // oldest position to 8; x and y go to bytes 8 and 9 and the line feed to byte 0, which leaves
    // the write position at 1.
    buffer.Write("xy\n"); // does not fit: the first line goes, the text wraps round
    EXPECT_EQ(buffer.OldestPosition(), 8u);
    EXPECT_EQ(buffer.WritePosition(), 1u);
    EXPECT_EQ(buffer.Contents(), "xy\n");
    // W < B: A further bytes fit while B > W + A.
    EXPECT_TRUE(buffer.CanInsert(6));
    EXPECT_FALSE(buffer.CanInsert(7));
    EXPECT_FALSE(buffer.CanInsert(static_cast<std::size_t>(-1))); // no overflow in the test
}

TEST(TTerminalBuffer, WriteThatDoesNotFitDropsOldestWholeLines) {
    TTerminalBuffer buffer(20);
    buffer.Write("one\n");
    buffer.Write("two\n");
    buffer.Write("three\n");
    buffer.Write("four!\n"); // 14 + 6 bytes leave no free byte: "one" must go
    EXPECT_EQ(buffer.Contents(), "two\nthree\nfour!\n");
    // The text after the last line feed counts as a line even when empty, so three written lines
    // give four.
    ASSERT_EQ(buffer.LineCount(), 4u);
    EXPECT_EQ(buffer.Line(0), "two");
    EXPECT_EQ(buffer.Line(2), "four!");
    EXPECT_EQ(buffer.Line(3), "");

    // These 19 bytes are just what a buffer of 20 can hold.
    buffer.Write("a much longer line\n"); // 19 bytes: everything older goes
    EXPECT_EQ(buffer.Contents(), "a much longer line\n");
    EXPECT_EQ(buffer.LineCount(), 2u);
}

// Lines are read in place while the text lies in one piece, from a copy once it wraps round.
TEST(TTerminalBuffer, LinesReadTheSameWhetherTheTextWrapsOrNot) {
    TTerminalBuffer buffer(10);
    buffer.Write("ab\ncd\n");
    EXPECT_EQ(buffer.Line(0), "ab");
    EXPECT_EQ(buffer.Line(1), "cd");
    buffer.Write("e\n");
    EXPECT_EQ(buffer.Line(2), "e");
    buffer.Write("fg\n"); // "ab" goes, and the text wraps round the end of the buffer
    ASSERT_LT(buffer.WritePosition(), buffer.OldestPosition());
    ASSERT_EQ(buffer.LineCount(), 4u);
    EXPECT_EQ(buffer.Line(0), "cd");
    EXPECT_EQ(buffer.Line(1), "e");
    EXPECT_EQ(buffer.Line(2), "fg");
    EXPECT_EQ(buffer.Line(3), "");
}

TEST(TTerminalBuffer, WriteLongerThanTheBufferIsCutToSizeMinusOne) {
    TTerminalBuffer buffer(8);
    buffer.Write("xx\n");
    EXPECT_EQ(buffer.Write("0123456789\n"), 7u);
    EXPECT_EQ(buffer.Contents(), "0123456");
    // A write of exactly the buffer size can never fit either; it must not loop for ever.
    EXPECT_EQ(buffer.Write("abcdefgh"), 7u);
    EXPECT_EQ(buffer.Contents(), "abcdefg");
}

TEST(TTerminalBuffer, CarriageReturnsAreDroppedAndLineFeedsEndLines) {
    TTerminalBuffer buffer(64);
    // The result counts the bytes stored: 15 given, less two carriage returns.
    EXPECT_EQ(buffer.Write("first\r\nsecond\r\n"), 13u);
    EXPECT_EQ(buffer.Contents(), "first\nsecond\n");
    EXPECT_EQ(buffer.LineCount(), 3u);
    EXPECT_EQ(buffer.Line(1), "second");
}

TEST(TTerminalBuffer, ManyWritesKeepOnlyTheNewestLinesAcrossWraps) {
    TTerminalBuffer buffer(50);
    for (int i = 0; i < 100; ++i)
        buffer.Write("line " + std::to_string(i) + "\n");
    const std::string text = buffer.Contents();
    // The later lines take 8 bytes each, so at most six of them, 48 bytes, fit in the 49 that can
    // be used.
    EXPECT_LT(text.size(), 50u);
    EXPECT_EQ(text.substr(text.size() - 8), "line 99\n");
    EXPECT_EQ(text.rfind("line ", 0), 0u) << "the oldest text starts at a line";
    EXPECT_EQ(buffer.UsedBytes(), text.size());
}

TEST(TTerminalBuffer, EmptyOrTinyBufferHoldsNothingButDoesNotStall) {
    TTerminalBuffer buffer(0);
    // Size 0 is raised to 1, and that single byte is the one kept free, so even a lone line feed
    // is not stored.
    EXPECT_EQ(buffer.Size(), 1u);
    EXPECT_EQ(buffer.Write("\n"), 0u);
    EXPECT_EQ(buffer.LineCount(), 1u);
    EXPECT_EQ(buffer.Line(0), "");
    EXPECT_TRUE(buffer.CanInsert(0));
    EXPECT_FALSE(buffer.CanInsert(1));
}

TEST(TTerminalTextFile, WritesReachTheTerminalAtLineEndsAndOnClose) {
    textwin::TTerminal terminal(nullptr, nullptr, 100);
    {
        textwin::TTerminalTextFile file(terminal);
        file.Write("par");
        EXPECT_EQ(terminal.Buffer().Contents(), "") << "held until the line ends";
        file.Write("tial\nnext");
        EXPECT_EQ(terminal.Buffer().Contents(), "partial\n");
        file.WriteLine(" line");
        EXPECT_EQ(terminal.Buffer().Contents(), "partial\nnext line\n");
        file.Write("unended");
    }
    // The file object is destroyed at the end of the scope, which passes on the held text without
    // adding a line feed.
    EXPECT_EQ(terminal.Buffer().Contents(), "partial\nnext line\nunended");
}
