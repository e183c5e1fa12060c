/*
 * Drives the Graph Setup dialog from inside its own modal loop and checks what it shows, what it
 * stores in GraphState() and how plot windows draw afterwards. The dialog and the settings are
 * each reached through one shared accessor, so a value set in one opening is seen by the next
 * opening and by every plot window made here. A scripted action is queued first, then the modal
 * call runs it and returns once the action has ended the dialog. Several tests count on the
 * settings being at their defaults when they start.
 */
#include "PlotTestSupport.h"

#include "PlotMenuIds.h"

#include "CGraphSetupDlg.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs the one Graph Setup dialog modally; act runs inside its loop and must end it.
int RunGraphSetup(const std::function<void(CGraphSetupDlg&)>& act) {
    CGraphSetupDlg& dialog = GraphSetupDlg();
    // Queued before DoModal, which blocks; the action runs once the modal loop turns. The captured
    // references stay valid because this function cannot return before the dialog ends.
    QTimer::singleShot(0, [&] { act(dialog); });
    return dialog.DoModal();
}

// Gives null when the control is not a line edit, and Retype uses the pointer unchecked, so id
// must name an edit field.
QLineEdit* Field(CGraphSetupDlg& dialog, int id) {
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)->GetSafeHwnd());
}

// Clears the old text first, so typing 10 over 1 gives 10 and not 110. Key events take the text
// through the field's own input handling.
void Retype(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

class GraphSetupTest : public ::testing::Test {};

TEST_F(GraphSetupTest, FirstOpeningShowsTheDefaults) {
    // -1 is neither checked nor unchecked, so these values also show that the action ran.
    int zoomIn = -1, zoomOut = -1, grid = -1;
    std::string zoom, step;
    RunGraphSetup([&](CGraphSetupDlg& d) {
        zoomIn = d.IsDlgButtonChecked(IDC_GRAPH_ZOOM_IN);
        zoomOut = d.IsDlgButtonChecked(IDC_GRAPH_ZOOM_OUT);
        grid = d.IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID);
        zoom = d.GetDlgItemText(IDC_GRAPH_ZOOM_SCALE);
        step = d.GetDlgItemText(IDC_GRAPH_GRID_SCALE);
        d.OnCommand(BN_CLICKED, IDCANCEL);
    });
    EXPECT_EQ(zoomIn, BST_UNCHECKED);
    EXPECT_EQ(zoomOut, BST_CHECKED);
    EXPECT_EQ(grid, BST_CHECKED);
    EXPECT_EQ(zoom, "1");
    EXPECT_EQ(step, "10");
}

TEST_F(GraphSetupTest, ZoomInActsAtOnceAndCancelKeepsIt) {
    const int result = RunGraphSetup([](CGraphSetupDlg& d) {
        d.OnCommand(BN_CLICKED, IDC_GRAPH_ZOOM_IN);
        // Checked while the dialog is still open: the click alone stores the zoom direction,
        // before OK or Cancel.
        EXPECT_EQ(GraphState().zoomIn, 1);
        d.OnCommand(BN_CLICKED, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(GraphState().zoomIn, 1);
    int zoomIn = -1;
    RunGraphSetup([&](CGraphSetupDlg& d) {
        zoomIn = d.IsDlgButtonChecked(IDC_GRAPH_ZOOM_IN);
        d.OnCommand(BN_CLICKED, IDCANCEL);
    });
    EXPECT_EQ(zoomIn, BST_CHECKED);
}

TEST_F(GraphSetupTest, OkStoresTypedScalesAndGrid) {
    RunGraphSetup([](CGraphSetupDlg& d) {
        d.OnCommand(BN_CLICKED, IDC_GRAPH_ZOOM_IN);
        Retype(Field(d, IDC_GRAPH_ZOOM_SCALE), "10");
        Retype(Field(d, IDC_GRAPH_GRID_SCALE), "1");
        d.OnCommand(BN_CLICKED, IDOK);
    });
    EXPECT_EQ(GraphState().zoomIn, 1);
    EXPECT_EQ(GraphState().zoom, 10);
    EXPECT_EQ(GraphState().gridStep, 1);
    EXPECT_EQ(GraphState().drawGrid, 1);
}

TEST_F(GraphSetupTest, GridCheckLooksAtTheStoredSettings) {
    GraphState().zoom = 6; // zoomed out, grid lines 10 / 6 = 1 pixel apart
    int grid = -1;
    RunGraphSetup([&](CGraphSetupDlg& d) {
        grid = d.IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID);
        // Switching the grid on again is undone at once: the stored settings still apply.
        d.CheckDlgButton(IDC_GRAPH_DRAW_GRID, BST_CHECKED);
        // Setting the mark does not by itself stand for a click; this command does, and its
        // handler takes the mark off again.
        d.OnCommand(BN_CLICKED, IDC_GRAPH_DRAW_GRID);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID), BST_UNCHECKED);
        d.OnCommand(BN_CLICKED, IDOK);
    });
    EXPECT_EQ(grid, BST_UNCHECKED);
    EXPECT_EQ(GraphState().drawGrid, 0);

    // Typing a larger zoom is not checked against itself: zoom 20 with step 10 and the grid
    // on can be stored, and the plot must still draw (no grid lines at 0 pixels).
    GraphState() = CGraphState{};
    RunGraphSetup([](CGraphSetupDlg& d) {
        Retype(Field(d, IDC_GRAPH_ZOOM_SCALE), "20");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID), BST_CHECKED);
        d.OnCommand(BN_CLICKED, IDOK);
    });
    EXPECT_EQ(GraphState().zoom, 20);
    EXPECT_EQ(GraphState().drawGrid, 1);
    // A grid drawn in steps of 10 / 20 = 0 pixels would never reach the edge of the window.
    CPlotWnd plot(nullptr, HalfLineDescription());
    ResizeClient(plot, 400, 328);
    ProcessEvents(20);
    EXPECT_GT(plot.PaintCount(), 0);
}

TEST_F(GraphSetupTest, SharedByEveryPlotWindowAndRedrawsAfterSetup) {
    CPlotWnd first(nullptr, HalfLineDescription());
    ResizeClient(first, 400, 328);
    ProcessEvents(20);
    const QImage before = GrabClient(first);
    // x = 0 lies at column 200 of the 400. Column 210 is thus on a line when they are 10 pixels
    // apart but between lines at 20, while column 220 is on a line both times.
    EXPECT_EQ(before.pixel(210, 250), qRgb(192, 192, 192)); // grid every 10 pixels

    const int paints = first.PaintCount();
    // Must be queued before the menu command below, which opens the dialog and returns only when
    // it has closed.
    QTimer::singleShot(0, [] {
        GraphSetupDlg().OnCommand(BN_CLICKED, IDC_GRAPH_ZOOM_IN);
        Retype(Field(GraphSetupDlg(), IDC_GRAPH_ZOOM_SCALE), "2");
        GraphSetupDlg().OnCommand(BN_CLICKED, IDOK);
    });
    first.OnCommand(BN_CLICKED, ID_GRAPH_SETUP);
    ProcessEvents(20);
    // Compared before the next GrabClient, since grabbing renders the window and could raise the
    // count itself.
    EXPECT_GT(first.PaintCount(), paints);
    const QImage after = GrabClient(first);
    EXPECT_EQ(after.pixel(210, 250), qRgb(255, 255, 255)); // now every 20 pixels
    EXPECT_EQ(after.pixel(220, 250), qRgb(192, 192, 192));
    first.OnCommand(BN_CLICKED, IDOK);

    // Another tool's window, later in the run, draws with the same settings.
    CPlotWnd second(nullptr, HalfLineDescription());
    ResizeClient(second, 400, 328);
    ProcessEvents(20);
    EXPECT_EQ(GrabClient(second).pixel(220, 250), qRgb(192, 192, 192));
    EXPECT_EQ(GraphState().zoom, 2);
    EXPECT_EQ(GraphState().zoomIn, 1);
}

} // namespace
