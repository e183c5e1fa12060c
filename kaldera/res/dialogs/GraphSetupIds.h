#pragma once

#include "ToolIds.h"

// Misc > Graph Setup (also Graph > Setup of a plot window).
constexpr int IDD_GRAPH_SETUP = 120;
constexpr unsigned long HELP_GRAPH_SETUP = 2015;

constexpr int IDC_GRAPH_ZOOM_IN = 113;
constexpr int IDC_GRAPH_ZOOM_OUT = 114;
constexpr int IDC_GRAPH_ZOOM_SCALE = 115;
constexpr int IDC_GRAPH_DRAW_GRID = 116;
constexpr int IDC_GRAPH_GRID_SCALE = 117;
