// One keystroke in a tool dialog until every result text is updated: a character typed into
// the DEC field of Base Conversion goes through the field's filter and check, the change
// notice, the conversion and the three other fields' new texts. Each iteration types one
// digit and then takes it back with Backspace (two keystrokes, each a full recompute).
#include "CBaseConvDlg.h"
#include "DialogBench.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_BaseConversionKeystroke(benchmark::State& state) {
    CBaseConvDlg dialog;
    dialog.Create();
    QLineEdit* dec = BenchEdit(dialog, IDC_BASE_DEC);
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
    CountKeystrokes(state, 2);
    dialog.DestroyWindow();
}
BENCHMARK(BM_BaseConversionKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
