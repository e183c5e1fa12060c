/*
 * Finds a dialog's line edit and sends it simulated key presses, so that text arrives through the
 * widget's own key handling, and reports the key count as rates.
 */
#include "DialogBench.h"

#include <QTest>

QLineEdit* BenchEdit(CDialog& dialog, int id) {
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
}

void TypeIntoField(CDialog& dialog, int id, const char* text) {
    QLineEdit* edit = BenchEdit(dialog, id);
    edit->setFocus();
    edit->selectAll();
    // Deletes the selection, so the old text goes even when text is empty.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void CountKeystrokes(benchmark::State& state, int perIteration) {
    const double keystrokes = static_cast<double>(state.iterations()) * perIteration;
    state.SetItemsProcessed(state.iterations() * perIteration);
    // Inverted rate: 1000 iterations of 2 keys in 1 s give 0.0005 s.
    state.counters["seconds_per_keystroke"] =
        benchmark::Counter(keystrokes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
