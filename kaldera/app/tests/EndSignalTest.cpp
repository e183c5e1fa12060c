#include "CDialog.h"
#include "CMainFrame.h"
#include "CSolverApp.h"
#include "CommandIds.h"
#include "EndSignals.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"
#include "RunSettings.h"
#include "Settings.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Whether the process has a handler for sig (the caught-signals mask of /proc).
bool Catches(pid_t pid, int sig) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) {
            const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
            return (mask >> (sig - 1)) & 1u;
        }
    }
    return false;
}

// Waits for the process to end; kills it when it does not within the time.
std::optional<int> WaitForEnd(pid_t pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class EndSignal : public testing::TestWithParam<int> {};

// The program as it is started, in a private settings folder: a signal ends it with status 0
// and the settings of the run written beside the user's own line.
TEST_P(EndSignal, EndsTheProgramAsExitDoesWithTheSettingsSaved) {
    char pattern[] = "/tmp/kaldera-end-signal-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const fs::path profile = dir / kProfileFileName;
    std::ofstream(profile) << "[COLOR SECTION]\nCOLOR ITEM=3\n";

    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_CONFIG_HOME=" + dir.string(),
                                    "HOME=" + dir.string()};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("PATH=", 0) == 0 || entry.rfind("LD_LIBRARY_PATH=", 0) == 0) {
            env.push_back(entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = KALDERA_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Catches(pid, GetParam()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, GetParam());
    const std::optional<int> status = WaitForEnd(pid, std::chrono::seconds(20));
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(*status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(ReadAll(profile), "[COLOR SECTION]\nCOLOR ITEM=3\n\n[PRINT SECTION]\nPRINT ITEM=400\n"
                                "\n[PRINT SIZE]\nPRINTSIZE_ITEM=8\n");
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(TermAndHangUp, EndSignal, testing::Values(SIGTERM, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// A signal that comes while a tool is open ends the tool first, then the program.
TEST(EndSignalInProcess, EndsTheOpenModalDialogThenClosesTheMainWindow) {
    CSolverApp app;
    app.SetShowBanner(false);
    ASSERT_TRUE(app.InitInstance());
    InstallEndSignals();
    QWidget* mainWindow = MainFrame()->GetSafeHwnd();
    bool toolWasOpen = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            toolWasOpen =
                toolWasOpen || (w->isVisible() && w->windowTitle() == "Quadratic Equation");
        }
        raise(SIGTERM);
    });
    QTimer watchdog; // should the signal not end it: the test fails instead of hanging
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the tool is still open";
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(w))) {
                dialog->EndDialog(IDCANCEL);
            }
        }
    });
    watchdog.start(5000);
    MainFrame()->OnCommand(BN_CLICKED, ID_MISC_QUADRATIC); // returns when the tool ends
    EXPECT_TRUE(toolWasOpen);
    QTimer::singleShot(5000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec(); // the main window's close ends this loop
    watchdog.stop();
    EXPECT_EQ(MainFrame(), nullptr);
    EXPECT_FALSE(QApplication::topLevelWidgets().contains(mainWindow) && mainWindow->isVisible());
}

// A session that ends while the settings file cannot be written: the program still ends as
// File > Exit does, and shows no message box that would hold the session up.
TEST(EndSignalInProcess, ShowsNoMessageBoxWhenTheSettingsCannotBeSaved) {
    const fs::path profile = fs::path(std::getenv("XDG_CONFIG_HOME")) / kProfileFileName;
    fs::remove_all(profile);
    std::ofstream(profile) << "[COLOR SECTION]\nCOLOR ITEM=1\n";
    std::vector<std::string> boxes;
    SetMessageBoxHook([&boxes](const MessageBoxInfo& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    {
        CSolverApp app;
        app.SetShowBanner(false);
        ASSERT_TRUE(app.InitInstance());
        InstallEndSignals();
        MainFrame()->OnCommand(BN_CLICKED, ID_OPTIONS_PATTERN1 + 2);
        chmod(profile.c_str(), 0444); // after the start, which found it writable
        QTimer::singleShot(0, [] { raise(SIGTERM); });
        QTimer::singleShot(5000, qApp, &QCoreApplication::quit);
        QCoreApplication::exec(); // the main window's close ends this loop
        EXPECT_EQ(MainFrame(), nullptr);
    }
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(ReadAll(profile), "[COLOR SECTION]\nCOLOR ITEM=1\n");
    CaptureMessageBoxes();
    fs::remove_all(profile);
}

// The session ends while the message that the settings could not be saved is up (the user
// chose File > Exit): the message goes, and the main window, already closing, closes once.
TEST(EndSignalInProcess, EndsTheMessageOfUnsavedSettingsAndClosesTheMainWindowOnce) {
    const fs::path profile = fs::path(std::getenv("XDG_CONFIG_HOME")) / kProfileFileName;
    fs::remove_all(profile);
    std::ofstream(profile) << "[COLOR SECTION]\nCOLOR ITEM=1\n";
    int boxes = 0;
    bool mainWindowUpAfterTheSignal = false;
    SetMessageBoxHook([&](const MessageBoxInfo&) {
        ++boxes;
        // As a message box's own loop: the signal is handled while it shows.
        raise(SIGTERM);
        QEventLoop loop;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
        loop.exec();
        mainWindowUpAfterTheSignal = MainFrame() && MainFrame()->GetSafeHwnd();
        return IDOK;
    });
    {
        CSolverApp app;
        app.SetShowBanner(false);
        ASSERT_TRUE(app.InitInstance());
        InstallEndSignals();
        chmod(profile.c_str(), 0444);
        MainFrame()->OnCommand(BN_CLICKED, ID_APP_EXIT); // File > Exit
        EXPECT_EQ(MainFrame(), nullptr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec(); // what the signal left queued runs here, with no window left
    }
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(mainWindowUpAfterTheSignal) << "closed again under the closing window";
    CaptureMessageBoxes();
    fs::remove_all(profile);
}

} // namespace
