/*
 * Runs a tool dialog built from a table of numeric fields through creation, edits, plotting, help
 * and closing. The test subclass fills in the virtual hooks the base dialog calls: it logs the
 * field values at each recompute and hands out fake plots instead of windows. The fakes write to a
 * PlotLog owned by the fixture, so the counts remain readable after the tool has let go of a plot.
 * A test can also clear the log's alive flag to act as a user who closes the plot window.
 */
#include "CToolDialog.h"

#include "F1Filter.h"
#include "Help.h"
#include "QuadraticIds.h"
#include "RunSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kTemplateId = 9103;
// The test tool's two fields; its help goes to a topic the help file has.
constexpr int kFieldA = 110;
constexpr int kFieldStep = 111;
constexpr unsigned long kHelpContext = HELP_QUADRATIC;

// A plot window stand-in that records what the tool asks of it.
struct PlotLog {
    int created = 0;
    int activated = 0;
    int redrawn = 0;
    int destroyed = 0;
    // One flag serves whichever plot is current: creating a plot sets it, Destroy clears it, and a
    // test may clear it directly without Destroy being counted.
    bool alive = false;
    std::function<void()> onDestroy; // runs as the plot is destroyed
};

class CFakePlot : public CToolPlot {
public:
    // Keeps a reference, so the log must outlive the plot.
    explicit CFakePlot(PlotLog& log) : m_log(log) {
        ++m_log.created;
        m_log.alive = true;
    }
    bool IsAlive() const override { return m_log.alive; }
    void Activate() override { ++m_log.activated; }
    void Redraw() override { ++m_log.redrawn; }
    void Destroy() override {
        ++m_log.destroyed;
        // Cleared before the callback runs, so code in onDestroy already sees a dead plot.
        m_log.alive = false;
        if (m_log.onDestroy) {
            m_log.onDestroy();
        }
    }

private:
    PlotLog& m_log;
};

// Each row gives id, type flags, minimum, maximum, initial value and accessible name. The set-up
// test walks this same table, but its expected texts "3" and "10" are written out there and must
// follow a change of the initial values.
constexpr CToolField kFields[] = {
    {kFieldA, NE_DECIMAL, -99, 99, 3, "A"},
    {kFieldStep, NE_DECIMAL | NE_INTEGER, 0, 200, 10, "Step"},
};

// Records every recompute with the values it read.
class CTestTool : public CToolDialog {
public:
    explicit CTestTool(PlotLog& log)
        : CToolDialog(kTemplateId, kHelpContext, kFields), m_log(log) {}
    // Asks for a redraw alone; it adds no entry to recomputes.
    void ValuesChanged() { RedrawPlot(); }
    std::size_t Buttons() const { return PictureButtonCount(); }
    CNumEdit& FieldOf(int id) { return Field(id); }
    void Write(const CResultTable& table) { WriteResultTable(table); }

    std::vector<std::pair<double, double>> recomputes;
    bool closesPlotFirst = false;

protected:
    bool ClosesPlotBeforeEnding() const override { return closesPlotFirst; }
    void Recompute() override {
        // Reads both fields on each call, so an entry logged before the second field was attached
        // could not hold its initial value. The set-up test builds on this.
        recomputes.emplace_back(FieldValue(kFieldA), FieldValue(kFieldStep));
    }
    // Ownership of the new fake passes to the caller; the test keeps track of it through the log
    // alone.
    std::unique_ptr<CToolPlot> CreatePlotWindow() override {
        return std::make_unique<CFakePlot>(m_log);
    }

private:
    PlotLog& m_log;
};

std::vector<DialogControl> TestControls() {
    std::vector<DialogControl> controls{
        EditText(kFieldA, 10, 10, 40, 12),
        EditText(kFieldStep, 60, 10, 40, 12),
        OwnerDrawButton("OK", IDOK, 10, 60, 42, 24),
        OwnerDrawButton("Help", IDC_TOOL_HELP, 60, 60, 42, 24),
        OwnerDrawButton("Plot", IDC_TOOL_PLOT, 110, 60, 42, 24),
    };
    // Twelve labels with consecutive ids, enough for three rows of four cells. Positions repeat
    // after four ids (137 and 141 both get x = 50), which does not matter as the tests read just
    // their text.
    for (int id = IDC_RESULT_TABLE; id < IDC_RESULT_TABLE + 12; ++id) {
        controls.push_back(RText("", id, 10 + (id % 4) * 40, 30, 36, 10));
    }
    return controls;
}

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
                                              TestControls()});
    }
    void SetUp() override { ASSERT_TRUE(tool.Create()); }
    void TearDown() override {
        // Runs also after tests that have already closed the dialog with OK or Escape.
        tool.DestroyWindow();
        // Closes help so that a page opened by one test is not found by the next.
        WinHelp(HELP_QUIT);
    }
    // Calls the command handler directly, without a mouse event, so the buttons need not be
    // visible.
    void Click(int id) { tool.OnCommand(BN_CLICKED, id); }

    // Declared before the tool, which holds a reference to it: members are destroyed in reverse
    // order, so the log is still there while the tool goes.
    PlotLog log;
    CTestTool tool{log};
};

TEST_F(ToolDialogFixture, SetUpAttachesTheTableThenRecomputesOnceWithEveryInitialValue) {
    // A single entry with both initial values shows that the recompute waits until the whole table
    // is attached, rather than running once per field.
    EXPECT_EQ(tool.recomputes, (std::vector<std::pair<double, double>>{{3, 10}}));
    for (const CToolField& row : kFields) {
        CNumEdit& field = tool.FieldOf(row.id);
        EXPECT_EQ(field.TypeFlags(), row.type) << row.name;
        EXPECT_EQ(field.Minimum(), row.minimum) << row.name;
        EXPECT_EQ(field.Maximum(), row.maximum) << row.name;
        EXPECT_EQ(field.GetText(), row.id == kFieldA ? "3" : "10") << row.name;
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(field.GetSafeHwnd());
        ASSERT_NE(a11y, nullptr);
        EXPECT_EQ(a11y->role(), QAccessible::EditableText);
        EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), row.name);
    }
    auto* first = qobject_cast<QLineEdit*>(tool.FieldOf(kFieldA).GetSafeHwnd());
    ASSERT_NE(first, nullptr);
    // A window that is not active has no widget with real focus, so the focus widget the dialog
    // remembers is accepted as well.
    EXPECT_TRUE(first->hasFocus() || tool.GetSafeHwnd()->focusWidget() == first);
    EXPECT_EQ(first->selectedText(), "3");
}

TEST_F(ToolDialogFixture, EveryChangeOfATableFieldRecomputes) {
    using Values = std::pair<double, double>;
    // Unlike the first field, Step has no selection at this point, so the 7 is added to "10" and
    // gives 107, within its maximum of 200.
    QTest::keyClicks(tool.FieldOf(kFieldStep).GetSafeHwnd(), "7"); // typed
    EXPECT_EQ(tool.recomputes.back(), (Values{3, 107}));
    tool.SetDlgItemText(kFieldA, "-5"); // set by the program
    EXPECT_EQ(tool.recomputes.back(), (Values{-5, 107}));
}

TEST_F(ToolDialogFixture, ResultTableFillsRowByRowFromItsFirstId) {
    struct Case {
        std::size_t columns;
        std::vector<int> ids; // of cells (0, 0), (0, last), (1, 0), (2, last)
    };
    // A cell's id is 137 + row * columns + column. With four columns (2, 3) gives 137 + 8 + 3 =
    // 148; with two, (1, 0) gives 139, so narrow tables are packed without gaps.
    const Case cases[] = {{4, {137, 140, 141, 148}}, {2, {137, 138, 139, 142}}};
    for (const Case& c : cases) {
        CResultTable table;
        for (std::size_t r = 0; r < table.size(); ++r) {
            for (std::size_t k = 0; k < c.columns; ++k) {
                table[r].push_back(std::to_string(r) + "," + std::to_string(k));
            }
        }
        tool.Write(table);
        const std::string last = std::to_string(c.columns - 1);
        EXPECT_EQ(tool.GetDlgItemText(c.ids[0]), "0,0") << c.columns;
        EXPECT_EQ(tool.GetDlgItemText(c.ids[1]), "0," + last) << c.columns;
        EXPECT_EQ(tool.GetDlgItemText(c.ids[2]), "1,0") << c.columns;
        EXPECT_EQ(tool.GetDlgItemText(c.ids[3]), "2," + last) << c.columns;
    }
}

TEST_F(ToolDialogFixture, PlotCreatesOnceThenActivatesAndRecomputeRedraws) {
    Click(IDC_TOOL_PLOT);
    // The plot is still alive, so the second click brings it forward instead of creating another.
    Click(IDC_TOOL_PLOT);
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(log.activated, 1);
    tool.ValuesChanged();
    EXPECT_EQ(log.redrawn, 1);
    log.alive = false; // the user closed the plot window
    // The tool finds the plot dead, skips the redraw and drops its pointer, which is why the next
    // click creates a plot instead of activating one.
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
    // The template has three owner-drawn buttons. Objects added anew on each creation would make
    // this 6.
    EXPECT_EQ(tool.Buttons(), 3u);
}

TEST_F(ToolDialogFixture, ClosingTheToolDestroysItsPlot) {
    Click(IDC_TOOL_PLOT);
    Click(IDOK);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(tool.PlotWindow(), nullptr);
}

TEST_F(ToolDialogFixture, OkClosesThePlotBeforeOrAfterEndingAsTheToolChooses) {
    for (const bool plotFirst : {false, true}) {
        tool.closesPlotFirst = plotFirst;
        // The OK click of the previous pass has hidden the dialog, so it is shown again; otherwise
        // visibility would say nothing about the order.
        tool.ShowWindow(SW_SHOW);
        Click(IDC_TOOL_PLOT);
        // Stays empty if the plot is never destroyed, so the comparison below fails for a missing
        // call as well as for the wrong order.
        std::optional<bool> toolShownAtDestroy;
        log.onDestroy = [&] { toolShownAtDestroy = tool.GetSafeHwnd()->isVisible(); };
        Click(IDOK);
        // The callback refers to a local of this pass and must be gone before that local is.
        log.onDestroy = {};
        EXPECT_EQ(toolShownAtDestroy, std::optional<bool>(plotFirst)) << plotFirst;
        EXPECT_EQ(tool.PlotWindow(), nullptr);
    }
}

TEST_F(ToolDialogFixture, EscapeAlsoClosesThePlot) {
    Click(IDC_TOOL_PLOT);
    // The key goes to the window itself, a different way out than the OK command, and the plot
    // must not survive it.
    QTest::keyClick(tool.GetSafeHwnd(), Qt::Key_Escape);
    EXPECT_EQ(log.destroyed, 1);
}

TEST_F(ToolDialogFixture, HelpButtonAndF1ReachTheSameTopic) {
    Click(IDC_TOOL_HELP);
    const std::string page = CurrentHelpPage();
    EXPECT_NE(page.find(std::to_string(kHelpContext)), std::string::npos) << page;
    // Closes the page opened by the button, so the page compared at the end has to come from F1.
    WinHelp(HELP_QUIT);
    HelpMessageId = RegisterWindowMessage("commdlg_help");
    InstallF1Filter(HelpMessageId);
    QTest::keyClick(tool.GetDlgItem(kFieldA)->GetSafeHwnd(), Qt::Key_F1);
    // Lets queued events run while the filter is still installed.
    QApplication::processEvents();
    RemoveF1Filter();
    EXPECT_EQ(CurrentHelpPage(), page);
}

TEST_F(ToolDialogFixture, BackgroundFollowsTheSettingAndButtonsKeepTheirFace) {
    QWidget* window = tool.GetSafeHwnd();
    RunSettings().BackgroundStyle = 0;
    QImage plain = window->grab().toImage();
    // The bottom right corner lies clear of the template's controls, so this samples the bare
    // background.
    EXPECT_EQ(plain.pixel(plain.width() - 2, plain.height() - 2), qRgb(192, 192, 192));
    RunSettings().BackgroundStyle = 4;
    window->update();
    const QImage pattern = window->grab().toImage();
    // PATTERN4, row 1 "WWWWWWWT": somewhere along the top rows the tile shows teal and white.
    bool teal = false, white = false;
    // Eight pixels span the tile once, so its single teal pixel is found whatever the horizontal
    // offset.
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
