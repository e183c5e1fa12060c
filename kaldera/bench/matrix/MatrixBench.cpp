// The Gaussian Elimination dialog at its largest size, 5 rows by 6 columns:
//   - a rebuild of both grids (60 cell windows, frames and title) chosen in the size lists,
//     until the whole dialog has painted;
//   - Result on a matrix that needs every kind of row operation, each one written to the
//     display cells as text; each iteration starts with the edit notice that resets the run.
#include "CGaussDlg.h"
#include "GaussIds.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void ChooseSize(CGaussDlg& dialog, int rows, int columns) {
    dialog.GetDlgItem(IDC_MATRIX_ROWS)->SetCurSel(rows - 2);
    dialog.GetDlgItem(IDC_MATRIX_COLUMNS)->SetCurSel(columns - 2);
    dialog.OnCommand(CBN_SELCHANGE, IDC_MATRIX_ROWS);
}

void BM_GaussianRebuildAndShow5x6(benchmark::State& state) {
    CGaussDlg dialog;
    dialog.Create();
    QWidget* window = dialog.GetSafeHwnd();
    for (auto _ : state) {
        state.PauseTiming();
        ChooseSize(dialog, 2, 2);
        QApplication::processEvents();
        state.ResumeTiming();
        ChooseSize(dialog, 5, 6);
        window->repaint();
    }
    if (!dialog.DisplayGrid().CellAt(5, 4) || dialog.EntryGrid().CellAt(6, 0)) {
        state.SkipWithError("the grids are not 5 x 6");
    }
    dialog.DestroyWindow();
}
BENCHMARK(BM_GaussianRebuildAndShow5x6)->Unit(benchmark::kMillisecond);

void BM_GaussianResult5x6(benchmark::State& state) {
    CGaussDlg dialog;
    dialog.Create();
    ChooseSize(dialog, 5, 6);
    // Row 0 starts with 0 (an interchange), and no pivot is 1 (every row is divided).
    const int typed[5][6] = {{0, 2, -3, 4, 5, 7},
                             {3, -1, 2, 6, -4, 2},
                             {2, 5, 7, -3, 1, -6},
                             {-4, 3, 1, 2, 9, 5},
                             {5, -2, 4, 1, 3, 8}};
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            dialog.EntryGrid().SetValue(c, r, typed[r][c], false);
        }
    }
    for (auto _ : state) {
        dialog.SendMessage(WM_USER + 1, 500, 0); // an entry cell changed: the run resets
        dialog.OnCommand(BN_CLICKED, IDC_MATRIX_RESULT);
    }
    if (dialog.StatusText() != "Completed!" || dialog.DisplayGrid().GetText(0, 0) != "1" ||
        dialog.DisplayGrid().GetText(1, 0) != "0") {
        state.SkipWithError("the reduction did not finish");
    }
    dialog.DestroyWindow();
}
BENCHMARK(BM_GaussianResult5x6)->Unit(benchmark::kMicrosecond);

} // namespace
