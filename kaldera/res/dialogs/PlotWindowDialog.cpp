// Template 122: the plot window. A resizable, modeless window with menu 123 and no controls;
// the caption strip and the drawing are made at every paint.
#include "DialogResource.h"
#include "PlotMenuIds.h"

namespace {

const CDialogResource kPlotWindowDialog{DialogTemplate{IDD_PLOT_WINDOW,
                                                       "Graph",
                                                       {0, 0, 207, 108},
                                                       WS_POPUP | WS_VISIBLE | WS_CAPTION |
                                                           WS_SYSMENU | WS_THICKFRAME |
                                                           WS_MAXIMIZEBOX | WS_CLIPCHILDREN,
                                                       "MS Sans Serif",
                                                       8,
                                                       IDR_PLOT_MENU,
                                                       {}}};

} // namespace
