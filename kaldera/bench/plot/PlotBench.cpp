// Plot benchmarks: a full paint of a 1920 x 1080 plot window with the Trigonometry tool's
// three curves, printing one plot to a PDF file, and a keystroke in the tool to the repainted
// plot. For comparison: the bare floor of a paint (plain std::sin, std::cos and std::tan of the
// same samples into an array, nothing drawn), the same samples through the tool's own
// evaluators, a plain QPainter program drawing the three curves as antialiased polylines, and
// gnuplot drawing them with the same sample counts.
#include "BareFloor.h"
#include "CGraphSetupDlg.h"
#include "CPlotWnd.h"
#include "CTrigDlg.h"
#include "GnuplotReference.h"
#include "PlotPrinting.h"
#include "RunSettings.h"
#include "TrigIds.h"
#include "TrigModel.h"
#include "VectorState.h"

#include "CDialogWidget.h"
#include "CFrameStatic.h"
#include "CPrinterDC.h"
#include "CQtDC.h"
#include "Platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

QTemporaryDir& TempDir() {
    static QTemporaryDir dir;
    return dir;
}

// Resizes a plot window so that its client area is width x height.
void ResizeClient(CPlotWnd& plot, int width, int height) {
    QWidget* top = plot.GetSafeHwnd();
    QWidget* client = ClientArea(top);
    for (int attempt = 0; attempt < 5 && client->size() != QSize(width, height); ++attempt) {
        top->resize(top->width() + width - client->width(),
                    top->height() + height - client->height());
        QCoreApplication::processEvents();
    }
}

// The Trigonometry tool's plot window with A = 1, B = 1, c = 1: sin x, cos x and tan x.
class CTrigPlotFixture {
public:
    CTrigPlotFixture(int width, int height) {
        m_input.a = 1;
        m_input.b = 1;
        m_input.c = 1;
        std::vector<CurveEvaluator> curves;
        for (int k = 0; k < 3; ++k) {
            const auto which = static_cast<TrigCurve>(k);
            curves.push_back(CCurveFunction::ForRuns(
                [this, which](auto xs, auto values) { TrigValues(m_input, which, xs, values); }));
        }
        m_plot = std::make_unique<CPlotWnd>(
            nullptr, PlotDescriptionFromFacts(TrigPlotFacts(), std::move(curves),
                                              [this] { return TrigEquationText(m_input); }));
        ResizeClient(*m_plot, width, height);
        QCoreApplication::processEvents();
    }
    CPlotWnd& Window() { return *m_plot; }
    QWidget* Client() { return ClientArea(m_plot->GetSafeHwnd()); }

private:
    CTrigInput m_input;
    std::unique_ptr<CPlotWnd> m_plot;
};

// The Trigonometry tool itself with its plot window open, A = 1, B = 1, c = 1.
class CTrigToolFixture {
public:
    CTrigToolFixture(int width, int height) {
        m_dialog.Create(IDD_TRIG);
        Type(IDC_TRIG_A, "1");
        Type(IDC_TRIG_B, "1");
        Type(IDC_TRIG_C, "1");
        m_dialog.OnCommand(BN_CLICKED, IDC_TOOL_PLOT);
        m_plot = dynamic_cast<CPlotWnd*>(m_dialog.PlotWindow());
        ResizeClient(*m_plot, width, height);
        QCoreApplication::processEvents();
        m_edit = qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(IDC_TRIG_B)->GetSafeHwnd());
        m_edit->setFocus();
        m_edit->end(false);
    }
    // One keystroke in field B (a digit, then Backspace, alternately), then the event loop
    // runs until the plot window has painted with the new value.
    void TypeAndWaitForRepaint() {
        const int paints = m_plot->PaintCount();
        if (m_typed) {
            QTest::keyClick(m_edit, Qt::Key_Backspace);
        } else {
            QTest::keyClick(m_edit, '2');
        }
        m_typed = !m_typed;
        QElapsedTimer timer;
        timer.start();
        while (m_plot->PaintCount() == paints && timer.elapsed() < 1000) {
            QCoreApplication::processEvents();
        }
    }

private:
    void Type(int id, const char* text) {
        auto* edit = qobject_cast<QLineEdit*>(m_dialog.GetDlgItem(id)->GetSafeHwnd());
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    CTrigDlg m_dialog;
    CPlotWnd* m_plot = nullptr;
    QLineEdit* m_edit = nullptr;
    bool m_typed = false;
};

void SetZoomOut(int zoom) {
    CGraphState& state = GraphState();
    state.zoomIn = 0;
    state.zoom = zoom;
    state.gridStep = 10;
    state.drawGrid = 1;
}

void BM_PlotWindowPaint(benchmark::State& state) {
    SetZoomOut(static_cast<int>(state.range(0)));
    CTrigPlotFixture plot(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        plot.Client()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["samples_per_curve"] = static_cast<double>(kWidth) * state.range(0);
}
BENCHMARK(BM_PlotWindowPaint)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Fine Plot at Zoom in 100 (a sample at every pixel column) against the default paint at
// scale 1 on the same window (BM_PlotWindowPaint/1); for comparison the same zoom without
// Fine Plot (1), one sample per function unit.
void BM_FinePlotPaint(benchmark::State& state) {
    CGraphState& settings = GraphState();
    settings.zoomIn = 1;
    settings.zoom = 100;
    settings.gridStep = 10;
    settings.drawGrid = 1;
    RunSettings().FinePlot = state.range(0) == 0 ? 1 : 0;
    CTrigPlotFixture plot(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        plot.Client()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    RunSettings().FinePlot = 0;
}
BENCHMARK(BM_FinePlotPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The plot window's own painting alone, through the device context on an image, without
// the widget machinery around it (the caption strip is a child widget and not included).
void BM_PlotPaintOnImage(benchmark::State& state) {
    SetZoomOut(static_cast<int>(state.range(0)));
    CTrigPlotFixture plot(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        CQtDC dc(image);
        plot.Window().OnPaint(dc);
        dc.Flush();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlotPaintOnImage)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// The sampled range of a paint of the plot at the given zoom out: xFrom and xTo of the graph
// state after one paint.
std::pair<int, int> SampledRange(CTrigPlotFixture& plot) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    CQtDC dc(image);
    plot.Window().OnPaint(dc);
    return {GraphState().xFrom, GraphState().xTo};
}

// The bare floor of a paint: the samples a paint takes (x from xFrom up to xTo - 1), as plain
// std::sin, std::cos and std::tan into an array.
void BM_BareSamplesFloor(benchmark::State& state) {
    SetZoomOut(static_cast<int>(state.range(0)));
    CTrigPlotFixture plot(kWidth, kHeight);
    const auto [xFrom, xTo] = SampledRange(plot);
    std::vector<double> values(static_cast<std::size_t>(xTo - xFrom));
    for (auto _ : state) {
        BareTrigSamples(xFrom, xTo, values.data());
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["samples_per_curve"] = static_cast<double>(xTo - xFrom);
}
BENCHMARK(BM_BareSamplesFloor)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// The same samples through the tool's own curve functions, in runs of 1024 as a paint
// evaluates them, stored into a plain array.
void BM_CurveSamplesFloor(benchmark::State& state) {
    SetZoomOut(static_cast<int>(state.range(0)));
    CTrigPlotFixture plot(kWidth, kHeight);
    const auto [xFrom, xTo] = SampledRange(plot);
    std::vector<double> xs(static_cast<std::size_t>(xTo - xFrom));
    for (std::size_t i = 0; i < xs.size(); ++i) {
        xs[i] = xFrom + static_cast<double>(i);
    }
    std::vector<CValue> values(xs.size());
    for (auto _ : state) {
        for (const CPlotCurveDescription& curve : plot.Window().Description().curves) {
            for (std::size_t i = 0; i < xs.size(); i += 1024) {
                const std::size_t n = std::min<std::size_t>(1024, xs.size() - i);
                ClearUpperVectorHalves();
                curve.evaluate.Evaluate(std::span<const double>(xs.data() + i, n),
                                        std::span<CValue>(values.data() + i, n));
            }
            benchmark::DoNotOptimize(values.data());
        }
    }
    state.counters["samples_per_curve"] = static_cast<double>(xTo - xFrom);
}
BENCHMARK(BM_CurveSamplesFloor)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// A plain QPainter program: a white 1920 x 1080 image, sin x, cos x and tan x sampled at the
// same x as the plot window (values cut at the plot's screen limit) and drawn as antialiased
// polylines, one pixel being zoom units.
void BM_PlainQPainterPolylines(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    const int half = kWidth / 2 * zoom;
    const double scale = 1.0 / zoom;
    const QPointF origin(kWidth / 2, (kHeight + 28) / 2);
    const QColor colours[3] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 128, 128)};
    double (*const functions[3])(double) = {std::sin, std::cos, std::tan};
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::vector<QPointF> points(static_cast<std::size_t>(2 * half));
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int k = 0; k < 3; ++k) {
            std::size_t i = 0;
            for (int x = -half; x < half; ++x) {
                const double y = std::clamp(functions[k](x), -20000.0, 20000.0);
                points[i++] = origin + QPointF(x * scale, -y * scale);
            }
            painter.setPen(QPen(colours[k], 1));
            painter.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainQPainterPolylines)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_PrintPlotToPdf(benchmark::State& state) {
    SetZoomOut(static_cast<int>(state.range(0)));
    CTrigPlotFixture plot(640, 480);
    const std::string path =
        TempDir().filePath(QString("plot-%1.pdf").arg(state.range(0))).toStdString();
    for (auto _ : state) {
        std::unique_ptr<CPrinterDC> dc = CreatePdfPrinterDC(path);
        benchmark::DoNotOptimize(plot.Window().PrintOn(*dc));
        dc.reset(); // the file is complete once the context is gone
    }
    state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_PrintPlotToPdf)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// Saving the picture of the 1920 x 1080 window at zoom out 100, as PNG (0) and as SVG (1).
void BM_SavePicture(benchmark::State& state) {
    SetZoomOut(100);
    CTrigPlotFixture plot(kWidth, kHeight);
    const bool svg = state.range(0) == 1;
    const std::string path = TempDir().filePath(svg ? "plot.svg" : "plot.png").toStdString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plot.Window().SavePicture(path));
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_SavePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KeystrokeToRepaintedPlot(benchmark::State& state) {
    SetZoomOut(1);
    CTrigToolFixture tool(kWidth, kHeight);
    for (auto _ : state) {
        tool.TypeAndWaitForRepaint();
    }
}
BENCHMARK(BM_KeystrokeToRepaintedPlot)->Unit(benchmark::kMillisecond);

// Keeps the mean real time of every run for the summary.
class CCollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                // Every benchmark here reports in milliseconds.
                m_ms[run.benchmark_name()] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    m_counters[run.benchmark_name() + ":" + name] = counter.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Ms(const std::string& name) const {
        const auto it = m_ms.find(name);
        return it == m_ms.end() ? -1.0 : it->second;
    }
    double Counter(const std::string& name) const {
        const auto it = m_counters.find(name);
        return it == m_counters.end() ? -1.0 : it->second;
    }

private:
    std::map<std::string, double> m_ms;
    std::map<std::string, double> m_counters;
};

// Side of the printed graph in printer pixels at the current PrintSize.
int PrintedGraphSide() {
    std::unique_ptr<CPrinterDC> dc =
        CreatePdfPrinterDC(TempDir().filePath("measure.pdf").toStdString());
    return GetPrintRect(*dc, RunSettings().PrintSize).Width();
}

void Summary(const CCollectingReporter& reporter) {
    std::printf("\nplot figures (goals in brackets)\n");
    for (int zoom : {1, 100}) {
        std::string arg(1, '/');
        arg += std::to_string(zoom);
        const double ours = reporter.Ms("BM_PlotWindowPaint" + arg);
        const double bare = reporter.Ms("BM_BareSamplesFloor" + arg);
        const double evaluated = reporter.Ms("BM_CurveSamplesFloor" + arg);
        const double plain = reporter.Ms("BM_PlainQPainterPolylines" + arg);
        const int samples = kWidth * zoom;
        std::printf("paint 1920x1080, zoom out %d (%d samples a curve): %.2f ms; bare floor %.2f "
                    "ms, paint / bare floor = %.2f%s; through the evaluators %.2f ms; plain "
                    "QPainter %.2f ms, paint / plain = %.2f%s",
                    zoom, samples, ours, bare, ours / bare, zoom == 100 ? " [<= 1.5]" : "",
                    evaluated, plain, ours / plain, zoom == 1 ? " [<= 0.5]" : "");
        // The same x and y ranges as the window: one pixel is zoom function units.
        const std::optional<double> gnuplot = TimeGnuplotTrig(
            "pngcairo size " + std::to_string(kWidth) + "," + std::to_string(kHeight), samples,
            kWidth / 2 * zoom, (kHeight - 28) / 2 * zoom,
            TempDir().filePath("gnuplot.png").toStdString(), 3);
        if (gnuplot) {
            std::printf("; gnuplot %.2f ms, gnuplot / ours = %.1f\n", *gnuplot * 1000,
                        *gnuplot * 1000 / ours);
        } else {
            std::printf("; gnuplot not available\n");
        }
    }
    const int side = PrintedGraphSide();
    for (int zoom : {1, 100}) {
        const std::string name = "BM_PrintPlotToPdf/" + std::to_string(zoom);
        const double ours = reporter.Ms(name);
        std::printf("print to PDF, zoom out %d: %.2f ms [< 300 ms], %.0f KiB [< 1024 KiB]", zoom,
                    ours, reporter.Counter(name + ":pdf_bytes") / 1024);
        // A square graph of the printed side, sampled as densely as the printed plot.
        const std::optional<double> gnuplot =
            TimeGnuplotTrig("pdfcairo size 7in,7in", side * zoom, side / 2 * zoom, side / 2 * zoom,
                            TempDir().filePath("gnuplot.pdf").toStdString(), 3);
        if (gnuplot) {
            std::printf("; gnuplot %.2f ms, gnuplot / ours = %.1f\n", *gnuplot * 1000,
                        *gnuplot * 1000 / ours);
        } else {
            std::printf("; gnuplot not available\n");
        }
    }
    for (int svg : {0, 1}) {
        const std::string name = "BM_SavePicture/" + std::to_string(svg);
        std::printf("save the picture as %s, zoom out 100: %.2f ms [< 150 ms], %.0f KiB%s\n",
                    svg ? "SVG" : "PNG", reporter.Ms(name),
                    reporter.Counter(name + ":bytes") / 1024, svg ? " [< 1024 KiB]" : "");
    }
    const double fine = reporter.Ms("BM_FinePlotPaint/0");
    const double scaleOne = reporter.Ms("BM_PlotWindowPaint/1");
    std::printf("Fine Plot paint 1920x1080, zoom in 100: %.2f ms (without Fine Plot %.2f ms); "
                "default paint at scale 1 %.2f ms, fine / default = %.2f [<= 1.5]\n",
                fine, reporter.Ms("BM_FinePlotPaint/1"), scaleOne, fine / scaleOne);
    const double keystroke = reporter.Ms("BM_KeystrokeToRepaintedPlot");
    const double paint = reporter.Ms("BM_PlotWindowPaint/1");
    std::printf("keystroke to repainted plot, zoom 1: %.2f ms [< 16 ms], keystroke / paint = "
                "%.2f [<= 1.2]\n",
                keystroke, keystroke / paint);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    const QByteArray config = TempDir().path().toUtf8();
    qputenv("XDG_CONFIG_HOME", config);
    QApplication app(argc, argv);
    InitPlatform();
    RegisterCustomStatic();
    benchmark::Initialize(&argc, argv);
    CCollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Summary(reporter);
    benchmark::Shutdown();
    return 0;
}
