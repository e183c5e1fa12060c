#include "TutorialLoader.h"
#include "TempFile.h"

#include <gtest/gtest.h>

using ktutor::LoadTutorial;
using textwin::TTerminal;

namespace {

std::string NumberedLine(int n, std::size_t length) {
    std::string line = "line " + std::to_string(n) + " ";
    line.resize(length, '-');
    return line;
}

// What a terminal of `bufferSize` bytes holds once `content` is loaded: an empty line, then
// each line cut to 255 bytes, the carriage return before its end (if kept) and any other
// dropped, and each ended by a line feed; up to the first line that, as read, does not fit
// beside the byte the buffer keeps free.
std::string Loaded(const std::string& content, std::size_t bufferSize) {
    std::string loaded = "\n";
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t feed = content.find('\n', start);
        const std::size_t end = feed == std::string::npos ? content.size() : feed;
        std::string line = content.substr(start, end - start);
        if (line.size() > 255)
            line.resize(255);
        else if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (loaded.size() + line.size() + 1 >= bufferSize)
            break;
        std::erase(line, '\r');
        loaded += line + "\n";
        start = end + 1;
    }
    return loaded;
}

} // namespace

TEST(TutorialLoader, StartsWithAnEmptyLineAndCutsLongLinesAt255) {
    TTerminal terminal(nullptr, nullptr, 2000);
    auto file = FileWith(std::string(300, 'A') + "\nnext line\n");
    const ktutor::TLoadResult result = LoadTutorial(file.get(), terminal);
    EXPECT_EQ(result.linesRead, 2u);
    const textwin::TTerminalBuffer& buffer = terminal.Buffer();
    ASSERT_EQ(buffer.LineCount(), 4u);
    EXPECT_EQ(buffer.Line(0), "");
    EXPECT_EQ(buffer.Line(1), std::string(255, 'A'));
    EXPECT_EQ(buffer.Line(2), "next line");
    EXPECT_EQ(buffer.Line(3), "");
}

TEST(TutorialLoader, ShowsAFileThatFitsToItsEndAndCutsALargerOneBeforeTheLineThatDoesNot) {
    // 200 lines of 100 bytes: a 20000-byte file in the terminal made for 20000 bytes.
    std::string content;
    for (int i = 1; i <= 200; ++i)
        content += NumberedLine(i, 99) + "\n";
    ASSERT_EQ(content.size(), 20000u);
    {
        TTerminal terminal(nullptr, nullptr, ktutor::TerminalBufferFor(20000));
        auto file = FileWith(content);
        LoadTutorial(file.get(), terminal);
        const textwin::TTerminalBuffer& buffer = terminal.Buffer();
        EXPECT_EQ(buffer.UsedBytes(), 1u + 200u * 100u);
        EXPECT_EQ(buffer.Line(0), "");
        EXPECT_EQ(buffer.Line(1), NumberedLine(1, 99));
        EXPECT_EQ(buffer.Line(200), NumberedLine(200, 99));
    }
    {
        // The same file in a terminal made for 19950 bytes: after the empty line and 199
        // lines 52 bytes are free, too few for the last line.
        TTerminal terminal(nullptr, nullptr, ktutor::TerminalBufferFor(19950));
        auto file = FileWith(content);
        LoadTutorial(file.get(), terminal);
        const textwin::TTerminalBuffer& buffer = terminal.Buffer();
        EXPECT_EQ(buffer.UsedBytes(), 1u + 199u * 100u);
        EXPECT_EQ(buffer.Line(0), "") << "nothing was dropped from the start";
        EXPECT_EQ(buffer.Line(199), NumberedLine(199, 99));
        EXPECT_EQ(buffer.LineCount(), 201u);
    }
}

TEST(TutorialLoader, LineThatDoesNotFitIsLeftOutRatherThanDroppingTheStart) {
    // A 23-byte file in a 23-byte buffer: after the empty line, "hello" and "world" only 9
    // bytes are free, too few for "third line". Writing it anyway would drop the oldest lines.
    TTerminal terminal(nullptr, nullptr, 23);
    auto file = FileWith("hello\nworld\nthird line\n");
    const ktutor::TLoadResult result = LoadTutorial(file.get(), terminal);
    EXPECT_EQ(result.linesRead, 3u);
    EXPECT_EQ(terminal.Buffer().Contents(), "\nhello\nworld\n");
}

TEST(TutorialLoader, DosLineEndsAndAnUnendedLastLine) {
    TTerminal terminal(nullptr, nullptr, 100);
    auto file = FileWith("first\r\nsecond\r\nlast");
    LoadTutorial(file.get(), terminal);
    EXPECT_EQ(terminal.Buffer().Contents(), "\nfirst\nsecond\nlast\n");
}

TEST(TutorialLoader, CarriageReturnInsideALineIsDroppedAndTakesNoRoom) {
    // 9 bytes hold the empty line, "ab" and "ccc" with the byte kept free, but not the
    // carriage return besides.
    TTerminal terminal(nullptr, nullptr, 9);
    auto file = FileWith("a\rb\nccc\n");
    LoadTutorial(file.get(), terminal);
    EXPECT_EQ(terminal.Buffer().Contents(), "\nab\nccc\n");
}

TEST(TutorialLoader, EmptyFileGivesJustTheEmptyLine) {
    TTerminal terminal(nullptr, nullptr, 0);
    auto file = FileWith("");
    const ktutor::TLoadResult result = LoadTutorial(file.get(), terminal);
    EXPECT_EQ(result.linesRead, 0u);
    EXPECT_EQ(result.readError, 0);
    EXPECT_EQ(terminal.Buffer().LineCount(), 1u);
    EXPECT_EQ(terminal.Buffer().Line(0), "");
}

TEST(TutorialLoader, EncodingIsUtf8OnlyWhenAllOfTheTextIsValid) {
    struct Case {
        std::string content;
        textwin::TTextEncoding expected;
    };
    const Case cases[] = {
        {"plain ascii\n", textwin::TTextEncoding::Utf8},
        {"caf\xc3\xa9 \xe2\x88\x9a"
         "2\n",
         textwin::TTextEncoding::Utf8},
        {"box \xc9\xcd\xbb\n", textwin::TTextEncoding::Cp437},
        // Bad bytes in the skipped tail of a long line count too.
        {std::string(260, 'x') + "\xff\n", textwin::TTextEncoding::Cp437},
    };
    for (const Case& c : cases) {
        TTerminal terminal(nullptr, nullptr, 1000);
        auto file = FileWith(c.content);
        LoadTutorial(file.get(), terminal);
        EXPECT_EQ(terminal.Encoding(), c.expected) << c.content;
    }
}

// The file is read in blocks. With lines of one length throughout, for many lengths, the end of
// a block falls at every place in a line: within a DOS line end, inside a line that is cut,
// just after a line feed. The file is loaded whole, and into half the room.
TEST(TutorialLoader, LinesReadTheSameWhereverABlockOfTheFileEnds) {
    for (std::size_t length = 20; length <= 300; ++length) {
        std::string content;
        for (int i = 0; content.size() < 40000; ++i) {
            std::string line = NumberedLine(i, length);
            if (i % 2 == 1)
                line.back() = '\r';
            if (i % 5 == 3)
                line[length / 2] = '\r';
            content += line + "\n";
        }
        for (const std::size_t bufferSize : {content.size() + 3, content.size() / 2}) {
            TTerminal terminal(nullptr, nullptr, bufferSize);
            auto file = FileWith(content);
            LoadTutorial(file.get(), terminal);
            ASSERT_EQ(terminal.Buffer().Contents(), Loaded(content, bufferSize))
                << "lines of " << length << ", buffer of " << bufferSize;
        }
    }
}
