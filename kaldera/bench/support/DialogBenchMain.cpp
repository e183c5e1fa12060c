/*
 * Sets up Qt, the platform layer and the message box answer, then runs the registered benchmarks.
 */
#include "CFrameStatic.h"
#include "MessageBox.h"
#include "Platform.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Must precede QApplication, which reads the variable; 0 keeps a value already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InitPlatform();
    RegisterCustomStatic();
    SetMessageBoxHook([](const MessageBoxInfo&) { return IDOK; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
