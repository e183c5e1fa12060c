#pragma once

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
