#include "PlotTestSupport.h"

#include "PlotMenuIds.h"

#include "CGraphSetupDlg.h"
#include "CMenu.h"
#include "MessageBox.h"
#include "MessageBoxCapture.h"
#include "RunSettings.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// For its lifetime makes every write beyond a file size limit fail with EFBIG (as on a full
// disk; the SIGXFSZ signal that would end the process is ignored meanwhile), even for root;
// the earlier limit and signal handling come back afterwards.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_previousAction);
        m_saved = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit limited = m_previous;
        limited.rlim_cur = std::min(bytes, m_previous.rlim_max);
        m_set = m_saved && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~CFileSizeLimit() {
        if (m_saved) {
            setrlimit(RLIMIT_FSIZE, &m_previous);
        }
        sigaction(SIGXFSZ, &m_previousAction, nullptr);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool IsSet() const { return m_set; }

private:
    rlimit m_previous{};
    struct sigaction m_previousAction {};
    bool m_saved = false;
    bool m_set = false;
};

QImage ReadPng(const std::string& path) {
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

class PlotPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        plot = std::make_unique<CPlotWnd>(nullptr, HalfLineDescription());
        ResizeClient(*plot, 400, 328);
        ProcessEvents(20);
    }
    void TearDown() override {
        CaptureMessageBoxes();
        plot.reset();
    }
    std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
    // From now on the text of every message box is kept in shown, and the box answered OK.
    void RecordMessageBoxText() {
        SetMessageBoxHook([this](const MessageBoxInfo& info) {
            shown = info.text;
            return IDOK;
        });
    }

    QTemporaryDir dir;
    std::unique_ptr<CPlotWnd> plot;
    std::string shown;
};

TEST_F(PlotPictureTest, SavePictureFollowsPrintSetupAndExitIsLast) {
    CMenu* file = plot->GetMenu()->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < file->GetMenuItemCount(); ++i) {
        items.push_back(file->GetMenuItemID(i) == 0
                            ? "-"
                            : file->GetMenuString(static_cast<unsigned>(i), MF_BYPOSITION));
    }
    EXPECT_EQ(items, (std::vector<std::string>{"&Print", "Print &Setup", "Sa&ve Picture...", "-",
                                               "&Exit"}));
    EXPECT_EQ(file->GetMenuItemID(2), ID_PLOT_SAVE_PICTURE);
    EXPECT_EQ(file->GetMenuItemID(4), ID_PLOT_EXIT);
}

TEST_F(PlotPictureTest, PngAndTheClipboardHoldTheScreenPixels) {
    const QImage screen = GrabClient(*plot);
    ASSERT_TRUE(plot->SavePicture(PathOf("plot.png")));
    const QImage saved = ReadPng(PathOf("plot.png"));
    EXPECT_EQ(saved.size(), QSize(400, 328));
    EXPECT_TRUE(saved == screen);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(plot->GetSafeHwnd(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(copied == screen);
}

// What an SVG file holds: how many of each element, the texts (each followed by '|'), the
// view box, and the parser's complaint (empty when it parsed).
struct SvgContents {
    std::map<std::string, int> elements;
    std::string texts;
    std::string viewBox;
    std::string error;
};

SvgContents ReadSvg(const std::string& path) {
    SvgContents svg;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        svg.error = "cannot open " + path;
        return svg;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const std::string name = xml.name().toString().toStdString();
        ++svg.elements[name];
        if (name == "svg") {
            svg.viewBox = xml.attributes().value("viewBox").toString().toStdString();
        } else if (name == "text") {
            svg.texts += xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            svg.texts += '|';
        }
    }
    if (xml.hasError()) {
        svg.error = xml.errorString().toStdString();
    }
    return svg;
}

// The SVG is a drawing: the curve and the axes as polylines and lines, the tick labels and
// the caption as texts, no embedded bitmap.
TEST_F(PlotPictureTest, SvgHoldsPolylinesAndTextsAtTheWindowSize) {
    const std::string path = PathOf("plot.svg");
    ASSERT_TRUE(plot->SavePicture(path));
    SvgContents svg = ReadSvg(path);
    EXPECT_EQ(svg.error, "");
    EXPECT_EQ(svg.viewBox, "0 0 400 328");
    EXPECT_GT(svg.elements["polyline"], 0);
    EXPECT_EQ(svg.elements["image"], 0);
    EXPECT_NE(svg.texts.find("|-10|"), std::string::npos) << svg.texts; // a tick label
    EXPECT_NE(svg.texts.find("X"), std::string::npos) << svg.texts;     // an axis letter
}

// The pixel columns where the polylines drawn with stroke colour have a point.
std::set<int> ColumnsWithPoints(const std::string& path, const QString& stroke) {
    std::set<int> columns;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return columns;
    }
    QXmlStreamReader xml(&file);
    QString groupStroke;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QStringLiteral("g")) {
            groupStroke = xml.attributes().value("stroke").toString();
        } else if (xml.name() == QStringLiteral("polyline") && groupStroke == stroke) {
            const QString points = xml.attributes().value("points").toString();
            for (const QString& point : points.split(' ', Qt::SkipEmptyParts)) {
                columns.insert(qRound(point.section(',', 0, 0).toDouble()));
            }
        }
    }
    return columns;
}

// With Fine Plot the drawing saved at Zoom in 20 has a curve point in every pixel column the
// curve crosses; without it, one every 20 columns.
TEST_F(PlotPictureTest, FinePlotSvgHasAPointPerPixelColumn) {
    GraphState().zoomIn = 1;
    GraphState().zoom = 20;
    RunSettings().FinePlot = 1;
    plot->Redraw();
    ProcessEvents(20);
    ASSERT_TRUE(plot->SavePicture(PathOf("fine.svg")));
    RunSettings().FinePlot = 0;
    plot->Redraw();
    ProcessEvents(20);
    ASSERT_TRUE(plot->SavePicture(PathOf("plain.svg")));

    // F(x) = x / 2 runs from x = -10 to 10 (exclusive): columns 0 to 399.
    const std::set<int> fine = ColumnsWithPoints(PathOf("fine.svg"), "#000080");
    ASSERT_FALSE(fine.empty());
    EXPECT_EQ(*fine.begin(), 0);
    EXPECT_EQ(*fine.rbegin(), 399);
    EXPECT_EQ(fine.size(), 400u);
    const std::set<int> plain = ColumnsWithPoints(PathOf("plain.svg"), "#000080");
    EXPECT_EQ(plain.size(), 20u);
}

// The mouse tip belongs to the window, not to the plot: pictures taken while it shows leave
// it out, and it stays on screen.
TEST_F(PlotPictureTest, PicturesLeaveOutTheMouseTip) {
    const QImage plain = GrabClient(*plot);
    RestMouseOn(*plot, QPoint(260, 100));
    ASSERT_EQ(plot->TipText(), "x = 60   F(x) = 30");
    const QImage withTip = GrabClient(*plot);
    ASSERT_FALSE(withTip == plain);

    ASSERT_TRUE(plot->SavePicture(PathOf("plot.png")));
    EXPECT_TRUE(ReadPng(PathOf("plot.png")) == plain);
    ASSERT_TRUE(plot->SavePicture(PathOf("plot.svg")));
    const SvgContents svg = ReadSvg(PathOf("plot.svg"));
    EXPECT_EQ(svg.error, "");
    for (const char* tipPart : {"x = 60", "F(x)"}) {
        EXPECT_EQ(svg.texts.find(tipPart), std::string::npos) << svg.texts;
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(plot->GetSafeHwnd(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
                plain);

    ProcessEvents(20);
    EXPECT_EQ(plot->TipText(), "x = 60   F(x) = 30");
    EXPECT_TRUE(GrabClient(*plot) == withTip);
}

// A write that cannot be done shows a message box naming the file and leaves nothing
// under its name.
TEST_F(PlotPictureTest, FailedWriteIntoAMissingFolderNamesTheFile) {
    RecordMessageBoxText();
    const std::string missing = PathOf("no such folder/plot.png");
    EXPECT_FALSE(plot->SavePicture(missing));
    EXPECT_NE(shown.find(missing), std::string::npos) << shown;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

// A write that fails after the file was opened (here by the file size limit, as on a full
// disk) keeps the earlier file under the name as it was, leaves no part of the new picture
// in the folder and shows a message box naming the file.
TEST_F(PlotPictureTest, FailedWriteOfAnOpenFileKeepsTheEarlierFile) {
    constexpr qint64 kLimit = 512;
    RecordMessageBoxText();
    for (const char* name : {"plot.png", "plot.svg"}) {
        const QString whole =
            QString::fromStdString(PathOf("whole")) + "." + QFileInfo(name).suffix();
        ASSERT_TRUE(plot->SavePicture(whole.toStdString()));
        ASSERT_GT(QFileInfo(whole).size(), kLimit) << "the picture must not fit the limit";
        ASSERT_TRUE(QFile::remove(whole));

        const std::string earlier = PathOf(name);
        {
            QFile file(QString::fromStdString(earlier));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        shown.clear();
        bool saved = true;
        {
            const CFileSizeLimit limit(kLimit);
            ASSERT_TRUE(limit.IsSet());
            saved = plot->SavePicture(earlier);
        }
        EXPECT_FALSE(saved) << name;
        EXPECT_NE(shown.find(earlier), std::string::npos) << shown;
        QFile file(QString::fromStdString(earlier));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("earlier")) << name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        ASSERT_TRUE(file.remove());
    }
}

// A name that is not a file (here a named pipe) is refused with the message and left as it
// was: writing beside it and renaming would put a file in its place. A symbolic link to a
// file is written through and stays a link.
TEST_F(PlotPictureTest, PipeIsRefusedAndALinkIsWrittenThrough) {
    RecordMessageBoxText();
    const std::string pipe = PathOf("pipe.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(plot->SavePicture(pipe));
    EXPECT_EQ(shown, "The picture could not be written to " + pipe + ".");
    struct stat status {};
    ASSERT_EQ(lstat(pipe.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));

    const std::string target = PathOf("target.svg");
    {
        QFile file(QString::fromStdString(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    const std::string link = PathOf("link.svg");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    shown.clear();
    EXPECT_TRUE(plot->SavePicture(link));
    EXPECT_EQ(shown, "");
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    const SvgContents svg = ReadSvg(target);
    EXPECT_EQ(svg.error, "");
    EXPECT_EQ(svg.viewBox, "0 0 400 328");
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::System);
    names.sort();
    EXPECT_EQ(names, (QStringList{"link.svg", "pipe.png", "target.svg"}));
}

TEST_F(PlotPictureTest, FailedWriteIntoAReadOnlyFolderKeepsTheEarlierFile) {
    RecordMessageBoxText();

    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    const std::string earlier = PathOf("locked/plot.svg");
    {
        QFile file(QString::fromStdString(earlier));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    chmod(PathOf("locked").c_str(), 0555);
    if (access(PathOf("locked").c_str(), W_OK) == 0) {
        chmod(PathOf("locked").c_str(), 0755);
        GTEST_SKIP() << "running as a user who may write into any folder";
    }
    EXPECT_FALSE(plot->SavePicture(earlier));
    EXPECT_NE(shown.find(earlier), std::string::npos) << shown;
    QFile file(QString::fromStdString(earlier));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("earlier"));
    EXPECT_EQ(QDir(QString::fromStdString(PathOf("locked"))).entryList(QDir::Files).size(), 1);
    chmod(PathOf("locked").c_str(), 0755);
}

} // namespace
