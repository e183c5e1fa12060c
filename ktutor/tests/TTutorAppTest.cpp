#include "TTutorApp.h"
#include "BufSize.h"
#include "FreeMemory.h"
#include "ScreenText.h"
#include "TScriptedBackend.h"
#include "TTempDir.h"

#include <gtest/gtest.h>

using namespace textwin;

namespace {

std::uint64_t g_reportedFreeMemory = 0;
std::uint64_t ReportedFreeMemory() {
    return g_reportedFreeMemory;
}

class TutorAppTest : public ::testing::Test {
protected:
    TutorAppTest() { ktutor::BufSize = ktutor::kInitialBufSize; }
    ~TutorAppTest() override { ktutor::SetFreeMemoryFunction(nullptr); }

    void ReportFreeMemory(std::uint64_t bytes) {
        g_reportedFreeMemory = bytes;
        ktutor::SetFreeMemoryFunction(ReportedFreeMemory);
    }

    static std::string Screen(const TApplication& app) {
        TCellGrid grid;
        app.Draw(grid);
        return grid.ToString();
    }

    TTempDir dir{true};
    TScriptedBackend backend{{80, 25}};
};

std::string Lines(int count, std::size_t length) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        std::string line = "Line " + std::to_string(i) + " ";
        line.resize(length, '=');
        text += line + "\n";
    }
    return text;
}

} // namespace

TEST_F(TutorAppTest, FirstScreenShowsTheEmptyLineThenTheFileFromItsStart) {
    // The loading stops when the room left is less than the line just written: the filler
    // lines keep the first two lines well clear of that.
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
    };
    for (const Case& c : {Case{200, 20000}, Case{1000, 65520}}) {
        ktutor::BufSize = ktutor::kInitialBufSize;
        dir.Write("KTUTOR.DAT", Lines(c.lines, 99));
        ktutor::TTutorApp app(backend);
        EXPECT_EQ(ktutor::BufSize, c.expected);
        EXPECT_EQ(app.Terminal()->Buffer().Size(), c.expected);
        EXPECT_EQ(app.Terminal()->Delta(), TPoint(0, 0))
            << "scrolled back to the start after loading";
    }
}

TEST_F(TutorAppTest, FileLargerThanFreeMemoryShowsTheWarningThenItsBeginning) {
    dir.Write("KTUTOR.DAT", Lines(200, 99)); // 20000 bytes
    ReportFreeMemory(10000);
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
    EXPECT_EQ(FindFrame(box).width, 40) << "the box is shown before the window exists";

    EXPECT_LE(app.Terminal()->Buffer().UsedBytes(), 9983u);
    EXPECT_EQ(app.Terminal()->Buffer().Line(1), Lines(1, 99).substr(0, 99));
    const std::string screen = Screen(app);
    EXPECT_EQ(FindFrame(screen).width, 60);
    EXPECT_EQ(screen.find("Warning"), std::string::npos);
}

TEST_F(TutorAppTest, EmptyFileOpensAnEmptyWindowAndAltXEndsTheLoop) {
    dir.Write("KTUTOR.DAT", "");
    ktutor::TTutorApp app(backend);
    EXPECT_EQ(ktutor::BufSize, 0);
    EXPECT_EQ(app.Terminal()->Buffer().LineCount(), 1u);
    backend.PushKey(TKey::F5);
    backend.PushKey(TKey::AltX);
    app.Run();
    EXPECT_TRUE(app.QuitRequested());
    EXPECT_EQ(app.Desktop().Current()->Bounds(), TRect(0, 0, 80, 23));
}

TEST_F(TutorAppTest, FileGoneAfterTheChecksIsARunTimeError) {
    ktutor::TTutorApp app(backend);
    EXPECT_EQ(app.RunTimeError(), 2);
    EXPECT_NE(app.ErrorText().find("KTUTOR.DAT"), std::string::npos);
}
