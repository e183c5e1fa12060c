#pragma once

#include "CDialog.h"
#include "CPlotDescription.h"
#include "CPlotWnd.h"
#include "Matrix.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Helpers of the plot window tests: a plot window of a known client size, its client area
// as an image, the PDF tools' output.

// The widget the plot window paints on.
QWidget* PlotClient(CPlotWnd& plot);
// Makes the client area width x height pixels and waits until it is painted at that size.
void ResizeClient(CPlotWnd& plot, int width, int height);
// The client area as painted now.
QImage GrabClient(CPlotWnd& plot);
// Lets queued events (repaints, timers) run for a while.
void ProcessEvents(int milliseconds = 0);
// The mouse comes to rest over the client area at p, long enough for the mouse tip. The
// move is sent to the client itself, whichever window lies above it on the test screen.
void RestMouseOn(CPlotWnd& plot, QPoint p);

// A one-curve plot of F(x) = x / 2 with a given title id, equation and printed lines.
CPlotDescription HalfLineDescription();

// The plot window of HalfLineDescription() with a client area of 400 x 328 pixels (a plot area
// of 400 x 300 under the caption strip), active, with its plot area focused. A test's
// accessible event hook goes at the end.
class CActiveHalfLinePlotTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CPlotWnd> plot;
};

// Replaces the text of edit control id of dialog by typing text, as a user does.
void TypeInto(CDialog& dialog, int id, const char* text);
// Types typed into a matrix tool's entry cells, row by row; the cells are numbered from 500
// column by column.
void TypeMatrix(CDialog& dialog, const CTextMatrix& typed);

// Opens the context menu on control id of dialog with the right mouse button, chooses the
// item with caption (none when empty) and returns the captions the menu offered.
std::vector<std::string> ChooseFromContextMenu(CDialog& dialog, int id, const std::string& caption);

// Opens the context menu on the focused control of dialog as the menu key or Shift+F10 does,
// chooses the item with caption (none when empty) and returns the captions the menu offered.
std::vector<std::string> ChooseFromKeyboardContextMenu(CDialog& dialog, const std::string& caption);

// What a screen reader calls control id of dialog (empty when it has no such control).
std::string AccessibleNameOf(CDialog& dialog, int id);
// The plot window as a screen reader hears it, once the window system has made it active (or
// after a second): its role, its name and whether it is active, as in
// `window "Quadratic Equation", active`.
std::string PlotWindowAsHeard(CPlotWnd& plot);

// Runs dialog modally; body runs inside its event loop, then OK ends the dialog.
int RunModal(CDialog& dialog, const std::function<void()>& body);

// How many pixels of image have exactly colour.
int CountPixels(const QImage& image, QRgb colour);

// Output of a command (stdout), or empty when it fails.
std::string RunCommand(const std::string& command);
