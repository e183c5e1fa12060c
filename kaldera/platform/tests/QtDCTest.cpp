/*
 * Checks device context drawing by its pixels: a context paints into a small white QImage, and the
 * test then reads the colours back with IsBlack and Row. Where pixels are compared, the context
 * lives in an inner block or a lambda, because line segments are collected before they are
 * painted, and leaving the scope destroys it before the image is read. Two longer tests draw one
 * curve by two routes and expect equal images. The printer tests go through a PDF context instead
 * and check the return codes around the document and its pages.
 */
#include "CPrinterDC.h"
#include "CQtDC.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

// QImage::pixel reports full alpha for an RGB32 image, so both constants carry 0xFF in the top
// byte; without it no comparison would match.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QImage White(int w = 40, int h = 40) {
    // A new QImage holds undefined pixels until it is filled, so the fill is what makes an
    // untouched pixel read as '.'.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool IsBlack(const QImage& image, int x, int y) {
    // Only exact black counts here, while Row marks anything that is not white, so a blended grey
    // pixel shows up in Row but fails IsBlack.
    return image.pixel(x, y) == kBlack;
}

// The painted pixels of one row as a string of '#' and '.'.
std::string Row(const QImage& image, int y, int from, int to) {
    std::string s;
    // The range is half open: character i of the result stands for x = from + i, and column "to"
    // is not read.
    for (int x = from; x < to; ++x) {
        s += image.pixel(x, y) == kWhite ? '.' : '#';
    }
    return s;
}

} // namespace

TEST(QtDC, LineToLeavesOutItsEndPoint) {
    QImage image = White();
    {
        CQtDC dc(image);
        dc.MoveTo(2, 2);
        dc.LineTo(10, 2);
        dc.MoveTo(5, 5);
        dc.LineTo(5, 12);
        dc.MoveTo(20, 20);
        dc.LineTo(26, 26);
    }
    // Eight pixels, x 2 .. 9: the end at x = 10 stays white.
    EXPECT_EQ(Row(image, 2, 0, 12), "..########..");
    EXPECT_TRUE(IsBlack(image, 5, 11));
    EXPECT_FALSE(IsBlack(image, 5, 12));
    EXPECT_TRUE(IsBlack(image, 25, 25));
    EXPECT_FALSE(IsBlack(image, 26, 26));
}

// The start point is painted and the end point is not, whichever way the line runs.
TEST(QtDC, LinesInEveryDirectionPaintTheirStartButNotTheirEnd) {
    // Right, left, down and up first, then slanted lines: two at 45 degrees and two steep ones,
    // each kind run both downwards and upwards.
    const struct {
        int x0, y0, x1, y1;
    } lines[] = {{5, 5, 12, 5},  {12, 8, 5, 8},    {5, 10, 5, 18},  {8, 18, 8, 10},
                 {20, 2, 26, 8}, {26, 18, 20, 12}, {30, 2, 33, 12}, {33, 20, 30, 12}};
    for (const auto& l : lines) {
        QImage image = White();
        {
            CQtDC dc(image);
            dc.MoveTo(l.x0, l.y0);
            dc.LineTo(l.x1, l.y1);
        }
        EXPECT_TRUE(IsBlack(image, l.x0, l.y0))
            << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1;
        EXPECT_FALSE(IsBlack(image, l.x1, l.y1))
            << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1;
        int painted = 0;
        for (int y = 0; y < 40; ++y) {
            const std::string row = Row(image, y, 0, 40);
            painted += static_cast<int>(std::count(row.begin(), row.end(), '#'));
        }
        // One pixel for each step along the longer axis, with the end left out: (30,2) to (33,12)
        // gives max(3, 10) = 10. Counting the whole image also catches stray pixels away from the
        // line.
        EXPECT_EQ(painted, std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0)));
    }
}

// The raised frame of the framed statics: up the left side, then along the top.
TEST(QtDC, FrameCornerFromTwoLines) {
    QImage image = White();
    {
        CQtDC dc(image);
        dc.MoveTo(1, 19);
        dc.LineTo(1, 1);
        // This line starts at the current point (1,1), which the previous LineTo left out as its
        // end, so the corner is painted exactly by the join of the two.
        dc.LineTo(19, 1);
    }
    EXPECT_EQ(Row(image, 1, 0, 21), ".##################..");
    EXPECT_TRUE(IsBlack(image, 1, 19));
    EXPECT_TRUE(IsBlack(image, 1, 2));
    EXPECT_FALSE(IsBlack(image, 1, 20));
}

TEST(QtDC, RectangleWithOnePixelPenCoversLeftToRightMinusOne) {
    QImage image = White();
    {
        CQtDC dc(image);
        // No pen is selected, so the outline comes from the pen a new context starts with; the
        // checks expect it to be black and one pixel wide.
        dc.SelectObject(CBrush::Solid(RGB(255, 0, 0)));
        dc.Rectangle(2, 3, 8, 9);
    }
    EXPECT_EQ(Row(image, 3, 0, 10), "..######.."); // top edge: x 2 .. 7
    EXPECT_EQ(Row(image, 8, 0, 10), "..######.."); // bottom edge y = 8 = bottom - 1
    EXPECT_EQ(Row(image, 9, 0, 10), "..........");
    EXPECT_TRUE(IsBlack(image, 7, 5));             // right edge at right - 1
    EXPECT_EQ(image.pixel(3, 4), qRgb(255, 0, 0)); // interior filled with the brush
    // (3,4) and (6,7) are opposite corners of the interior, so the fill must reach right up to the
    // outline on all four sides.
    EXPECT_EQ(image.pixel(6, 7), qRgb(255, 0, 0));
}

TEST(QtDC, NullPenAndHollowBrush) {
    QImage image = White();
    {
        CQtDC dc(image);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(2, 2, 6, 6);
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(HOLLOW_BRUSH);
        dc.Rectangle(10, 10, 16, 16);
    }
    // Without an outline the brush itself covers the full x 2 .. 5, the same extent a rectangle
    // has with a pen.
    EXPECT_EQ(Row(image, 2, 0, 8), "..####..");
    EXPECT_EQ(Row(image, 5, 0, 8), "..####..");
    // The string starts at x = 8, so the marks at index 2 and 7 are the edges at x = 10 and 15;
    // the white between them shows the hollow brush left the inside alone.
    EXPECT_EQ(Row(image, 12, 8, 18), "..#....#..");
}

TEST(QtDC, FillRectIgnoresThePen) {
    QImage image = White();
    {
        CQtDC dc(image);
        // The right and bottom edges are excluded, so this fills x 1 .. 4 and y 1 .. 3. A pen
        // outline would turn the corner (1,1) black.
        dc.FillRect(CRect{1, 1, 5, 4}, CBrush::Solid(RGB(0, 0, 255)));
    }
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(4, 3), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 3), kWhite);
    EXPECT_EQ(image.pixel(4, 4), kWhite);
}

TEST(QtDC, PatternBrushIsTiledFromTheDeviceOrigin) {
    CBrush::Tile tile{};
    // The tile is stored row by row: i = 10 is column 2 of row 1, and (2 + 1) % 3 == 0 makes it
    // teal. As 3 does not divide 8, the diagonals break at tile edges, so a tile laid from a wrong
    // origin changes some pixels.
    for (int i = 0; i < 64; ++i) {
        tile[static_cast<std::size_t>(i)] =
            (i % 8 + i / 8) % 3 == 0 ? RGB(0, 128, 128) : RGB(192, 192, 192);
    }
    QImage image = White(40, 40);
    {
        CQtDC dc(image);
        // Two fills that meet, one at an odd offset: the tile lines up across both.
        dc.FillRect(CRect{3, 5, 20, 30}, CBrush::Pattern(tile));
        dc.FillRect(CRect{20, 5, 37, 30}, CBrush::Pattern(tile));
    }
    for (int y = 5; y < 30; ++y) {
        for (int x = 3; x < 37; ++x) {
            // The expected colour depends on the image position alone, not on the corner of the
            // fill: (3,5) takes entry 5 * 8 + 3 = 43. ASSERT stops at the first wrong pixel rather
            // than reporting up to 850 of them.
            const COLORREF want = tile[static_cast<std::size_t>((y % 8) * 8 + x % 8)];
            ASSERT_EQ(image.pixel(x, y), qRgb(GetRValue(want), GetGValue(want), GetBValue(want)))
                << x << "," << y;
        }
    }
}

TEST(QtDC, DottedAndWidePens) {
    QImage image = White(60, 20);
    {
        CQtDC dc(image);
        dc.SelectObject(CPen{PS_DOT, 1, RGB(0, 0, 0)});
        dc.MoveTo(0, 2);
        dc.LineTo(40, 2);
        // Centred on y = 10, a three pixel pen covers rows 9 .. 11. Row 13 is tested for being
        // clear, which leaves row 12 open.
        dc.SelectObject(CPen{PS_SOLID, 3, RGB(0, 0, 0)});
        dc.MoveTo(5, 10);
        dc.LineTo(30, 10);
    }
    const std::string dotted = Row(image, 2, 0, 40);
    EXPECT_NE(dotted.find('#'), std::string::npos);
    EXPECT_NE(dotted.find('.'), std::string::npos); // gaps
    EXPECT_TRUE(IsBlack(image, 15, 9));             // three pixels thick
    EXPECT_TRUE(IsBlack(image, 15, 11));
    EXPECT_FALSE(IsBlack(image, 15, 13));
}

// A dotted curve made of one-pixel steps keeps its dots instead of turning solid.
TEST(QtDC, DotsCarryOnFromOneLineToTheNext) {
    QImage image = White(60, 10);
    {
        CQtDC dc(image);
        dc.SelectObject(CPen{PS_DOT, 1, RGB(0, 0, 0)});
        dc.MoveTo(0, 5);
        // The path zigzags between rows 4 and 5, one column a step. If the dot pattern began again
        // at each LineTo, every step would paint its first pixel and the curve would look solid.
        for (int x = 1; x <= 48; ++x) {
            dc.LineTo(x, x % 2 == 0 ? 5 : 4);
        }
    }
    int painted = 0;
    for (int x = 0; x < 48; ++x) {
        // A column counts once, whichever of the two rows was hit. The bounds ask for more than a
        // quarter and less than three quarters of the 48 columns, without fixing the dot pattern
        // itself.
        painted += IsBlack(image, x, 4) || IsBlack(image, x, 5) ? 1 : 0;
    }
    EXPECT_GT(painted, 12);
    EXPECT_LT(painted, 36);
}

TEST(QtDC, AnisotropicMappingDrawsAtTheMappedPixels) {
    QImage image = White(100, 100);
    {
        CQtDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        // One logical unit becomes 10 pixels around the origin (50,50), so x = -2 lands on 50 - 20
        // = 30 and x = 2 on 70, which is left out as the end point.
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(10, 10);
        dc.SetViewportOrg(50, 50);
        dc.MoveTo(-2, 0);
        dc.LineTo(2, 0); // device 30 .. 69 on row 50
    }
    EXPECT_EQ(Row(image, 50, 28, 72), "..########################################..");
}

TEST(QtDC, TextOpaqueFillsTheCellsTransparentDoesNot) {
    QImage image = White(120, 40);
    int cellHeight = 0;
    int width = 0;
    {
        CQtDC dc(image);
        dc.SelectObject(CFont{"MS Sans Serif", 13, 0, FW_NORMAL});
        // The extent measured here fixes where the cells must end in the checks below, so the test
        // does not depend on which font the system supplies for the face name.
        const CSize extent = dc.GetTextExtent("Wi");
        cellHeight = extent.cy;
        width = extent.cx;
        dc.SetBkColor(RGB(0, 255, 0));
        dc.SetBkMode(OPAQUE);
        dc.TextOut(2, 2, "Wi");
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 0, 0));
        dc.TextOut(60, 2, "Wi");
    }
    EXPECT_EQ(cellHeight, 13);
    EXPECT_GT(width, 8);
    EXPECT_EQ(image.pixel(2, 2), qRgb(0, 255, 0)); // cell corner
    EXPECT_EQ(image.pixel(2 + width - 1, 2 + cellHeight - 1), qRgb(0, 255, 0));
    // The first column past the cells; the opaque background must not run beyond the measured
    // width.
    EXPECT_EQ(image.pixel(2 + width, 2), kWhite);
    EXPECT_EQ(image.pixel(60, 2), kWhite); // no background
    bool red = false;
    for (int y = 2; y < 2 + cellHeight; ++y) {
        for (int x = 60; x < 60 + width; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Glyph edges may be blended with the white behind them, so the test looks for one
            // pixel close to red instead of an exact colour.
            red = red || (c.red() > 200 && c.green() < 100);
        }
    }
    EXPECT_TRUE(red);
}

TEST(QtDC, ClippedTextStopsAtItsRectangle) {
    QImage image = White(200, 30);
    {
        CQtDC dc(image);
        dc.SetBkMode(TRANSPARENT);
        dc.ExtTextOut(2, 2, ETO_CLIPPED, CRect{0, 0, 20, 30}, "MMMMMMMMMMMMMMMM");
    }
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(Row(image, y, 20, 200).find('#'), std::string::npos) << y;
    }
    // Guards against passing because nothing was drawn at all: some ink must lie inside the
    // rectangle.
    EXPECT_NE(Row(image, 8, 0, 20).find('#'), std::string::npos);
}

TEST(QtDC, FontRequestsFollowHeightWidthAndWeight) {
    QImage image = White();
    CQtDC dc(image);
    dc.SelectObject(CFont{"Helv", 30, 0, FW_NORMAL});
    const TEXTMETRIC normal = dc.GetTextMetrics();
    // A positive height asks for the whole cell, ascent plus descent. A negative one, as below,
    // asks for the character height, which is the cell less its internal leading.
    EXPECT_EQ(normal.tmHeight, 30);
    EXPECT_EQ(normal.tmAscent + normal.tmDescent, 30);
    dc.SelectObject(CFont{"Helv", -20, 0, FW_NORMAL});
    EXPECT_EQ(dc.GetTextMetrics().tmHeight - dc.GetTextMetrics().tmInternalLeading, 20);
    dc.SelectObject(CFont{"Helv", 15, 12, FW_NORMAL});
    // A width other than zero asks for an average character width; one pixel of tolerance allows
    // for rounding.
    EXPECT_NEAR(dc.GetTextMetrics().tmAveCharWidth, 12, 1);
    const int narrow = dc.GetTextExtent("abcdef").cx;
    dc.SelectObject(CFont{"Helv", 15, 12, FW_HEAVY});
    EXPECT_GT(dc.GetTextExtent("abcdef").cx, narrow);
    EXPECT_EQ(dc.GetCharWidth('W') > dc.GetCharWidth('i'), true);
}

// Dense curves: the collected polyline keeps only the extremes of each pixel column, and the
// picture is exactly the one that drawing every segment gives.
TEST(QtDC, ReducedPolylinePaintsTheSamePixels) {
    auto draw = [](QImage& image, bool oneByOne) {
        CQtDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(7, 1); // seven samples per pixel column
        dc.SetViewportExt(1, 1);
        // Samples run from -50 to 50, so around y = 60 they land on rows 10 .. 110 and stay inside
        // the 120 rows. The last x, 1329, maps to about column 190 of 200.
        dc.SetViewportOrg(0, 60);
        dc.MoveTo(0, 0);
        unsigned seed = 12345;
        for (int x = 1; x < 7 * 190; ++x) {
            // Unsigned arithmetic wraps by definition, and the seed restarts on each call, so both
            // images get the same curve on every run.
            seed = seed * 1103515245u + 12345u;
            const int y = static_cast<int>((seed >> 16) % 101) - 50;
            if (oneByOne) {
                dc.Flush(); // every segment on its own
            }
            dc.LineTo(x, y);
        }
    };
    QImage reduced = White(200, 120);
    QImage plain = White(200, 120);
    draw(reduced, false);
    draw(plain, true);
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != reduced.pixel(x, y)) {
                // Only the first four differences are printed; the total is still checked at the
                // end.
                if (++differing < 5) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " plain " << IsBlack(plain, x, y);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// A run handed over as PolyDraw paints exactly what its MoveTo and LineTo calls paint one by
// one, in every mapping a plot uses (rounding halves on both sides of the origin included)
// and with every pen, across run boundaries and after a mapping change.
struct PolyDrawCase {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    int mapMode;
    CSize windowExt;
    CSize viewportExt;
    CPen pen;
};

class QtDCPolyDraw : public ::testing::TestWithParam<PolyDrawCase> {};

TEST_P(QtDCPolyDraw, PaintsTheSamePixelsAsItsMoveToAndLineToCalls) {
    const PolyDrawCase& c = GetParam();
    // A jagged curve with pen lifts, in logical units around the origin.
    std::vector<CPoint> points;
    std::vector<unsigned char> types;
    unsigned seed = 777;
    for (int x = -600; x < 600; ++x) {
        seed = seed * 1103515245u + 12345u;
        points.push_back({x, static_cast<int>((seed >> 16) % 301) - 150});
        types.push_back((seed >> 8) % 17 == 0 ? PT_MOVETO : PT_LINETO);
    }
    auto draw = [&](QImage& image, bool asRuns) {
        CQtDC dc(image);
        dc.SelectObject(c.pen);
        dc.SetMapMode(c.mapMode);
        dc.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
        dc.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
        dc.SetViewportOrg(100, 60);
        // Gives both routes the same current point, which matters when the curve begins with a
        // line rather than a move.
        dc.MoveTo(-5, 7);
        const std::size_t half = points.size() / 2;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i == half) {
                dc.SetViewportOrg(101, 61); // the current point is mapped anew
            }
            if (asRuns) {
                // Runs of 37 points, split at the mapping change.
                const std::size_t end =
                    std::min({i + 37, points.size(), i < half ? half : SIZE_MAX});
                // The run must end at the mapping change, or the loop would step over i == half
                // and never move the origin. With half = 600, sixteen runs of 37 reach 592 and the
                // next has only 8 points.
                dc.PolyDraw(&points[i], &types[i], static_cast<int>(end - i));
                // The loop's own increment then moves on to the first point after the run.
                i = end - 1;
            } else if (types[i] == PT_LINETO) {
                dc.LineTo(points[i].x, points[i].y);
            } else {
                dc.MoveTo(points[i].x, points[i].y);
            }
        }
    };
    QImage runs = White(200, 120);
    QImage calls = White(200, 120);
    draw(runs, true);
    draw(calls, false);
    EXPECT_TRUE(runs == calls);
}

// At 4 to 1 the logical values 2 and -2 fall on 0.5 and -0.5, the halves on both sides of the
// origin. The window extent of -3 turns the y axis over. In device units most of the curve lies
// outside the image, so runs also cross its edges.
INSTANTIATE_TEST_SUITE_P(
    Mappings, QtDCPolyDraw,
    ::testing::Values(
        PolyDrawCase{"DeviceUnits", MM_TEXT, {1, 1}, {1, 1}, CPen{PS_SOLID, 1, RGB(0, 0, 128)}},
        PolyDrawCase{"ZoomOutSeven", MM_ANISOTROPIC, {7, 7}, {1, 1}, CPen{PS_SOLID, 1, 0}},
        PolyDrawCase{"ZoomOutFourRoundsHalves", MM_ANISOTROPIC, {4, 4}, {1, 1}, CPen{PS_DOT, 1, 0}},
        PolyDrawCase{"ZoomInThree", MM_ANISOTROPIC, {1, 1}, {3, 3}, CPen{PS_DASH, 1, 0}},
        PolyDrawCase{"TwoThirdsFlipped", MM_ANISOTROPIC, {3, -3}, {2, 2}, CPen{PS_SOLID, 1, 0}},
        PolyDrawCase{"WidePen", MM_ANISOTROPIC, {5, 5}, {1, 1}, CPen{PS_SOLID, 2, 0}}),
    [](const ::testing::TestParamInfo<PolyDrawCase>& row) { return row.param.name; });

TEST(QtDC, DeviceSizeOfAnImage) {
    QImage image = White(123, 45);
    CQtDC dc(image);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 123);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 45);
    EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSY), 0);
}

TEST(PrinterDC, PrintsOnePageToPdf) {
    const QString path = QDir::temp().filePath(QStringLiteral("kaldera-printer-test.pdf"));
    // A file left from an earlier run could otherwise satisfy the checks on the content below.
    QFile::remove(path);
    {
        auto dc = CreatePdfPrinterDC(path.toStdString());
        const int width = dc->GetDeviceCaps(HORZRES);
        EXPECT_GT(width, 2000); // an A4 page at 300 dpi, less the margins
        EXPECT_GT(dc->GetDeviceCaps(VERTRES), width);
        EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), 300);
        EXPECT_GT(dc->GetTextExtent("123").cx, 0); // measures before the document starts
        EXPECT_EQ(dc->StartPage(), 0);             // no page before StartDoc
        ASSERT_GT(dc->StartDoc("DEDIRAZI"), 0);
        ASSERT_GT(dc->StartPage(), 0);
        dc->Rectangle(0, 0, 500, 500);
        dc->MoveTo(0, 0);
        dc->LineTo(500, 500);
        dc->TextOut(10, 600, "Quadratic Equation");
        EXPECT_GT(dc->EndPage(), 0);
        EXPECT_GT(dc->EndDoc(), 0);
        // The document is already closed, so a second EndDoc has nothing to end and reports 0.
        EXPECT_EQ(dc->EndDoc(), 0);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The document name is the title (written in UTF-16).
    const QByteArray title("\0D\0E\0D\0I\0R\0A\0Z\0I", 16);
    // Eight letters of two bytes each, high byte first, make 16. The length is given explicitly
    // because the array would otherwise end at the first zero byte.
    EXPECT_TRUE(pdf.contains(title));
}

TEST(PrinterDC, UnwritableFileFailsStartDoc) {
    auto dc = CreatePdfPrinterDC("/nonexistent-folder/out.pdf");
    // Zero and negative results both count as failure. No document is open afterwards, so
    // StartPage must refuse as well.
    EXPECT_LE(dc->StartDoc("DEDIRAZI"), 0);
    EXPECT_EQ(dc->StartPage(), 0);
}
