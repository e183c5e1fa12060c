// Template 135: Quadratic Equation. The input line is laid out like F(x) = AX^2 + BX + C;
// below it the discriminant lines and the two solutions, the picture buttons on the right.
#include "DialogResource.h"

namespace {

constexpr std::uint32_t kCaptionStyle = 0x03; // raised, equation typography
constexpr std::uint32_t kFrameStyle = 0x05;   // sunken, outlined
constexpr std::uint32_t kLabelFrameStyle = 0x04;
constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

const CDialogResource kQuadraticDialog{DialogTemplate{
    135,
    "Quadratic Equation",
    {0, 0, 261, 145},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        Custom("customstatic", "Equation: AX^2 + BX + C", -1, 8, 8, 186, 18, kCaptionStyle),
        LText("F(x) =", -1, 8, 38, 26, 10),
        EditText(107, 36, 36, 36, 13, kEditStyle, "A"),
        LText("X", -1, 75, 38, 6, 10),
        LText("2", -1, 81, 33, 6, 8),
        LText("+", -1, 89, 38, 6, 10),
        EditText(108, 97, 36, 36, 13, kEditStyle, "B"),
        LText("X", -1, 136, 38, 6, 10),
        LText("+", -1, 145, 38, 6, 10),
        EditText(109, 154, 36, 36, 13, kEditStyle, "C"),
        Custom("customstatic", "", -1, 8, 58, 186, 34, kFrameStyle),
        CText("", 132, 12, 62, 178, 10),
        CText("", 133, 12, 77, 178, 10),
        Custom("customstatic", "X Solutions", -1, 8, 98, 186, 14, kLabelFrameStyle),
        LText("X1:", -1, 14, 117, 16, 10),
        LText("", 135, 32, 117, 158, 10),
        LText("X2:", -1, 14, 130, 16, 10),
        LText("", 136, 32, 130, 158, 10),
        OwnerDrawButton("OK", IDOK, 208, 8, 42, 24),
        OwnerDrawButton("Plot", 106, 208, 40, 42, 24),
        OwnerDrawButton("Help", 105, 208, 72, 42, 24),
    }}};

} // namespace
