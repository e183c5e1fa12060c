#pragma once

#include "GdiTypes.h"

// Where a window of width x height goes beside another (a tool's window rectangle), on the
// screen's work area: at its right, or at its left where the work area ends too soon on the
// right, and within the work area. An empty area puts no bound.
CRect PlaceBeside(const CRect& tool, int width, int height, const CRect& area);

// The rectangle of a window of size at (x, y), moved into the work area where it would leave
// it (an empty area puts no bound).
CRect PlaceWithin(int x, int y, CSize size, const CRect& area);
