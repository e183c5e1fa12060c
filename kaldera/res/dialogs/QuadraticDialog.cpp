// Template 135: Quadratic Equation. The input line is laid out like F(x) = AX^2 + BX + C;
// below it the discriminant lines and the two solutions, the picture buttons on the right.
#include "DialogResource.h"
#include "QuadraticIds.h"

namespace {

const CDialogResource kQuadraticDialog{DialogTemplate{
    IDD_QUADRATIC,
    "Quadratic Equation",
    {0, 0, 261, 145},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("Equation: AX^2 + BX + C", -1, 8, 8, 186, 18, FS_RAISED | FS_MATHTEXT),
        LText("F(x) =", -1, 8, 38, 26, 10),
        EditText(IDC_QUAD_A, 36, 36, 36, 13),
        LText("X", -1, 75, 38, 6, 10),
        Exponent("2", 81, 33, 6, 8),
        LText("+", -1, 89, 38, 6, 10),
        EditText(IDC_QUAD_B, 97, 36, 36, 13),
        LText("X", -1, 136, 38, 6, 10),
        LText("+", -1, 145, 38, 6, 10),
        EditText(IDC_QUAD_C, 154, 36, 36, 13),
        FrameStatic("", -1, 8, 58, 186, 34, FS_SUNKEN | FS_MATHTEXT),
        CText("", IDC_QUAD_MESSAGE1, 12, 62, 178, 10),
        CText("", IDC_QUAD_MESSAGE2, 12, 77, 178, 10),
        FrameStatic("X Solutions", -1, 8, 98, 186, 14, FS_SUNKEN),
        LText("X1:", -1, 14, 117, 16, 10),
        LText("", IDC_QUAD_X1, 32, 117, 158, 10),
        LText("X2:", -1, 14, 130, 16, 10),
        LText("", IDC_QUAD_X2, 32, 130, 158, 10),
        OwnerDrawButton("OK", IDOK, 208, 8, 42, 24),
        OwnerDrawButton("Plot", IDC_TOOL_PLOT, 208, 40, 42, 24),
        OwnerDrawButton("Help", IDC_TOOL_HELP, 208, 72, 42, 24),
    }}};

} // namespace
