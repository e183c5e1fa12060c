#include "AccessibleEventHookReset.h"
#include "CWinApp.h"
#include "Platform.h"

#include <QApplication>
#include <QDir>

#include <cstdlib>
#include <gtest/gtest.h>

// GoogleTest inside a QApplication on the offscreen platform, with a private settings
// folder, so that no test needs a display or touches the user's files.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const QString config = QDir::tempPath() + QStringLiteral("/kaldera-platform-tests-config");
    QDir().mkpath(config);
    setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 0);
    QApplication app(argc, argv);
    InitPlatform();
    CWinApp theApp; // AfxGetApp() for the tests; m_pMainWnd as each test sets it
    testing::InitGoogleTest(&argc, argv);
    RemoveAccessibleEventHookAfterEachTest();
    return RUN_ALL_TESTS();
}
