// The Matrix Operations dialog with A, B and the result all 5 x 5 (multiplication):
// - a size change that rebuilds the three grids as 5 x 5 again, until the dialog has painted
//   them (the change away to 4 rows before it is not timed);
// - one keystroke in a cell of A until every result cell shows the new product.
#include "CMatrixOpsDlg.h"
#include "DialogBench.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Selects item index of a size list as the user's choice does.
void ChooseSize(CMatrixOpsDlg& dialog, int id, int index) {
    dialog.GetDlgItem(id)->SetCurSel(index);
    dialog.OnCommand(CBN_SELCHANGE, id);
}

// A modeless dialog with every matrix 5 x 5 and multiplication chosen.
void OpenFiveByFive(CMatrixOpsDlg& dialog) {
    dialog.Create();
    dialog.OnCommand(BN_CLICKED, IDC_MATRIX_OPS_MULTIPLY);
    for (int id : {IDC_MATRIX_OPS_ROWS_A, IDC_MATRIX_OPS_COLUMNS_A, IDC_MATRIX_OPS_ROWS_B,
                   IDC_MATRIX_OPS_COLUMNS_B}) {
        ChooseSize(dialog, id, 3);
    }
    QApplication::processEvents();
}

void BM_MatrixOpsRebuildThreeFiveByFiveGrids(benchmark::State& state) {
    CMatrixOpsDlg dialog;
    OpenFiveByFive(dialog);
    for (auto _ : state) {
        // Away from 5 x 5 (not timed), then back: the timed rebuild makes three 5 x 5 grids.
        state.PauseTiming();
        ChooseSize(dialog, IDC_MATRIX_OPS_ROWS_A, 2);
        dialog.GetSafeHwnd()->repaint();
        state.ResumeTiming();
        ChooseSize(dialog, IDC_MATRIX_OPS_ROWS_A, 3);
        dialog.GetSafeHwnd()->repaint();
    }
    if (dialog.Result().Rows() != 5 || dialog.Result().Columns() != 5 ||
        dialog.GridA().Rows() != 5) {
        state.SkipWithError("the grids are not 5 x 5");
    }
    dialog.DestroyWindow();
}
BENCHMARK(BM_MatrixOpsRebuildThreeFiveByFiveGrids)->Unit(benchmark::kMillisecond);

void BM_MatrixOpsProductKeystroke(benchmark::State& state) {
    CMatrixOpsDlg dialog;
    OpenFiveByFive(dialog);
    // B = I, so the product is A itself.
    for (int k = 0; k < 5; ++k) {
        dialog.GridB().SetText(k, k, "1");
    }
    auto* cell = qobject_cast<QLineEdit*>(dialog.GridA().Cell(4, 4)->GetSafeHwnd());
    cell->setFocus();
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_Backspace);
    QTest::keyClicks(cell, "12");
    for (auto _ : state) {
        QTest::keyClick(cell, Qt::Key_7);
        QTest::keyClick(cell, Qt::Key_Backspace);
    }
    if (dialog.Result().GetText(4, 4) != "12") {
        state.SkipWithError("the result did not follow the keystrokes");
    }
    CountKeystrokes(state, 2);
    dialog.DestroyWindow();
}
BENCHMARK(BM_MatrixOpsProductKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
