#pragma once

#include "CDC.h"
#include "CGraphState.h"
#include "CPlotDescription.h"

#include <string_view>

// The printing routines every plot window shares. Sizes are printer pixels.

// The square graph area: (PrintSize / 10) of the smaller page side less 20, centred.
CRect GetPrintRect(CDC& dc, int printSize);

// Paints white over the page outside the graph area, erasing curve segments that left it.
void MaskMargins(CDC& dc, const CRect& graph);

// Tick marks and numbers outside the graph area; sets the print position below them.
void PrintAxisLabels(CGraphState& state, const CRect& graph, CDC& dc);

// Prints one text line (size s: font height 3 s) at the print position and advances it;
// a math line raises and lowers the characters after '^' and '!'.
void PrintLine(CGraphState& state, int size, bool math, std::string_view text, CDC& dc);

// Everything printed on the one page of a plot: graph, axis numbers, legend, title, equation
// and the tool's further lines. The caller starts and ends the document and the page.
void PrintPlotPage(CGraphState& state, const CPlotDescription& description, CDC& dc, int printSize);
