// Template 138: Equation of a Line. The two points in a framed input area, the four results
// beside their labels below it, the picture buttons on the right.
#include "DialogResource.h"
#include "LineIds.h"

namespace {

// The frame round the input fields and the frame round the results both take this style, so one
// change here keeps the two areas alike.
constexpr std::uint32_t kAreaStyle = FS_SUNKEN;

// Windows takes the tab order from the order of this list: X1, Y1, X2, Y2, then OK, Plot and Help,
// so moving an entry also moves its place under the Tab key. The result texts start empty and have
// ids of their own so that they can be filled later, while the fixed labels share -1. Result rows
// are 13 units apart: the last one, at 139, ends at 149, inside the frame that ends at 95 + 60 =
// 155.
const CDialogResource kLineDialog{DialogTemplate{
    IDD_LINE,
    "The Equation of a Line",
    {0, 0, 218, 162},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("Equation: AX + B", -1, 33, 11, 110, 18, FS_RAISED | FS_MATHTEXT),
        LText("Find the equation of a line given 2 points", -1, 9, 32, 150, 10),
        FrameStatic("", -1, 9, 43, 150, 46, kAreaStyle),
        LText("Point 1", -1, 16, 47, 40, 10),
        LText("X1:", -1, 16, 60, 14, 10),
        EditText(IDC_LINE_X1, 32, 58, 40, 12),
        LText("Y1:", -1, 16, 74, 14, 10),
        EditText(IDC_LINE_Y1, 32, 72, 40, 12),
        LText("Point 2", -1, 88, 47, 40, 10),
        LText("X2:", -1, 88, 60, 14, 10),
        EditText(IDC_LINE_X2, 104, 58, 40, 12),
        LText("Y2:", -1, 88, 74, 14, 10),
        EditText(IDC_LINE_Y2, 104, 72, 40, 12),
        FrameStatic("", -1, 11, 95, 196, 60, kAreaStyle),
        LText("The Equation of the line:", -1, 15, 100, 104, 10),
        LText("", IDC_LINE_EQUATION, 120, 100, 84, 10),
        LText("The slope of the line:", -1, 15, 113, 104, 10),
        LText("", IDC_LINE_SLOPE, 120, 113, 84, 10),
        LText("The Y-Intercept:", -1, 15, 126, 104, 10),
        LText("", IDC_LINE_INTERCEPT, 120, 126, 84, 10),
        LText("The distance between 2 points:", -1, 15, 139, 104, 10),
        LText("", IDC_LINE_DISTANCE, 120, 139, 84, 10),
        OwnerDrawButton("OK", IDOK, 168, 9, 42, 22),
        OwnerDrawButton("Plot", IDC_TOOL_PLOT, 168, 35, 42, 22),
        OwnerDrawButton("Help", IDC_TOOL_HELP, 168, 60, 42, 22),
    }}};

} // namespace
