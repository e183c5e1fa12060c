/*
 * Exercises one plot window from painting to printing by driving it as a user would and checking
 * what comes out. Menu commands go in through OnCommand and mouse moves through QTest. Results are
 * read back as pixels, menu check marks, paint counts, or text that pdfinfo and pdftotext extract
 * from a printed file. Painting and the mouse tip depend on the event loop, so tests let events
 * run before they look. Run settings, graph state, the caption, the application printer and the
 * print dialog hook are reached through global functions, not through the window.
 */
#include "PlotTestSupport.h"

#include "PlotMenuIds.h"

#include "CGraphSetupDlg.h"
#include "CMenu.h"
#include "CPlotCaption.h"
#include "CPrinterDC.h"
#include "PrintDialogs.h"
#include "RunSettings.h"

#include <QFile>
#include <QMouseEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// qRgb sets alpha to 255, so these match only fully opaque pixels of exactly this colour.
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(192, 192, 192);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);

class PlotWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        plot = std::make_unique<CPlotWnd>(nullptr, HalfLineDescription());
        // 328 is the 28-pixel caption strip plus a plot area of 300, which puts the origin at
        // (200, 28 + 150); the pixel positions in the tests rest on this.
        ResizeClient(*plot, 400, 328);
        ProcessEvents(20);
    }
    void TearDown() override {
        // A hook may capture a test's locals by reference, as the counter in the PDF test, so it
        // must not outlive the test.
        SetPrintDialogHook({});
        plot.reset();
    }
    std::unique_ptr<CPlotWnd> plot;
};

TEST_F(PlotWindowTest, PaintsWhiteAreaGreyGridBlackAxesAndTheCurve) {
    ASSERT_EQ(PlotClient(*plot)->size(), QSize(400, 328));
    const QImage image = GrabClient(*plot);
    // Origin in the middle of the area below the 28-pixel caption strip: (200, 178).
    EXPECT_EQ(image.pixel(205, 183), White);
    EXPECT_EQ(image.pixel(395, 323), White);
    // The other coordinate keeps clear of the crossing grid lines: 305 lies between the vertical
    // ones at 300 and 310, so only the horizontal line can make this pixel grey.
    EXPECT_EQ(image.pixel(305, 188), Grey);  // horizontal grid line at 178 + 10
    EXPECT_EQ(image.pixel(210, 250), Grey);  // vertical grid line at 200 + 10
    EXPECT_EQ(image.pixel(300, 178), Black); // x axis
    EXPECT_EQ(image.pixel(200, 300), Black); // y axis
    // F(x) = x / 2 passes (200 + 60, 178 - 30) and (200 - 64, 178 + 32).
    EXPECT_EQ(image.pixel(260, 148), Navy);
    // The point before is also a grid crossing, 60 and 30 being multiples of 10, so navy there
    // shows the curve lying over the grid; this one is off the grid lines.
    EXPECT_EQ(image.pixel(136, 210), Navy);
    // Black border of the plot area.
    EXPECT_EQ(image.pixel(0, 250), Black);
    // The caption strip above the area is not the plot's white.
    EXPECT_NE(image.pixel(200, 14), White);
}

TEST_F(PlotWindowTest, TitleCaptionAndPrintSizeMenu) {
    EXPECT_EQ(plot->GetWindowText(), "Quadratic Equation");
    EXPECT_TRUE(PlotCaption().IsCreated());
    EXPECT_EQ(PlotCaption().GetWindowText(), "F(X) = .50X");
    EXPECT_EQ(PlotCaption().GetWindowRect().Width(), 400);

    CMenu* sizes = plot->GetMenu()->GetSubMenu(2);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED); // 80 %
    // The menu position and the stored setting are different numbers: position 4 stores 3, and
    // position 0 further down stores 10.
    plot->OnCommand(BN_CLICKED, ID_PRINT_SIZE_FIRST + 4);
    EXPECT_EQ(RunSettings().PrintSize, 3);
    EXPECT_EQ(sizes->GetMenuState(4, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(sizes->GetMenuState(1, MF_BYPOSITION) & MF_CHECKED, 0u);
    plot->OnCommand(BN_CLICKED, ID_PRINT_SIZE_FIRST);
    EXPECT_EQ(RunSettings().PrintSize, 10);
    EXPECT_EQ(sizes->GetMenuState(0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
}

// Fine Plot is one setting for every plot window: its check item follows the setting in each
// window's Graph menu, after a separator below Setup, and every window repaints.
TEST_F(PlotWindowTest, FinePlotIsACheckItemOfEveryPlotWindow) {
    CMenu* graph = plot->GetMenu()->GetSubMenu(1);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->GetMenuItemCount(), 3);
    EXPECT_EQ(graph->GetMenuItemID(0), ID_GRAPH_SETUP);
    EXPECT_EQ(graph->GetMenuItemID(1), 0); // separator
    EXPECT_EQ(graph->GetMenuItemID(2), ID_GRAPH_FINE_PLOT);
    EXPECT_EQ(graph->GetMenuString(2, MF_BYPOSITION), "&Fine Plot");
    EXPECT_EQ(graph->GetMenuState(ID_GRAPH_FINE_PLOT, MF_BYCOMMAND) & MF_CHECKED, 0u);

    CPlotWnd other(nullptr, HalfLineDescription());
    ProcessEvents(20);
    // Taken after the events have run, so that the new window's first paints are not mistaken for
    // the repaint the command causes.
    const int paints = other.PaintCount();
    plot->OnCommand(BN_CLICKED, ID_GRAPH_FINE_PLOT);
    EXPECT_EQ(RunSettings().FinePlot, 1);
    for (CPlotWnd* window : {plot.get(), &other}) {
        EXPECT_EQ(window->GetMenu()->GetMenuState(ID_GRAPH_FINE_PLOT, MF_BYCOMMAND) & MF_CHECKED,
                  MF_CHECKED);
    }
    ProcessEvents(20);
    EXPECT_GT(other.PaintCount(), paints);
    // A window opened later shows the setting as it is.
    CPlotWnd later(nullptr, HalfLineDescription());
    EXPECT_EQ(later.GetMenu()->GetMenuState(ID_GRAPH_FINE_PLOT, MF_BYCOMMAND) & MF_CHECKED,
              MF_CHECKED);
    // Switched off from the other window, so the check mark in the first one has to follow a
    // command it did not receive.
    other.OnCommand(BN_CLICKED, ID_GRAPH_FINE_PLOT);
    EXPECT_EQ(RunSettings().FinePlot, 0);
    EXPECT_EQ(graph->GetMenuState(ID_GRAPH_FINE_PLOT, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(PlotWindowTest, AnIdleWindowStopsPainting) {
    // The caption strip is set at every paint; setting it repaints the window below it.
    ProcessEvents(100);
    const int settled = plot->PaintCount();
    ProcessEvents(300);
    EXPECT_EQ(plot->PaintCount(), settled);
    plot->Invalidate(true);
    ProcessEvents(100);
    EXPECT_GT(plot->PaintCount(), settled);
    // Some extra paints are allowed because setting the caption repaints the window; a paint that
    // kept triggering the next would exceed the bound.
    EXPECT_LE(plot->PaintCount(), settled + 3);
}

TEST_F(PlotWindowTest, ResizeRepaintsWithTheOriginInTheMiddle) {
    const int before = plot->PaintCount();
    ResizeClient(*plot, 300, 228);
    ProcessEvents(20);
    EXPECT_GT(plot->PaintCount(), before);
    const QImage image = GrabClient(*plot);
    EXPECT_EQ(image.pixel(150, 60), Black);  // y axis at 150
    EXPECT_EQ(image.pixel(250, 128), Black); // x axis at 28 + 100
    EXPECT_EQ(PlotCaption().GetWindowRect().Width(), 300);
}

TEST_F(PlotWindowTest, ExitClosesTheWindowButKeepsTheObject) {
    EXPECT_TRUE(plot->IsAlive());
    // Only the window goes away here; the fixture still owns the object, so the queries below are
    // valid and TearDown deletes it.
    plot->OnCommand(BN_CLICKED, IDOK);
    ProcessEvents(10);
    EXPECT_FALSE(plot->IsAlive());
    EXPECT_FALSE(plot->IsWindow());
    EXPECT_FALSE(PlotCaption().IsCreated());
}

TEST_F(PlotWindowTest, MouseTipShowsTheSampledPointWhileTheMouseRests) {
    QWidget* client = PlotClient(*plot);
    // Only the horizontal position counts: 260 - 200 gives x = 60 and F = 30, although the mouse
    // is at height 100 and not on the curve.
    QTest::mouseMove(client, QPoint(260, 100));
    ProcessEvents(600);
    EXPECT_EQ(plot->TipText(), "x = 60   F(x) = 30");
    QTest::mouseMove(client, QPoint(100, 100));
    EXPECT_EQ(plot->TipText(), ""); // moving hides it at once
    ProcessEvents(600);
    EXPECT_EQ(plot->TipText(), "x = -100   F(x) = -50");
}

// pdfinfo's value of a field, e.g. "Pages".
std::string PdfInfo(const std::string& path, const std::string& field) {
    const std::string info = RunCommand("pdfinfo '" + path + "'");
    const std::size_t at = info.find(field + ":");
    // Also the way out when the command failed, since its output is then empty.
    if (at == std::string::npos) {
        return {};
    }
    // Skips the colon and the padding, so "Pages:      1" gives "1"; the value ends at the line
    // break.
    std::size_t begin = info.find_first_not_of(' ', at + field.size() + 1);
    return info.substr(begin, info.find('\n', begin) - begin);
}

TEST_F(PlotWindowTest, PrintsOnePageToPdfThroughThePrintDialog) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("plot.pdf").toStdString();
    AppPrinter().setOutputFormat(QPrinter::PdfFormat);
    AppPrinter().setOutputFileName(QString::fromStdString(path));
    int shown = 0;
    // Takes the place of the dialog and answers as if the user had pressed OK; the count shows
    // that it was asked exactly once.
    SetPrintDialogHook([&](QPrinter&) {
        ++shown;
        return IDOK;
    });
    plot->OnCommand(BN_CLICKED, ID_PLOT_PRINT);
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(path)));
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    EXPECT_EQ(PdfInfo(path, "Title"), "DEDIRAZI");
    const std::string text = RunCommand("pdftotext -layout '" + path + "' -");
    EXPECT_NE(text.find("Quadratic Equation"), std::string::npos) << text;
    EXPECT_NE(text.find("Solution: X1 = 0.0000"), std::string::npos) << text;
    EXPECT_NE(text.find("Solution: X2 = -0.0000"), std::string::npos) << text;
    // The equation is drawn a character at a time; its letters are all there.
    EXPECT_NE(text.find("F(X)"), std::string::npos) << text;
    EXPECT_NE(text.find(".50X"), std::string::npos) << text;
    // The printer is shared, so it must not keep pointing into the temporary folder, which is
    // deleted when the test ends.
    AppPrinter().setOutputFileName({});
}

TEST_F(PlotWindowTest, CancelInThePrintDialogPrintsNothing) {
    QTemporaryDir dir;
    // The folder exists, so a missing file afterwards comes from the cancelled dialog and not from
    // a bad path.
    const QString path = dir.filePath("cancelled.pdf");
    AppPrinter().setOutputFormat(QPrinter::PdfFormat);
    AppPrinter().setOutputFileName(path);
    SetPrintDialogHook([](QPrinter&) { return IDCANCEL; });
    plot->OnCommand(BN_CLICKED, ID_PLOT_PRINT);
    EXPECT_FALSE(QFile::exists(path));
    AppPrinter().setOutputFileName({});
}

TEST_F(PlotWindowTest, FailingPrintJobReportsNothing) {
    // A PDF file in a folder that does not exist: the document cannot start.
    std::unique_ptr<CPrinterDC> dc = CreatePdfPrinterDC("/nonexistent-folder/plot.pdf");
    EXPECT_FALSE(plot->PrintOn(*dc));
    EXPECT_TRUE(plot->IsAlive());
}

TEST_F(PlotWindowTest, PrintsTheLegendAtZoomOut100InUnderOneMegabyte) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("zoom.pdf").toStdString();
    GraphState().zoom = 100;
    CPlotDescription description = HalfLineDescription();
    description.legend = {"F(x)"};
    CPlotWnd other(nullptr, description);
    {
        // The printer DC is destroyed at the end of this block, before the tools read the file.
        std::unique_ptr<CPrinterDC> dc = CreatePdfPrinterDC(path);
        EXPECT_TRUE(other.PrintOn(*dc));
    }
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    const std::string text = RunCommand("pdftotext '" + path + "' -");
    EXPECT_NE(text.find("F(x)"), std::string::npos) << text;
    // A missing file has size 0 and would pass this check; the page count above rules that out.
    EXPECT_LT(QFile(QString::fromStdString(path)).size(), 1024 * 1024);
}

} // namespace
