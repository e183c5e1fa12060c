// One keystroke in a function field of Derivatives until all twelve cells are updated: the
// field's filter and check, the change notice, F, F' and F'' at three points and their texts.
// The function 2X^3 / (X^2 + 1) keeps every cell a number; each iteration types one digit into
// the numerator coefficient and takes it back with Backspace (two full recomputes).
#include "CDerivativeDlg.h"
#include "DialogBench.h"

#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_DerivativesKeystroke(benchmark::State& state) {
    CDerivativeDlg dialog;
    dialog.Create();
    TypeIntoField(dialog, IDC_FRACTION_A + 1, "3"); // b
    TypeIntoField(dialog, IDC_FRACTION_H, "1");     // h
    TypeIntoField(dialog, IDC_FRACTION_H + 1, "2"); // i
    TypeIntoField(dialog, IDC_FRACTION_N, "1");     // n
    TypeIntoField(dialog, IDC_FRACTION_A, "2");
    QLineEdit* a = BenchEdit(dialog, IDC_FRACTION_A);
    for (auto _ : state) {
        QTest::keyClick(a, Qt::Key_5);
        QTest::keyClick(a, Qt::Key_Backspace);
    }
    // F(1) = 2 / 2, F''(5) of 2X^3 / (X^2 + 1) is a number: the table followed the keys.
    if (dialog.GetDlgItemText(IDC_RESULT_TABLE + 1) != "1" ||
        dialog.GetDlgItemText(IDC_RESULT_TABLE + 11) == "Undefined!") {
        state.SkipWithError("the table did not follow the keystrokes");
    }
    CountKeystrokes(state, 2);
    dialog.DestroyWindow();
}
BENCHMARK(BM_DerivativesKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
