#pragma once

#include "CGraphState.h"
#include "CurveStyle.h"

#include <array>
#include <functional>

// What one run of the program shares between its windows, kept in one object that every
// reader reaches through RunSettings(): the settings the user chooses (read at start-up
// and written at exit by the application; every drawing reads them as they are now), the plot
// settings of Graph Setup with the geometry of the drawing in progress, and the curve style
// table. The run starts from the defaults; a test binary starts every test from them
// (RunSettingsReset.h).

constexpr int DefaultBackgroundStyle = 0;
constexpr int DefaultPrintWeight = 400;
constexpr int DefaultPrintSize = 8;
constexpr int DefaultFinePlot = 0;
constexpr int DefaultExactRowReduction = 0;

struct CRunSettings {
    // Background of the tool dialogs: 0 plain gray, 1 to 4 the patterns PATTERN1 to PATTERN4.
    int BackgroundStyle = DefaultBackgroundStyle;
    // Weight of every "Helv" font the plot texts use: 400 normal, 700 bold, 900 extra bold.
    int PrintWeight = DefaultPrintWeight;
    // Side of a printed graph in tenths of the usable page: 10, 8, 6, 5 or 3.
    int PrintSize = DefaultPrintSize;
    // Fine Plot (the plot windows' Graph menu): 1 on, 0 off. On, zoomed-in curves are sampled
    // at every pixel column and axis labels are spaced so that none overlaps another.
    int FinePlot = DefaultFinePlot;
    // Whether Gaussian Elimination and Matrix Inverse compute in exact fractions (1) rather
    // than on the two-decimal cells the tools have always used (0, the default). Kept in a
    // section of its own; the Options menu and the tools' context menus show it.
    int ExactRowReduction = DefaultExactRowReduction;
    // Zoom and grid of every plot window (Graph Setup), and the drawing in progress.
    CGraphState GraphState;
    // Entry k is the pen of a tool's curve k; every plot window fills the entries it uses
    // before it draws, with its screen or its paper pens.
    std::array<CCurveStyle, MaxPlotCurves> CurveStyleTable{};
};

// The one object of the run.
CRunSettings& RunSettings();

// Everything back to the defaults.
void ResetRunSettings();

// Sets ExactRowReduction to 1 for 1 and to 0 for any other value; when that changes it, the
// listener hears of it (the application moves the Options check mark), whichever menu made
// the change.
void SelectExactRowReduction(int value);
void SetExactRowReductionListener(std::function<void()> listener);

// The plot settings and the drawing state: RunSettings().GraphState.
inline CGraphState& GraphState() {
    return RunSettings().GraphState;
}
