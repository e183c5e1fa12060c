// One keystroke in a tool dialog until every result text is updated: a character typed into
// the DEC field of Base Conversion goes through the field's filter and check, the change
// notice, the conversion and the three other fields' new texts. Each iteration types one
// digit and then takes it back with Backspace (two keystrokes, each a full recompute).
#include "CBaseConvDlg.h"
#include "CFrameStatic.h"
#include "MessageBox.h"
#include "Platform.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_BaseConversionKeystroke(benchmark::State& state) {
    CBaseConvDlg dialog;
    dialog.Create();
    auto* dec = qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_BASE_DEC)->GetSafeHwnd());
    dec->setFocus();
    dec->selectAll();
    QTest::keyClicks(dec, "123456");
    for (auto _ : state) {
        QTest::keyClick(dec, Qt::Key_7);
        QTest::keyClick(dec, Qt::Key_Backspace);
    }
    if (dialog.GetDlgItemText(IDC_BASE_HEX) != "1E240") {
        state.SkipWithError("the fields did not follow the keystrokes");
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["seconds_per_keystroke"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    dialog.DestroyWindow();
}
BENCHMARK(BM_BaseConversionKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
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
