#pragma once

#include "GdiTypes.h"

// The plot settings chosen in Graph Setup and the geometry of the drawing in progress. One
// instance lives for the whole run in the run's settings (RunSettings.h); every plot window
// draws with it, on screen and on paper.
struct CGraphState {
    // Settings (Graph Setup).
    int drawGrid = 1;  // grid lines on or off
    int zoom = 1;      // zoom factor
    int gridStep = 10; // distance between grid lines in function units
    int zoomIn = 0;    // 1 = one function unit is zoom pixels, 0 = one pixel is zoom units
    // Fine Plot (the plot windows' Graph menu, kept in the settings file; the windows bring it
    // in before they draw): curves sampled at every pixel column when zoomed in, spaced labels.
    int finePlot = 0;

    // Geometry of the drawing in progress.
    int onScreen = 0;    // 1 while painting a window: tick labels and axis letters drawn
    int xFrom = 0;       // first x of the curves, function units
    int xTo = 0;         // end of the curves (exclusive), function units
    CRect plotRect;      // device units while the axes are drawn, function units after
    int gridSpacing = 0; // distance between grid lines in device pixels
    int centreX = 0;     // device position of the origin
    int centreY = 0;
    int printPosition = 0; // y of the next printed text line (printing only)
    CRect legendBox;       // device units: where the legend box goes on screen; empty: none
};
