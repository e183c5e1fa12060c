#include "PlotTestSupport.h"

#include "Accessibility.h"
#include "CGraphSetupDlg.h"
#include "RunSettings.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The plot window of F(x) = x / 2, its plot area focused, with what a screen reader is told
// about the area.
class PlotReadoutTest : public CActiveHalfLinePlotTest {
protected:
    void SetUp() override {
        CActiveHalfLinePlotTest::SetUp();
        area = QAccessible::queryAccessibleInterface(PlotClient(*plot));
        SetAccessibleEventHook([this](QWidget* widget, int event) {
            if (widget == PlotClient(*plot) && event == QAccessible::Focus) {
                ++focusEvents;
            }
        });
    }
    // A key pressed where the keyboard focus is.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, PlotClient(*plot));
        QTest::keyClick(focus, key, modifiers);
    }
    // What the area's focused element, the read-out point, is called now.
    std::string Heard() const {
        QAccessibleInterface* element = area ? area->child(area->childCount() - 1) : nullptr;
        return element ? element->text(QAccessible::Name).toStdString() : std::string();
    }
    // Sets the zoom and waits for the window to paint with it.
    void Zoom(int zoomIn, int zoom) {
        GraphState().zoomIn = zoomIn;
        GraphState().zoom = zoom;
        plot->Redraw();
        ProcessEvents(50);
    }

    QAccessibleInterface* area = nullptr;
    int focusEvents = 0;
};

TEST_F(PlotReadoutTest, TheAreaIsAChartDescribedByZoomCurvesAndEquation) {
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->role(), QAccessible::Chart);
    EXPECT_EQ(area->text(QAccessible::Name).toStdString(), "Plot");
    EXPECT_EQ(area->text(QAccessible::Description).toStdString(),
              "Zoom out 1. Curve: F(x). F(X) = .50X");
    EXPECT_EQ(area->parent()->role(), QAccessible::Window);
}

// Left and Right move one sample, End and Ctrl+End to the last one in view, Ctrl+Home to the
// first; each move is the read-out point taking the focus, named as the mouse tip shows it.
TEST_F(PlotReadoutTest, ArrowsMoveTheReadOutOneSampleAndEachMoveIsHeard) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* heard;
    } moves[] = {
        {Qt::Key_Right, Qt::NoModifier, "x = 1   F(x) = 0.50"},
        {Qt::Key_Right, Qt::NoModifier, "x = 2   F(x) = 1"},
        {Qt::Key_Left, Qt::NoModifier, "x = 1   F(x) = 0.50"},
        {Qt::Key_End, Qt::NoModifier, "x = 199   F(x) = 99.50"},
        {Qt::Key_Home, Qt::ControlModifier, "x = -200   F(x) = -100"},
        {Qt::Key_Left, Qt::NoModifier, "x = -200   F(x) = -100"}, // the first stays the first
        {Qt::Key_End, Qt::ControlModifier, "x = 199   F(x) = 99.50"},
    };
    int focus = 0;
    for (const auto& move : moves) {
        Press(move.key, move.modifiers);
        EXPECT_EQ(Heard(), move.heard);
        EXPECT_EQ(plot->TipText(), move.heard);
        focus += 1;
    }
    // Each move that changed the point was told once; the one at the first sample was not.
    EXPECT_EQ(focusEvents, focus - 1);
    QAccessibleInterface* point = area->child(area->childCount() - 1);
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(point->state().focused);
    EXPECT_EQ(point->parent(), area);
}

// The read-out moves through the samples the mouse tip can show: zoomed in one per function
// unit, zoomed out one per pixel column; with Fine Plot zoomed in one per pixel column, with x
// to two decimals.
TEST_F(PlotReadoutTest, StepsFollowTheSamplesAtEachZoom) {
    Zoom(1, 10);
    Press(Qt::Key_Right);
    EXPECT_EQ(Heard(), "x = 1   F(x) = 0.50");
    Press(Qt::Key_End);
    EXPECT_EQ(Heard(), "x = 19   F(x) = 9.50");

    Zoom(0, 2);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Heard(), "x = -400   F(x) = -200");
    Press(Qt::Key_Right);
    EXPECT_EQ(Heard(), "x = -398   F(x) = -199");

    RunSettings().FinePlot = 1;
    Zoom(1, 10);
    Press(Qt::Key_End);
    EXPECT_EQ(Heard(), "x = 19.90   F(x) = 9.95");
    Press(Qt::Key_Left);
    EXPECT_EQ(Heard(), "x = 19.80   F(x) = 9.90");
}

// The point keeps its x when the zoom changes and the view still holds it.
TEST_F(PlotReadoutTest, ThePointKeepsItsPlaceAcrossAZoom) {
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Right);
    }
    EXPECT_EQ(Heard(), "x = 5   F(x) = 2.50");
    Press(Qt::Key_Plus);
    EXPECT_EQ(Heard(), "Zoom in 2");
    ProcessEvents(50);
    Press(Qt::Key_Right);
    EXPECT_EQ(Heard(), "x = 6   F(x) = 3");
    // Zoomed in 10, the view ends before x = 20: the point comes back into it.
    for (int i = 0; i < 8; ++i) {
        Press(Qt::Key_Plus);
    }
    ProcessEvents(50);
    Press(Qt::Key_Left);
    EXPECT_EQ(Heard(), "x = 5   F(x) = 2.50");
}

// The read-out is for the user, not for the plot: the picture saved while it shows is the
// picture without it.
TEST_F(PlotReadoutTest, SavedPictureLeavesOutTheReadOut) {
    const QImage plain = GrabClient(*plot);
    Press(Qt::Key_Right);
    ASSERT_EQ(plot->TipText(), "x = 1   F(x) = 0.50");
    QTemporaryDir dir;
    const std::string path = dir.filePath("plot.png").toStdString();
    ASSERT_TRUE(plot->SavePicture(path));
    EXPECT_TRUE(QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32) ==
                plain);
}

} // namespace
