#pragma once

#include <functional>

// The settings the user chooses and the program keeps between runs. They are read at
// start-up and written at exit by the application; every drawing reads them as they are now.

// Background of the tool dialogs: 0 plain gray, 1 to 4 the patterns PATTERN1 to PATTERN4.
extern int BackgroundStyle;
// Weight of every "Helv" font the plot texts use: 400 normal, 700 bold, 900 extra bold.
extern int PrintWeight;
// Side of a printed graph in tenths of the usable page: 10, 8, 6, 5 or 3.
extern int PrintSize;
// Fine Plot (the plot windows' Graph menu): 1 on, 0 off. On, zoomed-in curves are sampled at
// every pixel column and axis labels are spaced so that none overlaps another.
extern int FinePlot;

constexpr int DefaultBackgroundStyle = 0;
constexpr int DefaultPrintWeight = 400;
constexpr int DefaultPrintSize = 8;
constexpr int DefaultFinePlot = 0;

// Whether Gaussian Elimination and Matrix Inverse compute in exact fractions (1) rather than
// on the two-decimal cells the tools have always used (0, the default). Kept in a section of
// its own; the Options menu and the tools' context menus show it.
extern int ExactRowReduction;
constexpr int DefaultExactRowReduction = 0;

// Sets ExactRowReduction to 1 for 1 and to 0 for any other value; when that changes it, the
// listener hears of it (the application moves the Options check mark), whichever menu made
// the change.
void SelectExactRowReduction(int value);
void SetExactRowReductionListener(std::function<void()> listener);
