#pragma once

#include "CGraphState.h"
#include "PlotMenuIds.h"

#include <string>

// Rules of the Graph Setup settings and the PrintSize menu, apart from their dialogs.

// Zoomed out, grid lines are gridStep / zoom pixels apart; with the settings in force
// (not the values being typed) closer than 2 pixels the grid is switched off. Returns true
// when the rule applies (the grid is off now).
bool ApplyGridCheck(CGraphState& state);

// Graph Setup's zoom as one scale, which the plot windows step along with the mouse wheel and
// the keys: Zoom out 100 ... Zoom out 2, scale 1, Zoom in 2 ... Zoom in 100. Scale 1 keeps the
// mode it was reached in (Zoom out 1 or Zoom in 1: the same picture). StepZoom moves one step
// in (direction > 0) or out (direction < 0); it and ResetZoom (Graph Setup's default, Zoom
// out 1) return whether the zoom changed. The grid settings stay as they are.
bool StepZoom(CGraphState& state, int direction);
bool ResetZoom(CGraphState& state);
// The zoom as Graph Setup shows it: "Zoom in 2", "Zoom out 3".
std::string ZoomText(const CGraphState& state);

// The PrintSize menu: commands 30000 - 30004 for 100, 80, 60, 50 and 30 %.
constexpr int FirstPrintSizeCommand = ID_PRINT_SIZE_FIRST;
constexpr int PrintSizeCommandCount = 5;

// Menu position of a print size: 10 -> 0, 8 -> 1, 6 -> 2, 5 -> 3, 3 -> 4, anything else 1.
int PrintSizeMenuPosition(int printSize);

// The print size a PrintSize command stands for (0 for another command).
int PrintSizeOfCommand(int command);
