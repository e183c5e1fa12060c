// The viewer in a real terminal: tmux runs it on an 80 by 25 pane and the tests read the
// pane as text.
#include "ScreenText.h"
#include "TTempDir.h"
#include "TTmuxSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace {

const std::string kProgram = KTUTOR_PROGRAM;
// Keeps a tutorial installed on this machine out of a test's way.
const std::string kNothingInstalled = "XDG_DATA_HOME=/nonexistent XDG_DATA_DIRS=/nonexistent ";

class ScreenTest : public ::testing::Test {
protected:
    void Start(const std::string& content, const std::string& environment = "") {
        dir.Write("KTUTOR.DAT", content);
        // The shell lives through a Ctrl-C, so it can report how the program ended.
        session = std::make_unique<TTmuxSession>(
            dir.Path(), "trap : INT; " + environment + kProgram + " KTUTOR.DAT 2>stderr.txt");
    }
    // The first complete screen: the status line is drawn last.
    std::string FirstScreen() {
        const auto screen = session->WaitForScreen([](const std::string& s) {
            return s.find("EXIT KTUTOR") != std::string::npos && FindFrame(s).width == 60;
        });
        EXPECT_TRUE(screen.has_value()) << session->Capture();
        return screen.value_or("");
    }
    bool WaitForFrame(int width, int height) {
        return session
            ->WaitForScreen([&](const std::string& s) {
                const TFrameOnScreen frame = FindFrame(s);
                return frame.width == width && frame.height == height;
            })
            .has_value();
    }

    TTempDir dir;
    std::unique_ptr<TTmuxSession> session;
};

// Lines enough to scroll.
std::string Filler() {
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "filler line " + std::to_string(i) + "\n";
    return text;
}

const std::string kTutorial =
    "KTUTOR - how to read this text\nUse the arrow keys to scroll.\n" + Filler();

} // namespace

TEST_F(ScreenTest, FirstScreenShowsTheEmptyLineAndTheFilesBeginning) {
    Start(kTutorial);
    const std::string screen = FirstScreen();
    const TFrameOnScreen frame = FindFrame(screen);
    EXPECT_EQ(frame.x, 10);
    EXPECT_EQ(frame.y, 2);
    EXPECT_NE(Row(screen, 2).find(" KTUTOR.DAT "), std::string::npos) << screen;
    EXPECT_NE(Row(screen, 3).find("\u2551" + std::string(58, ' ') + "\u25B2"), std::string::npos)
        << screen;
    EXPECT_NE(Row(screen, 4).find("\u2551KTUTOR - how to read this text"), std::string::npos)
        << screen;
    EXPECT_NE(Row(screen, 5).find("\u2551Use the arrow keys to scroll."), std::string::npos)
        << screen;
    EXPECT_EQ(Row(screen, 24).rfind(" F5 - Window Size  Alt-X - EXIT KTUTOR", 0), 0u) << screen;
    EXPECT_EQ(session->PaneFormat("#{alternate_on}"), "1");
    EXPECT_EQ(session->PaneFormat("#{mouse_button_flag}"), "1") << "drags are reported";
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ScreenTest, LinuxConsoleTerminalTypeShowsTheSameScreen) {
    Start(kTutorial, "TERM=linux ");
    const std::string screen = FirstScreen();
    EXPECT_EQ(FindFrame(screen).x, 10);
    EXPECT_NE(Row(screen, 4).find("\u2551KTUTOR - how to read this text"), std::string::npos)
        << screen;
    session->SendKeys({"F5"});
    EXPECT_TRUE(WaitForFrame(80, 23)) << session->Capture();
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

// Without UTF-8 the frame and the desktop are drawn in the terminal's own line-drawing set,
// which the pane keeps as the letters that select its characters (l, q, k, x, a).
TEST_F(ScreenTest, WithoutUtf8TheScreenIsDrawnInTheTerminalsLineDrawingSet) {
    Start(kTutorial, "LANG=C LC_ALL=C ");
    const auto screen = session->WaitForText("EXIT KTUTOR");
    ASSERT_TRUE(screen.has_value()) << session->Capture();
    EXPECT_EQ(Row(*screen, 1), std::string(80, 'a')) << *screen;
    EXPECT_EQ(Row(*screen, 2).find("l"), 10u) << *screen;
    EXPECT_NE(Row(*screen, 2).find(" KTUTOR.DAT "), std::string::npos) << *screen;
    EXPECT_EQ(Row(*screen, 4).find("xKTUTOR - how to read this text"), 10u) << *screen;
    EXPECT_EQ(Row(*screen, 5).find("xUse the arrow keys to scroll."), 10u) << *screen;
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ScreenTest, F5TogglesBetweenTheWholeDesktopAnd60By17) {
    Start(kTutorial);
    FirstScreen();
    session->SendKeys({"F5"});
    ASSERT_TRUE(WaitForFrame(80, 23)) << session->Capture();
    const std::string zoomed = session->Capture();
    EXPECT_EQ(FindFrame(zoomed).x, 0);
    EXPECT_EQ(FindFrame(zoomed).y, 1);
    session->SendKeys({"F5"});
    ASSERT_TRUE(WaitForFrame(60, 17)) << session->Capture();
    EXPECT_EQ(FindFrame(session->Capture()).x, 10);
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ScreenTest, TerminalResizeRelaysTheScreen) {
    Start(kTutorial);
    FirstScreen();
    session->SendKeys({"F5"});
    ASSERT_TRUE(WaitForFrame(80, 23)) << session->Capture();
    session->Resize(100, 30);
    ASSERT_TRUE(WaitForFrame(100, 28)) << "the zoomed window fills the larger desktop\n"
                                       << session->Capture();
    EXPECT_EQ(Row(session->Capture(), 29).rfind(" F5 - Window Size", 0), 0u)
        << "the status line is on the new bottom row";
    session->SendKeys({"F5"});
    ASSERT_TRUE(WaitForFrame(60, 17)) << session->Capture();
    session->Resize(50, 12);
    ASSERT_TRUE(WaitForFrame(50, 10)) << "the normal window is kept on the smaller screen\n"
                                      << session->Capture();
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

namespace {

// A mouse report as tmux's default terminal type sends it: ESC [ M, then the button, the
// column and the row (from 1), each plus 32.
std::vector<std::string> MouseBytes(int button, int x, int y) {
    const auto hex = [](int value) {
        char text[8];
        std::snprintf(text, sizeof text, "%x", value);
        return std::string(text);
    };
    return {"1b", "5b", "4d", hex(32 + button), hex(33 + x), hex(33 + y)};
}

} // namespace

TEST_F(ScreenTest, MouseMovesScrollsAndClosesTheWindow) {
    Start(kTutorial);
    FirstScreen();
    // Press on the title bar, drag (button 0 with the motion flag 32), release (button 3),
    // each once the program has shown the last one, as a hand would: while the window is
    // being moved its frame has single lines.
    const auto movingFrameAt = [](int x, int y) {
        return [=](const std::string& s) {
            return Row(s, y).find("\u250C") == static_cast<std::size_t>(x) * 3;
        };
    };
    session->SendBytes(MouseBytes(0, 30, 2));
    ASSERT_TRUE(session->WaitForScreen(movingFrameAt(10, 2))) << session->Capture();
    session->SendBytes(MouseBytes(32, 35, 5));
    ASSERT_TRUE(session->WaitForScreen(movingFrameAt(15, 5))) << session->Capture();
    session->SendBytes(MouseBytes(3, 35, 5));
    ASSERT_TRUE(session->WaitForScreen([](const std::string& s) {
        return FindFrame(s).x == 15 && FindFrame(s).y == 5;
    })) << session->Capture();
    // The wheel (button 65 scrolls down) over the text moves it three lines: past the empty
    // line and the two lines of the tutorial.
    session->SendBytes(MouseBytes(65, 30, 10));
    EXPECT_TRUE(session->WaitForScreen([](const std::string& s) {
        return Row(s, 6).find("\u2551filler line 1 ") != std::string::npos;
    })) << session->Capture();
    // The close icon leaves the desktop empty; Alt-X still ends the program. Press and
    // release come in one piece here, as from a quick click.
    std::vector<std::string> click = MouseBytes(0, 18, 5);
    const std::vector<std::string> release = MouseBytes(3, 18, 5);
    click.insert(click.end(), release.begin(), release.end());
    session->SendBytes(click);
    EXPECT_TRUE(session->WaitForScreen([](const std::string& s) {
        return FindFrame(s).x == -1 && s.find("EXIT KTUTOR") != std::string::npos;
    })) << session->Capture();
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ScreenTest, AltXEndsWithStatusZeroAndRestoresTheTerminal) {
    // Alt-X as terminals send it: Escape then x, and x with the eighth bit set (as UTF-8).
    const std::vector<std::function<void(TTmuxSession&)>> ways = {
        [](TTmuxSession& s) { s.SendKeys({"M-x"}); },
        [](TTmuxSession& s) {
            s.SendKeys({"Escape"});
            s.SendKeys({"x"});
        },
        [](TTmuxSession& s) {
            s.SendBytes({"c3", "b8"});
        },
    };
    for (const auto& press : ways) {
        Start(kTutorial);
        FirstScreen();
        press(*session);
        EXPECT_EQ(session->ExitStatus(), 0);
        EXPECT_EQ(session->PaneFormat(
                      "#{alternate_on}#{cursor_flag}#{mouse_button_flag}#{mouse_standard_flag}"),
                  "0100");
    }
}

TEST_F(ScreenTest, EscapeSequencesInTheFileShowAsSymbols) {
    Start("clear \x1b[2J colour \x1b[31mred\x1b[0m bell \x07 end\nnext\n" + Filler());
    const std::string screen = FirstScreen();
    EXPECT_NE(
        Row(screen, 4).find("\u2551clear \u2190[2J colour \u2190[31mred\u2190[0m bell \u2022 end"),
        std::string::npos)
        << screen;
    EXPECT_NE(Row(screen, 5).find("\u2551next"), std::string::npos) << screen;
    EXPECT_EQ(FindFrame(screen).width, 60) << "nothing cleared or recoloured the screen";
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}

TEST_F(ScreenTest, SignalsEndTheProgramWithTheTerminalRestored) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Start(kTutorial);
        FirstScreen();
        const int pid = session->ProgramPid();
        ASSERT_GT(pid, 0);
        if (signal == SIGINT)
            session->SendKeys({"C-c"}); // through the terminal, as a user would
        else
            kill(pid, signal);
        EXPECT_EQ(session->ExitStatus(), 128 + signal);
        EXPECT_EQ(session->PaneFormat(
                      "#{alternate_on}#{cursor_flag}#{mouse_button_flag}#{mouse_standard_flag}"),
                  "0100")
            << "signal " << signal;
    }
}

TEST_F(ScreenTest, ConsoleChecksWriteTheirLinesBeforeTheScreenIsTaken) {
    dir.Write("OTHER.DAT", "x\n");
    session = std::make_unique<TTmuxSession>(dir.Path(), kProgram + " ktutor.dat");
    EXPECT_EQ(session->ExitStatus(), 1);
    EXPECT_TRUE(session->WaitForText("Please enter : KTUTOR KTUTOR.DAT").has_value())
        << session->Capture();
    // Nothing installed is to be found either.
    session =
        std::make_unique<TTmuxSession>(dir.Path(), kNothingInstalled + kProgram + " KTUTOR.DAT");
    EXPECT_EQ(session->ExitStatus(), 1);
    EXPECT_TRUE(session->WaitForText("Cannot open file KTUTOR.DAT").has_value())
        << session->Capture();
}

// Installed as the package installs it, the viewer shows its tutorial from any folder.
TEST_F(ScreenTest, InstalledTutorialShowsFromAFolderWithoutOne) {
    const std::filesystem::path prefix = dir.Path() / "prefix";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(prefix / "share/ktutor");
    std::filesystem::create_directory(dir.Path() / "home");
    std::filesystem::copy_file(kProgram, prefix / "bin/ktutor");
    dir.Write("prefix/share/ktutor/KTUTOR.DAT", kTutorial);
    session = std::make_unique<TTmuxSession>(
        dir.Path() / "home", kNothingInstalled + (prefix / "bin/ktutor").string() + " KTUTOR.DAT");
    const std::string screen = FirstScreen();
    EXPECT_NE(Row(screen, 2).find(" KTUTOR.DAT "), std::string::npos) << screen;
    EXPECT_NE(Row(screen, 4).find("\u2551KTUTOR - how to read this text"), std::string::npos)
        << screen;
    session->SendKeys({"M-x"});
    EXPECT_EQ(session->ExitStatus(), 0);
}
