/*
 * Runs the whole tutorial application on a scripted 80 by 25 screen, with KTUTOR.DAT in a
 * temporary current directory. The file must be written before the app is constructed, because the
 * constructor already loads the text, sets the global BufSize and may show a warning box. The
 * tests then look at the terminal's buffer, at a screen drawn as text, or at the screens the
 * backend has kept. BufSize and the free-memory function are global, so the fixture sets them
 * again around each test.
 */
#include "TTutorApp.h"
#include "BufSize.h"
#include "FreeMemory.h"
#include "ScreenText.h"
#include "TScriptedBackend.h"
#include "TTempDir.h"
#include "TutorialLoader.h"

#include <gtest/gtest.h>

using namespace textwin;

namespace {

// Kept outside the fixture because a plain function is handed to SetFreeMemoryFunction, and it has
// no object to take the number from.
std::uint64_t g_reportedFreeMemory = 0;
std::uint64_t ReportedFreeMemory() {
    return g_reportedFreeMemory;
}

class TutorAppTest : public ::testing::Test {
protected:
    // Building an app changes BufSize, so without this a test would start from the value the
    // previous one left.
    TutorAppTest() { ktutor::BufSize = ktutor::kInitialBufSize; }
    ~TutorAppTest() override { ktutor::SetFreeMemoryFunction(nullptr); }

    void ReportFreeMemory(std::uint64_t bytes) {
        g_reportedFreeMemory = bytes;
        ktutor::SetFreeMemoryFunction(ReportedFreeMemory);
    }

    // Draws into a grid of its own rather than reading the backend's record, so it also works
    // before Run has been called.
    static std::string Screen(const TApplication& app) {
        TCellGrid grid;
        app.Draw(grid);
        return grid.ToString();
    }

    // Passing true makes this the current directory, which is how the app comes upon KTUTOR.DAT
    // without being given a path.
    TTempDir dir{true};
    TScriptedBackend backend{{80, 25}};
};

std::string NumberedLine(int n, std::size_t length) {
    std::string line = "Line " + std::to_string(n) + " ";
    line.resize(length, '=');
    return line;
}

// The line feed comes on top of the length, so the text has count * (length + 1) bytes: Lines(200,
// 99) is 20000.
std::string Lines(int count, std::size_t length) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += NumberedLine(i, length) + "\n";
    return text;
}

} // namespace

TEST_F(TutorAppTest, FirstScreenShowsTheEmptyLineThenTheFileFromItsStart) {
    dir.Write("KTUTOR.DAT", "Welcome to the tutorial.\nSecond line.\n" + Lines(40, 30));
    ktutor::TTutorApp app(backend);
    ASSERT_EQ(app.RunTimeError(), 0);
    const std::string screen = Screen(app);
    const TFrameOnScreen frame = FindFrame(screen);
    EXPECT_EQ(frame.x, 10);
    EXPECT_EQ(frame.y, 2);
    EXPECT_EQ(frame.width, 60);
    EXPECT_EQ(frame.height, 17);
    EXPECT_NE(Row(screen, 2).find(" KTUTOR.DAT "), std::string::npos);
    // The first text row is the empty line: 58 blanks, which is the width of 60 less the two
    // edges, and then the scroll bar's up arrow in place of the right edge.
    EXPECT_NE(Row(screen, 3).find("\u2551" + std::string(58, ' ') + "\u25B2"), std::string::npos)
        << Row(screen, 3);
    EXPECT_NE(Row(screen, 4).find("\u2551Welcome to the tutorial."), std::string::npos);
    EXPECT_NE(Row(screen, 5).find("\u2551Second line."), std::string::npos);
    EXPECT_EQ(Row(screen, 24), " F5 - Window Size  Alt-X - EXIT KTUTOR" + std::string(42, ' '));
    EXPECT_TRUE(backend.Shown().empty()) << "no message box before the window";
}

TEST_F(TutorAppTest, BufSizeIsTheFileSizeUpTo65520) {
    struct Case {
        int lines;
        std::uint16_t expected;
        int lastLineShown;
    };
    // 200 lines of 100 bytes fit; of 1000 lines (100000 bytes), 655 fill 65501 bytes of the
    // 65522 the terminal holds, and the next line would not fit.
    for (const Case& c : {Case{200, 20000, 200}, Case{1000, 65520, 655}}) {
        // The app of the previous round has changed BufSize, so each round has to put the starting
        // value back.
        ktutor::BufSize = ktutor::kInitialBufSize;
        dir.Write("KTUTOR.DAT", Lines(c.lines, 99));
        ktutor::TTutorApp app(backend);
        EXPECT_EQ(ktutor::BufSize, c.expected);
        const TTerminalBuffer& buffer = app.Terminal()->Buffer();
        EXPECT_EQ(buffer.Size(), ktutor::TerminalBufferFor(c.expected));
        // The two extra lines are the empty one at the start and the empty one after the last line
        // feed, so 200 file lines give 202.
        ASSERT_EQ(buffer.LineCount(), static_cast<std::size_t>(c.lastLineShown) + 2);
        EXPECT_EQ(buffer.Line(static_cast<std::size_t>(c.lastLineShown)),
                  NumberedLine(c.lastLineShown, 99));
        // A further line needs 99 bytes and its line feed. In the larger case 65522 - 65501 leaves
        // only 21.
        EXPECT_FALSE(buffer.CanInsert(100)) << "the next line would not have fitted";
        EXPECT_EQ(app.Terminal()->Delta(), TPoint(0, 0))
            << "scrolled back to the start after loading";
    }
}

// Every file that fits in the buffer shows to its last line, whatever its line ends.
TEST_F(TutorAppTest, EveryFileThatFitsShowsToItsLastLine) {
    struct Case {
        const char* name;
        std::string content;
        std::size_t fileLines;
        std::string lastLine;
    };
    // Each line is 204 letters and two line-end bytes, so the 30 lines come to 6180 bytes.
    std::string longLines;
    for (int i = 0; i < 30; ++i)
        longLines += std::string(204, static_cast<char>('a' + i % 26)) + "\r\n";
    // A last line without a line end counts in fileLines like the others, and a line cut at 255
    // counts once, since its tail must not turn into a second line.
    const Case cases[] = {
        {"line feeds", "first\nsecond\nto the start, or Alt-X to leave.\n", 3,
         "to the start, or Alt-X to leave."},
        {"carriage returns and line feeds", "first\r\nsecond\r\nlast\r\n", 3, "last"},
        {"one line", "just one line\n", 1, "just one line"},
        {"one line with a carriage return", "just one line\r\n", 1, "just one line"},
        {"one line without a line end", "x", 1, "x"},
        {"no final line end", "first\nsecond\nlast", 3, "last"},
        {"long lines then a short one", longLines + "end\r\n", 31, "end"},
        {"a line cut at 255 then a short one", std::string(300, 'A') + "\nNEXTLINE\n", 2,
         "NEXTLINE"},
        {"a short line then a long last one", "short\n" + std::string(250, 'L'), 2,
         std::string(250, 'L')},
        {"a short line then a cut last one", "short\n" + std::string(400, 'L') + "\n", 2,
         std::string(255, 'L')},
        {"20000 bytes", Lines(200, 99), 200, NumberedLine(200, 99)},
    };
    for (const Case& c : cases) {
        ktutor::BufSize = ktutor::kInitialBufSize;
        dir.Write("KTUTOR.DAT", c.content);
        ktutor::TTutorApp app(backend);
        // BufSize counts the file's bytes, including carriage returns and cut tails that never
        // show: "short", 400 letters and two line feeds make 407.
        EXPECT_EQ(ktutor::BufSize, c.content.size()) << c.name;
        const TTerminalBuffer& buffer = app.Terminal()->Buffer();
        // The empty line, the file's lines, and the empty line after the last line end.
        ASSERT_EQ(buffer.LineCount(), c.fileLines + 2) << c.name;
        EXPECT_EQ(buffer.Line(0), "") << c.name;
        EXPECT_EQ(buffer.Line(c.fileLines), c.lastLine) << c.name;
    }
}

TEST_F(TutorAppTest, FileLargerThanFreeMemoryShowsTheWarningThenItsBeginning) {
    dir.Write("KTUTOR.DAT", Lines(200, 99)); // 20000 bytes
    ReportFreeMemory(10000);
    // The warning box runs inside the constructor, so the key that answers it has to be queued
    // before the app is built.
    backend.PushKey(TKey::Enter);
    ktutor::TTutorApp app(backend);
    EXPECT_EQ(ktutor::BufSize, 9984);

    ASSERT_FALSE(backend.Shown().empty());
    const std::string box = backend.Shown().front().ToString();
    EXPECT_NE(Row(box, 8).find(" Warning "), std::string::npos);
    EXPECT_NE(box.find("File is too big to fit in a"), std::string::npos);
    EXPECT_NE(box.find("TTerminal buffer."), std::string::npos);
    EXPECT_NE(box.find("Only the first 9984 bytes of the"), std::string::npos);
    EXPECT_NE(box.find("file will be displayed."), std::string::npos);
    // FindFrame returns the topmost frame. A window already on the screen would start at row 2,
    // above the box at row 8, and its width of 60 would be found instead.
    EXPECT_EQ(FindFrame(box).width, 40) << "the box is shown before the window exists";

    EXPECT_LE(app.Terminal()->Buffer().UsedBytes(), ktutor::TerminalBufferFor(9984) - 1);
    // The first line is still there, so loading stopped when the buffer was full instead of
    // pushing out the oldest text.
    EXPECT_EQ(app.Terminal()->Buffer().Line(1), NumberedLine(1, 99));
    const std::string screen = Screen(app);
    EXPECT_EQ(FindFrame(screen).width, 60);
    EXPECT_EQ(screen.find("Warning"), std::string::npos);
}

TEST_F(TutorAppTest, EmptyFileOpensAnEmptyWindowAndAltXEndsTheLoop) {
    dir.Write("KTUTOR.DAT", "");
    ktutor::TTutorApp app(backend);
    EXPECT_EQ(ktutor::BufSize, 0);
    EXPECT_EQ(app.Terminal()->Buffer().Contents(), "\n") << "only the empty line";
    backend.PushKey(TKey::F5);
    backend.PushKey(TKey::AltX);
    // Run takes F5 and then Alt-X from the queue. The bounds checked below show that F5 was
    // carried out first: 80 by 23 is the screen less the menu bar and the status line.
    app.Run();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.Desktop().Current()->Bounds(), TRect(0, 0, 80, 23));
}

TEST_F(TutorAppTest, FileGoneAfterTheChecksIsARunTimeError) {
    // No file is written here. The constructor still has to return normally, since the failure is
    // read from the app afterwards.
    ktutor::TTutorApp app(backend);
    EXPECT_EQ(app.RunTimeError(), 2);
    EXPECT_NE(app.ErrorText().find("KTUTOR.DAT"), std::string::npos);
}
