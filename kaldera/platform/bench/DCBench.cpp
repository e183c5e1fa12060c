// Dense curves through the device context, as a plot draws them: three curves of 192,000
// samples (a 1920-pixel-wide window at zoom-out factor 100), one LineTo per sample, on a
// 1920 x 1080 image and on a PDF page at 300 dpi.
#include "CPrinterDC.h"
#include "CQtDC.h"
#include "Platform.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kZoom = 100;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kSamples = kWidth * kZoom;

// Function values in logical units (y grows down), like the plot's clamped samples.
std::vector<int> Curve(int k) {
    std::vector<int> ys(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        // Sample 0 gives x = -96000 / 4000 = -24, and the last one ends just below 24.
        const double x = (i - kSamples / 2) / 4000.0;
        const double y = k == 0   ? 30000 * std::sin(x)
                         : k == 1 ? 20000 * std::cos(3 * x)
                                  : 2000 * std::tan(x / 2);
        // Clamping comes before the cast because the tangent grows huge near its poles, and
        // converting a double outside the range of int is undefined. Results stay within -40000 to
        // 40000.
        ys[static_cast<std::size_t>(i)] = -static_cast<int>(std::clamp(y, -20000.0, 20000.0)) * 2;
    }
    return ys;
}

const std::vector<int>& Samples(int k) {
    // Computed once, on the first call, and then shared by both benchmarks.
    static const std::vector<int> curves[3] = {Curve(0), Curve(1), Curve(2)};
    return curves[k];
}

void DrawCurves(CDC& dc, int width, int height) {
    dc.SetMapMode(MM_ANISOTROPIC);
    // At width 1920 this is 100 logical units per device pixel, so x from -96000 to 95999 spans
    // the full width around the centred origin. Both axes take the scale from width; height only
    // places the origin.
    dc.SetWindowExt(kZoom * kWidth / width, kZoom * kWidth / width);
    dc.SetViewportExt(1, 1);
    dc.SetViewportOrg(width / 2, height / 2);
    const COLORREF colours[3] = {RGB(0, 0, 128), RGB(128, 0, 0), RGB(0, 128, 128)};
    for (int k = 0; k < 3; ++k) {
        dc.SelectObject(CPen{PS_SOLID, 1, colours[k]});
        const std::vector<int>& ys = Samples(k);
        int x = -kSamples / 2;
        dc.MoveTo(x, ys[0]);
        for (int y : ys) {
            // The first LineTo ends where MoveTo began, so each curve makes exactly kSamples
            // calls.
            dc.LineTo(x++, y);
        }
    }
    dc.SetMapMode(MM_TEXT);
}

void BM_ScreenImage(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // Destroyed at the end of each iteration, which draws any lines still collected, so that
        // work is timed too.
        CQtDC dc(image);
        DrawCurves(dc, kWidth, kHeight);
    }
    state.counters["samples"] = 3.0 * kSamples;
}
BENCHMARK(BM_ScreenImage)->Unit(benchmark::kMillisecond);

void BM_PdfPage(benchmark::State& state) {
    const QString path = QDir::temp().filePath(QStringLiteral("kaldera-dc-bench.pdf"));
    for (auto _ : state) {
        auto dc = CreatePdfPrinterDC(path.toStdString());
        // The shorter side less 20 pixels gives a square that fits the page in either orientation.
        const int side = std::min(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)) - 20;
        dc->StartDoc("DEDIRAZI");
        dc->StartPage();
        DrawCurves(*dc, side, side);
        dc->EndPage();
        dc->EndDoc();
    }
    // Every iteration writes to the same path, so this is the size of the last document.
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(path).size());
    QDir().remove(path);
}
BENCHMARK(BM_PdfPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already set in the environment. This must run before
    // QApplication is constructed, which reads the variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    InitPlatform();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
