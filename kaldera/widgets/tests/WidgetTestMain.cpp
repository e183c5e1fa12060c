// GoogleTest main for the Qt tests of widgets, tools, plots and the shell: one QApplication on
// the offscreen platform with the layer set up, a private configuration folder (settings files
// written by tests live there), message boxes captured, never shown, every test started from
// the run's default settings, with none stored, and no test's accessible event hook left for
// the next.
#include "AccessibleEventHookReset.h"
#include "MessageBoxCapture.h"
#include "RunSettingsReset.h"

#include "CFrameStatic.h"
#include "MessageBox.h"
#include "Platform.h"
#include "WindowTypes.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

void CaptureMessageBoxes() {
    SetMessageBoxHook([](const MessageBoxInfo&) { return IDOK; });
}

namespace {

// Puts the capture back after every test: a test whose own hook is left behind (or cleared)
// would otherwise make a later test in the same run wait for ever on a real message box.
class CMessageBoxCaptureRestorer : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { CaptureMessageBoxes(); }
};

// Empties the configuration folder before every test: a program a test starts reads the
// settings file there, and the one an earlier test's program wrote as it closed would carry
// that test's choices over.
class CConfigFolderEmptier : public ::testing::EmptyTestEventListener {
public:
    explicit CConfigFolderEmptier(std::filesystem::path folder) : m_folder(std::move(folder)) {}

private:
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }

    std::filesystem::path m_folder;
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    // Tests close main windows one after another; none of that ends the run.
    QApplication::setQuitOnLastWindowClosed(false);
    InitPlatform();
    RegisterCustomStatic();
    CaptureMessageBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CMessageBoxCaptureRestorer);
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new CConfigFolderEmptier(config.path().toStdString()));
    ResetRunSettingsBeforeEachTest();
    RemoveAccessibleEventHookAfterEachTest();
    return RUN_ALL_TESTS();
}
