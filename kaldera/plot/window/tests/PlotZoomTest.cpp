#include "PlotTestSupport.h"

#include "PlotMenuIds.h"

#include "Accessibility.h"
#include "CGraphSetupDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>

namespace {

// The wheel turned over the plot area by eighths of a degree (120 a notch, positive up, away
// from the user); the event is handed to the client area at once, the zoom follows once the
// event loop runs.
void TurnWheelBy(CPlotWnd& plot, int angle, QPoint at = QPoint(200, 178)) {
    QWidget* client = PlotClient(plot);
    QWheelEvent wheel(at, client->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(client, &wheel);
}

void TurnWheel(CPlotWnd& plot, int notches, QPoint at = QPoint(200, 178)) {
    TurnWheelBy(plot, notches * 120, at);
}

// A key pressed where the keyboard focus is, as a user types it.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

std::string Zoom() {
    return std::string(GraphState().zoomIn ? "Zoom in " : "Zoom out ") +
           std::to_string(GraphState().zoom);
}

class PlotZoomTest : public CActiveHalfLinePlotTest {};

TEST_F(PlotZoomTest, ThePlotAreaHasTheFocus) {
    EXPECT_EQ(QApplication::focusWidget(), PlotClient(*plot));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(PlotClient(*plot));
    ASSERT_NE(a11y, nullptr);
    EXPECT_TRUE(a11y->state().focusable);
    EXPECT_TRUE(a11y->state().focused);
}

TEST_F(PlotZoomTest, KeysStepAlongTheScaleAndHomeGoesBackToTheDefault) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* after;
    } presses[] = {
        {Qt::Key_Plus, Qt::NoModifier, "Zoom in 2"},
        {Qt::Key_Equal, Qt::NoModifier, "Zoom in 3"},
        {Qt::Key_Plus, Qt::KeypadModifier, "Zoom in 4"},
        {Qt::Key_Plus, Qt::ShiftModifier, "Zoom in 5"}, // + typed with Shift on the = key
        {Qt::Key_Minus, Qt::NoModifier, "Zoom in 4"},
        {Qt::Key_Minus, Qt::KeypadModifier, "Zoom in 3"},
        {Qt::Key_Home, Qt::NoModifier, "Zoom out 1"},
        {Qt::Key_Minus, Qt::NoModifier, "Zoom out 2"},
        {Qt::Key_Minus, Qt::NoModifier, "Zoom out 3"},
        {Qt::Key_Plus, Qt::NoModifier, "Zoom out 2"},
        {Qt::Key_Plus, Qt::NoModifier, "Zoom out 1"}, // scale 1 from the zoom out side
        {Qt::Key_Plus, Qt::NoModifier, "Zoom in 2"},
        {Qt::Key_Minus, Qt::NoModifier, "Zoom in 1"}, // and from the zoom in side
        {Qt::Key_Minus, Qt::NoModifier, "Zoom out 2"},
    };
    for (const auto& press : presses) {
        Press(press.key, press.modifiers);
        EXPECT_EQ(Zoom(), press.after) << "key " << press.key;
    }
    EXPECT_EQ(GraphState().gridStep, 10);
    EXPECT_EQ(GraphState().drawGrid, 1);
}

TEST_F(PlotZoomTest, BoundsOfGraphSetupHoldAndCostNoRepaint) {
    GraphState().zoomIn = 1;
    GraphState().zoom = 100;
    plot->Redraw();
    ProcessEvents(50);
    const int paints = plot->PaintCount();
    Press(Qt::Key_Plus);
    TurnWheel(*plot, 1);
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom in 100");
    EXPECT_EQ(plot->PaintCount(), paints);
    GraphState().zoomIn = 0;
    Press(Qt::Key_Minus);
    EXPECT_EQ(Zoom(), "Zoom out 100");
}

// Fast turning is folded into one change, to where the last notch took it: one repaint, not
// one for each notch.
TEST_F(PlotZoomTest, WheelNotchesAreFoldedIntoOneChange) {
    ProcessEvents(50);
    const int paints = plot->PaintCount();
    int told = 0;
    SetAccessibleEventHook([&](QWidget*, int event) { told += event == QAccessible::Focus; });
    for (int i = 0; i < 10; ++i) {
        TurnWheel(*plot, 1);
    }
    TurnWheel(*plot, -1);
    EXPECT_EQ(Zoom(), "Zoom out 1"); // nothing yet: the events queued first are handled first
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom in 10"); // 10 up from scale 1 is Zoom in 11, one down Zoom in 10
    EXPECT_GT(plot->PaintCount(), paints);
    EXPECT_LE(plot->PaintCount(), paints + 2);
    EXPECT_EQ(told, 1); // a screen reader hears the zoom reached, not each notch

    // One event of 12 notches down: 9 to Zoom in 1, then Zoom out 2, 3 and 4.
    TurnWheel(*plot, -12);
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom out 4");
    // A wheel that turns by eighths of a notch zooms once they add up to a notch.
    for (int i = 0; i < 7; ++i) {
        TurnWheelBy(*plot, 15);
    }
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom out 4");
    TurnWheelBy(*plot, 15);
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom out 3");
}

TEST_F(PlotZoomTest, WheelOverTheCaptionStripDoesNotZoom) {
    TurnWheel(*plot, 1, QPoint(200, 10));
    ProcessEvents(50);
    EXPECT_EQ(Zoom(), "Zoom out 1");
}

// As if typed into Graph Setup: every open plot window repaints with the new zoom, and Graph
// Setup shows it when it is opened next.
TEST_F(PlotZoomTest, EveryPlotWindowRepaintsAndGraphSetupShowsTheZoom) {
    CPlotWnd other(nullptr, HalfLineDescription());
    ResizeClient(other, 400, 328);
    ProcessEvents(50);
    const int paints = other.PaintCount();
    EXPECT_EQ(GrabClient(other).pixel(210, 250), qRgb(192, 192, 192)); // a grid every 10 pixels
    TurnWheel(*plot, 1);
    ProcessEvents(50);
    EXPECT_GT(other.PaintCount(), paints);
    const QImage zoomed = GrabClient(other);
    EXPECT_EQ(zoomed.pixel(210, 250), qRgb(255, 255, 255)); // now every 20 pixels
    EXPECT_EQ(zoomed.pixel(220, 250), qRgb(192, 192, 192));

    int zoomIn = -1;
    std::string factor;
    QTimer::singleShot(0, [&] {
        zoomIn = GraphSetupDlg().IsDlgButtonChecked(IDC_GRAPH_ZOOM_IN);
        factor = GraphSetupDlg().GetDlgItemText(IDC_GRAPH_ZOOM_SCALE);
        GraphSetupDlg().OnCommand(BN_CLICKED, IDCANCEL);
    });
    OpenGraphSetup();
    EXPECT_EQ(zoomIn, BST_CHECKED);
    EXPECT_EQ(factor, "2");
}

// A screen reader finds the zoom in the plot's description and hears each change.
TEST_F(PlotZoomTest, TheZoomIsDescribedAndEachChangeIsHeard) {
    QWidget* client = PlotClient(*plot);
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(client);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(plot->GetSafeHwnd());
    ASSERT_NE(area, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(area->text(QAccessible::Description).toStdString(),
              "Zoom out 1. Curve: F(x). F(X) = .50X");
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "Zoom out 1. Curve: F(x). F(X) = .50X");
    std::vector<int> heard;
    SetAccessibleEventHook([&](QWidget* widget, int event) {
        if (widget == client) {
            heard.push_back(event);
        }
    });
    Press(Qt::Key_Plus);
    EXPECT_EQ(area->text(QAccessible::Description).toStdString(),
              "Zoom in 2. Curve: F(x). F(X) = .50X");
    EXPECT_EQ(window->text(QAccessible::Description).toStdString(),
              "Zoom in 2. Curve: F(x). F(X) = .50X");
    // The change is told as the focused element of the area, which a screen reader reads out
    // as it takes the focus.
    EXPECT_EQ(heard, (std::vector<int>{QAccessible::DescriptionChanged, QAccessible::Focus}));
    QAccessibleInterface* told = area->child(area->childCount() - 1);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(QAccessible::Name).toStdString(), "Zoom in 2");
    EXPECT_TRUE(told->state().focused);
    EXPECT_EQ(area->indexOfChild(told), area->childCount() - 1);
    EXPECT_EQ(told->parent(), area);
}

} // namespace
