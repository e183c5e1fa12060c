// Template 120: Graph Setup. Two framed groups on the left (zoom mode with its scale, grid on
// or off with its scale), the picture buttons on the right.
#include "DialogResource.h"
#include "GraphSetupIds.h"

namespace {

constexpr std::uint32_t kGroupFrameStyle = FS_SUNKEN | FS_MATHTEXT;

const CDialogResource kGraphSetupDialog{DialogTemplate{
    IDD_GRAPH_SETUP,
    "Graph Setup Information",
    {0, 0, 215, 102},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("", -1, 8, 8, 144, 40, kGroupFrameStyle),
        FrameStatic("", -1, 8, 54, 144, 40, kGroupFrameStyle),
        RadioButton("Zoom in", IDC_GRAPH_ZOOM_IN, 16, 14, 54, 12, WS_GROUP | WS_TABSTOP),
        RadioButton("Zoom out", IDC_GRAPH_ZOOM_OUT, 16, 30, 54, 12),
        LText("Scale:", -1, 78, 23, 24, 10),
        EditText(IDC_GRAPH_ZOOM_SCALE, 104, 21, 38, 13,
                 WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, "Zoom scale"),
        CheckBox("Draw Grid", IDC_GRAPH_DRAW_GRID, 16, 68, 58, 12, WS_TABSTOP | WS_GROUP),
        LText("Scale:", -1, 78, 69, 24, 10),
        EditText(IDC_GRAPH_GRID_SCALE, 104, 67, 38, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                 "Grid scale"),
        OwnerDrawButton("OK", IDOK, 164, 8, 42, 24),
        OwnerDrawButton("CANCEL", IDCANCEL, 164, 38, 42, 24),
        OwnerDrawButton("HELP", IDC_TOOL_HELP, 164, 68, 42, 24),
    }}};

} // namespace
