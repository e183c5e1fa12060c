// The Gaussian Elimination and Matrix Inverse dialogs at their largest sizes:
//   - a rebuild of both Gaussian grids (60 cell windows, frames and title) chosen in the size
//     lists, until the whole dialog has painted;
//   - Result on a 5 x 6 matrix that needs every kind of row operation, the final matrix
//     written to the display cells; each iteration starts with the edit notice that resets
//     the run; the same in exact arithmetic on two-decimal entries near the fields' limits;
//   - a keystroke in a 5 x 5 Matrix Inverse while its Exact Result window is open: the edit
//     notice, the window's texts rebuilt in place and the window repainted.
#include "CGaussDlg.h"
#include "CInverseDlg.h"
#include "CPopupMenu.h"
#include "LargeEntries.h"
#include "RowReductionIds.h"
#include "RunSettings.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

void ChooseSize(CGaussDlg& dialog, int rows, int columns) {
    dialog.GetDlgItem(IDC_MATRIX_ROWS)->SetCurSel(rows - 2);
    dialog.GetDlgItem(IDC_MATRIX_COLUMNS)->SetCurSel(columns - 2);
    dialog.OnCommand(CBN_SELCHANGE, IDC_MATRIX_ROWS);
}

void TypeInto(CRowReductionDlg& dialog, const CTextMatrix& typed) {
    for (int r = 0; r < typed.Rows(); ++r) {
        for (int c = 0; c < typed.Columns(); ++c) {
            dialog.EntryGrid().SetText(c, r, typed.At(r, c));
        }
    }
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

// Result after the edit notice on the typed matrix, in the arithmetic the setting chooses.
void GaussianResult5x6(benchmark::State& state, const CTextMatrix& typed, int exact) {
    SelectExactRowReduction(exact);
    CGaussDlg dialog;
    dialog.Create();
    ChooseSize(dialog, 5, 6);
    TypeInto(dialog, typed);
    for (auto _ : state) {
        dialog.SendMessage(WM_USER + 1, 500, 0); // an entry cell changed: the run resets
        dialog.OnCommand(BN_CLICKED, IDC_MATRIX_RESULT);
    }
    if (dialog.StatusText() != "Completed!" || dialog.DisplayGrid().GetText(0, 0) != "1" ||
        dialog.DisplayGrid().GetText(1, 0) != "0") {
        state.SkipWithError("the reduction did not finish");
    }
    dialog.DestroyWindow();
    SelectExactRowReduction(0);
}

void BM_GaussianResult5x6(benchmark::State& state) {
    // Row 0 starts with 0 (an interchange), and no pivot is 1 (every row is divided).
    GaussianResult5x6(state,
                      {{"0", "2", "-3", "4", "5", "7"},
                       {"3", "-1", "2", "6", "-4", "2"},
                       {"2", "5", "7", "-3", "1", "-6"},
                       {"-4", "3", "1", "2", "9", "5"},
                       {"5", "-2", "4", "1", "3", "8"}},
                      0);
}
BENCHMARK(BM_GaussianResult5x6)->Unit(benchmark::kMicrosecond);

void BM_GaussianExactResult5x6(benchmark::State& state) {
    GaussianResult5x6(state, LargeEntries(5, 6), 1);
}
BENCHMARK(BM_GaussianExactResult5x6)->Unit(benchmark::kMicrosecond);

void BM_InverseKeystrokeWithExactResultOpen5x5(benchmark::State& state) {
    CInverseDlg dialog;
    dialog.Create();
    dialog.GetDlgItem(IDC_MATRIX_ROWS)->SetCurSel(3);
    dialog.OnCommand(CBN_SELCHANGE, IDC_MATRIX_ROWS);
    TypeInto(dialog, LargeEntries(5, 5));
    dialog.SendMessage(WM_USER + 1, 500, 0);
    SetPopupMenuHook([](const std::vector<std::string>&) { return std::string("Exact Result"); });
    dialog.OnContextMenu(dialog.EntryGrid().CellAt(0, 0), {0, 0});
    SetPopupMenuHook({});
    CExactResultWnd& exact = dialog.ExactResultWindow();
    if (!exact.IsOpen()) {
        state.SkipWithError("Exact Result did not open");
        return;
    }
    // The last keystroke of typing 999.9 or 999.99 into cell (0, 0), in turn.
    const char* const texts[] = {"999.9", "999.99"};
    int keystroke = 0;
    for (auto _ : state) {
        dialog.EntryGrid().SetText(0, 0, texts[keystroke++ % 2]);
        dialog.SendMessage(WM_USER + 1, 500, 0); // the field's change notice
        exact.GetSafeHwnd()->repaint();
    }
    if (exact.GetDlgItemText(CExactResultWnd::CellId(4, 4)).size() < 20) {
        state.SkipWithError("the window does not show the inverse");
    }
    dialog.DestroyWindow();
}
BENCHMARK(BM_InverseKeystrokeWithExactResultOpen5x5)->Unit(benchmark::kMillisecond);

} // namespace
