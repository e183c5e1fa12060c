#include "CToolDialog.h"

#include "AppSettings.h"
#include "F1Filter.h"
#include "Help.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kTemplateId = 9103;

// A plot window stand-in that records what the tool asks of it.
struct PlotLog {
    int created = 0;
    int activated = 0;
    int redrawn = 0;
    int destroyed = 0;
    bool alive = false;
};

class CFakePlot : public CToolPlot {
public:
    explicit CFakePlot(PlotLog& log) : m_log(log) {
        ++m_log.created;
        m_log.alive = true;
    }
    bool IsAlive() const override { return m_log.alive; }
    void Activate() override { ++m_log.activated; }
    void Redraw() override { ++m_log.redrawn; }
    void Destroy() override {
        ++m_log.destroyed;
        m_log.alive = false;
    }

private:
    PlotLog& m_log;
};

class CTestTool : public CToolDialog {
public:
    explicit CTestTool(PlotLog& log) : CToolDialog(kTemplateId, 2011), m_log(log) {}
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
        return true;
    }
    void ValuesChanged() { RedrawPlot(); }
    std::size_t Buttons() const { return PictureButtonCount(); }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override {
        return std::make_unique<CFakePlot>(m_log);
    }

private:
    PlotLog& m_log;
};

class ToolDialogFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterDialogTemplate(DialogTemplate{kTemplateId,
                                              "Tool",
                                              {0, 0, 200, 100},
                                              WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                              "MS Sans Serif",
                                              8,
                                              0,
                                              {
                                                  EditText(110, 10, 10, 40, 12),
                                                  OwnerDrawButton("OK", IDOK, 10, 60, 42, 24),
                                                  OwnerDrawButton("Help", 105, 60, 60, 42, 24),
                                                  OwnerDrawButton("Plot", 106, 110, 60, 42, 24),
                                              }});
    }
    void SetUp() override { ASSERT_TRUE(tool.Create()); }
    void TearDown() override {
        tool.DestroyWindow();
        WinHelp(HELP_QUIT);
        BackgroundStyle = 0;
    }
    void Click(int id) { tool.OnCommand(BN_CLICKED, id); }

    PlotLog log;
    CTestTool tool{log};
};

TEST_F(ToolDialogFixture, PlotCreatesOnceThenActivatesAndRecomputeRedraws) {
    Click(IDC_TOOL_PLOT);
    Click(IDC_TOOL_PLOT);
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(log.activated, 1);
    tool.ValuesChanged();
    EXPECT_EQ(log.redrawn, 1);
    log.alive = false; // the user closed the plot window
    tool.ValuesChanged();
    EXPECT_EQ(log.redrawn, 1);
    EXPECT_EQ(tool.PlotWindow(), nullptr);
    Click(IDC_TOOL_PLOT); // a new one at once
    EXPECT_EQ(log.created, 2);
    EXPECT_NE(tool.PlotWindow(), nullptr);
}

TEST_F(ToolDialogFixture, ADialogObjectRunAgainKeepsOneObjectPerPictureButton) {
    EXPECT_EQ(tool.Buttons(), 3u);
    tool.DestroyWindow();
    ASSERT_TRUE(tool.Create()); // as the one Graph Setup dialog does on every opening
    EXPECT_EQ(tool.Buttons(), 3u);
}

TEST_F(ToolDialogFixture, ClosingTheToolDestroysItsPlot) {
    Click(IDC_TOOL_PLOT);
    Click(IDOK);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(tool.PlotWindow(), nullptr);
}

TEST_F(ToolDialogFixture, EscapeAlsoClosesThePlot) {
    Click(IDC_TOOL_PLOT);
    QTest::keyClick(tool.GetSafeHwnd(), Qt::Key_Escape);
    EXPECT_EQ(log.destroyed, 1);
}

TEST_F(ToolDialogFixture, HelpButtonAndF1ReachTheSameTopic) {
    Click(IDC_TOOL_HELP);
    const std::string page = CurrentHelpPage();
    EXPECT_NE(page.find("2011"), std::string::npos) << page;
    WinHelp(HELP_QUIT);
    HelpMessageId = RegisterWindowMessage("commdlg_help");
    InstallF1Filter(HelpMessageId);
    QTest::keyClick(tool.GetDlgItem(110)->GetSafeHwnd(), Qt::Key_F1);
    QApplication::processEvents();
    RemoveF1Filter();
    EXPECT_EQ(CurrentHelpPage(), page);
}

TEST_F(ToolDialogFixture, BackgroundFollowsTheSettingAndButtonsKeepTheirFace) {
    QWidget* window = tool.GetSafeHwnd();
    BackgroundStyle = 0;
    QImage plain = window->grab().toImage();
    EXPECT_EQ(plain.pixel(plain.width() - 2, plain.height() - 2), qRgb(192, 192, 192));
    BackgroundStyle = 4;
    window->update();
    const QImage pattern = window->grab().toImage();
    // PATTERN4, row 1 "WWWWWWWT": somewhere along the top rows the tile shows teal and white.
    bool teal = false, white = false;
    for (int x = 0; x < 8; ++x) {
        teal = teal || pattern.pixel(x, 0) == qRgb(0, 128, 128);
        white = white || pattern.pixel(x, 0) == qRgb(255, 255, 255);
    }
    EXPECT_TRUE(teal);
    EXPECT_TRUE(white);
    // The middle of the OK button is not patterned.
    QWidget* ok = tool.GetDlgItem(IDOK)->GetSafeHwnd();
    const QImage button = ok->grab().toImage();
    EXPECT_NE(button.pixel(3, button.height() / 2), qRgb(0, 128, 128));
}

} // namespace
