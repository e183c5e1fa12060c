#pragma once

#include "CGraphState.h"
#include "PlotMenuIds.h"

// Rules of the Graph Setup settings and the PrintSize menu, apart from their dialogs.

// Zoomed out, grid lines are gridStep / zoom pixels apart; with the settings in force
// (not the values being typed) closer than 2 pixels the grid is switched off. Returns true
// when the rule applies (the grid is off now).
bool ApplyGridCheck(CGraphState& state);

// The PrintSize menu: commands 30000 - 30004 for 100, 80, 60, 50 and 30 %.
constexpr int FirstPrintSizeCommand = ID_PRINT_SIZE_FIRST;
constexpr int PrintSizeCommandCount = 5;

// Menu position of a print size: 10 -> 0, 8 -> 1, 6 -> 2, 5 -> 3, 3 -> 4, anything else 1.
int PrintSizeMenuPosition(int printSize);

// The print size a PrintSize command stands for (0 for another command).
int PrintSizeOfCommand(int command);
