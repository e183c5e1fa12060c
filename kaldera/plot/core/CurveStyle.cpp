/*
 * Holds the shared curve pens, default-styled until a plot fills them.
 */
#include "CurveStyle.h"

std::array<CCurveStyle, MaxPlotCurves> CurveStyleTable{};
