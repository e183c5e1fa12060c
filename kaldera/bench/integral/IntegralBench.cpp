// The Trapezoidal Rule tool with 200 partitions: one keystroke in a function field until
// every result is updated (the 201 points read back from the list, F at each for the solution,
// F'' at each for the error bound, the texts set), and the same keystroke with the plot
// window open at 1920 x 1080 until the plot has painted again. Each iteration types a digit
// into the numerator constant or takes it back with Backspace, alternately.
#include "CDialogWidget.h"
#include "CGraphSetupDlg.h"
#include "CIntegralDlg.h"
#include "CPlotWnd.h"
#include "DialogBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFieldA = IDC_FRACTION_A;
constexpr int kFieldB = IDC_FRACTION_A + 1;
constexpr int kFieldG = IDC_FRACTION_G;
constexpr int kFieldN = IDC_FRACTION_N;

// (X^2 + g) / 1 from -50 to 50 in 200 partitions, the caret at the end of g.
class CTrapezoidTool {
public:
    CTrapezoidTool() {
        m_dialog.Create();
        TypeIntoField(m_dialog, kFieldA, "1");
        TypeIntoField(m_dialog, kFieldB, "2");
        TypeIntoField(m_dialog, kFieldN, "1");
        TypeIntoField(m_dialog, IDC_UPPER_LIMIT, "50");
        TypeIntoField(m_dialog, IDC_LOWER_LIMIT, "-50");
        TypeIntoField(m_dialog, IDC_PARTITIONS, "200");
        TypeIntoField(m_dialog, kFieldG, "1");
        m_edit = BenchEdit(m_dialog, kFieldG);
        m_edit->end(false);
    }
    ~CTrapezoidTool() { m_dialog.DestroyWindow(); }
    void Keystroke() {
        QTest::keyClick(m_edit, m_typed ? Qt::Key_Backspace : Qt::Key_5);
        m_typed = !m_typed;
    }
    bool Followed() const {
        return m_dialog.GetDlgItem(IDC_PARTITION_LIST)->GetCount() == 201 &&
               m_dialog.GetDlgItemText(IDC_SOLUTION) == (m_typed ? "84837.5000" : "83437.5000") &&
               !m_dialog.ErrorStrip().GetText().empty();
    }
    CTrapezoidDlg& Dialog() { return m_dialog; }

private:
    CTrapezoidDlg m_dialog;
    QLineEdit* m_edit = nullptr;
    bool m_typed = false;
};

void BM_TrapezoidKeystroke(benchmark::State& state) {
    CTrapezoidTool tool;
    for (auto _ : state) {
        tool.Keystroke();
    }
    if (!tool.Followed()) {
        state.SkipWithError("the results did not follow the keystrokes");
    }
}
BENCHMARK(BM_TrapezoidKeystroke)->Unit(benchmark::kMicrosecond);

void BM_TrapezoidKeystrokeToRepaintedPlot(benchmark::State& state) {
    GraphState() = CGraphState{};
    CTrapezoidTool tool;
    tool.Dialog().OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
    auto* plot = dynamic_cast<CPlotWnd*>(tool.Dialog().PlotWindow());
    if (!plot) {
        state.SkipWithError("no plot window");
        return;
    }
    QWidget* top = plot->GetSafeHwnd();
    QWidget* client = ClientArea(top);
    for (int attempt = 0; attempt < 5 && client->size() != QSize(1920, 1080); ++attempt) {
        top->resize(top->width() + 1920 - client->width(), top->height() + 1080 - client->height());
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const int paints = plot->PaintCount();
        tool.Keystroke();
        QElapsedTimer timer;
        timer.start();
        while (plot->PaintCount() == paints && timer.elapsed() < 1000) {
            QCoreApplication::processEvents();
        }
    }
    if (!tool.Followed()) {
        state.SkipWithError("the results did not follow the keystrokes");
    }
}
BENCHMARK(BM_TrapezoidKeystrokeToRepaintedPlot)->Unit(benchmark::kMillisecond);

} // namespace
