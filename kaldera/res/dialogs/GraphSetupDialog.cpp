// Template 120: Graph Setup. Two framed groups on the left (zoom mode with its scale, grid on
// or off with its scale), the picture buttons on the right.
#include "DialogResource.h"
#include "ToolIds.h"

namespace {

constexpr std::uint32_t kGroupFrameStyle = FS_SUNKEN | FS_MATHTEXT;

const CDialogResource kGraphSetupDialog{DialogTemplate{
    120,
    "Graph Setup Information",
    {0, 0, 215, 102},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("", -1, 8, 8, 144, 40, kGroupFrameStyle),
        FrameStatic("", -1, 8, 54, 144, 40, kGroupFrameStyle),
        RadioButton("Zoom in", 113, 16, 14, 54, 12, WS_GROUP | WS_TABSTOP),
        RadioButton("Zoom out", 114, 16, 30, 54, 12),
        LText("Scale:", -1, 78, 23, 24, 10),
        EditText(115, 104, 21, 38, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP,
                 "Zoom scale"),
        CheckBox("Draw Grid", 116, 16, 68, 58, 12, WS_TABSTOP | WS_GROUP),
        LText("Scale:", -1, 78, 69, 24, 10),
        EditText(117, 104, 67, 38, 13, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, "Grid scale"),
        OwnerDrawButton("OK", IDOK, 164, 8, 42, 24),
        OwnerDrawButton("CANCEL", IDCANCEL, 164, 38, 42, 24),
        OwnerDrawButton("HELP", IDC_TOOL_HELP, 164, 68, 42, 24),
    }}};

} // namespace
