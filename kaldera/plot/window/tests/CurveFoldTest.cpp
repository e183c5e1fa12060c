/*
 * Paints each set of test curves twice and expects not one pixel to differ: once through a plain
 * CQtDC and once through a subclass that answers false when asked whether the device folds pixel
 * columns. Both paintings start from the same settings and description, so the answer to that
 * question is the only thing that separates them. Curves builds the description, Paint turns it
 * into an image and DifferentPixels compares the two images.
 */
#include "PlotDrawing.h"

#include "CQtDC.h"
#include "RunSettings.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window device context handed every point of a curve, which it folds itself.
class CEveryPointQtDC : public CQtDC {
public:
    using CQtDC::CQtDC;

protected:
    bool DeviceFoldsPixelColumns() const override { return false; }
};

QImage Paint(bool fold, const CGraphState& settings, const CPlotDescription& description) {
    QImage image(640, 388, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The arms have different pointer types; the second converts to the first, a pointer to the
    // base class.
    std::unique_ptr<CQtDC> dc =
        fold ? std::make_unique<CQtDC>(image) : std::make_unique<CEveryPointQtDC>(image);
    // PaintPlot gets a copy, so whatever it may write there cannot reach the settings used for the
    // other painting.
    CGraphState state = settings;
    PaintPlot(state, description, *dc, CRect{0, 0, image.width(), image.height()});
    dc->Flush();
    // The context was built on image, so it ends before image is handed out.
    dc.reset();
    return image;
}

// b is read at the coordinates of a and must be at least as large; Paint gives both 640 x 388.
int DifferentPixels(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            different += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return different;
}

// Takes at most three functions, because colours is indexed by the curve number. They come by
// value and are moved from, which leaves the caller's set whole for the next pen style and zoom.
CPlotDescription Curves(std::vector<CCurveFunction> functions, int penStyle) {
    const COLORREF colours[] = {RGB(0, 0, 128), RGB(128, 0, 0), RGB(0, 128, 128)};
    CPlotDescription description;
    description.titleId = 29;
    for (std::size_t k = 0; k < functions.size(); ++k) {
        const CCurveStyle pen{penStyle, colours[k]};
        description.curves.push_back({std::move(functions[k]), pen, pen, {}});
    }
    return description;
}

// Curves that a fold thins out in many ways: flat and steep runs in a column, jumps from
// one edge to the other, values clamped at the screen limit, lifts of the pen at overflowed
// samples, and limit markers, each at zoom factors in and out and with dotted pens.
TEST(CurveFold, TheFoldedPointsDrawTheSamePictureAsEveryPoint) {
    const std::vector<std::pair<const char*, std::vector<CCurveFunction>>> sets = {
        {"trigonometry",
         {[](double x) { return std::sin(x); }, [](double x) { return 90 * std::cos(x / 40); },
          [](double x) { return 30 * std::tan(x / 70); }}},
        {"steep and clamped",
         {[](double x) { return x * x / 3 - 4000; },
          [](double x) { return 25000 * std::sin(x / 300); },
          [](double x) { return std::fmod(x * 7.3, 400.0) - 150; }}},
        {"overflow lifts the pen",
         {[](double x) {
              // The flag is set for three whole samples in 37: 0, 1 and 2, then 37, 38 and 39.
              return CValue{x / 4, std::fmod(std::fabs(x), 37.0) < 3};
          },
          [](double x) {
              return CValue{150 * std::sin(x / 25), std::fmod(std::fabs(x), 501.0) < 1};
          }}},
    };
    struct Zoom {
        int zoomIn, zoom;
    };
    const Zoom zooms[] = {{0, 1}, {0, 2}, {0, 3}, {0, 7}, {0, 100}, {1, 4}};
    for (const auto& [name, functions] : sets) {
        for (const int penStyle : {PS_SOLID, PS_DOT}) {
            for (const Zoom& zoom : zooms) {
                CGraphState settings;
                settings.zoomIn = zoom.zoomIn;
                settings.zoom = zoom.zoom;
                CPlotDescription description = Curves(functions, penStyle);
                // Zoomed out 7, the marker at 1200 is 1200 / 7 = 171 pixels from x = 0; at zoom 1
                // it is 1200 pixels away, more than the image's width.
                description.curves.front().markers = [] {
                    return std::vector<double>{-30, 0, 40, 1200};
                };
                const QImage folded = Paint(true, settings, description);
                const QImage every = Paint(false, settings, description);
                EXPECT_EQ(DifferentPixels(folded, every), 0)
                    << name << ", pen style " << penStyle << ", zoom " << zoom.zoom
                    << (zoom.zoomIn ? " in" : " out");
            }
        }
    }
}

} // namespace
