// Template 114: Chain Rule. The input line F(x) = A(BX^c + DX^e + F)^g with raised exponent
// fields, the first X and its increment, one result frame for each X, the buttons.
#include "DialogResource.h"

namespace {

constexpr std::uint32_t kCaptionStyle = 0x03; // raised, equation typography
constexpr std::uint32_t kLabelStyle = 0x12;   // raised, centred
constexpr std::uint32_t kFrameStyle = 0x05;   // sunken, outlined
constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

const CDialogResource kChainRuleDialog{DialogTemplate{
    114,
    "Chain Rule",
    {0, 0, 253, 148},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        Custom("customstatic", "Equation: A(BX^c+DX^e+F)^g", -1, 8, 8, 186, 18, kCaptionStyle),
        LText("F(x) = ", -1, 6, 40, 24, 10),
        EditText(107, 30, 38, 26, 13, kEditStyle, "A"),
        LText("(", -1, 58, 40, 4, 10),
        EditText(108, 63, 38, 26, 13, kEditStyle, "B"),
        LText("X", -1, 91, 40, 6, 10),
        EditText(109, 97, 31, 18, 13, kEditStyle, "c"),
        LText("+", -1, 117, 40, 6, 10),
        EditText(110, 124, 38, 26, 13, kEditStyle, "D"),
        LText("X", -1, 152, 40, 6, 10),
        EditText(112, 158, 31, 18, 13, kEditStyle, "e"),
        LText("+", -1, 178, 40, 6, 10),
        EditText(115, 185, 38, 26, 13, kEditStyle, "F"),
        LText(")", -1, 213, 40, 4, 10),
        EditText(116, 218, 31, 18, 13, kEditStyle, "g"),
        Custom("customstatic", "Initial X:", -1, 8, 60, 46, 13, kLabelStyle),
        EditText(117, 57, 60, 40, 13, kEditStyle, "Initial X"),
        Custom("customstatic", "Increment:", -1, 104, 60, 46, 13, kLabelStyle),
        EditText(118, 153, 60, 40, 13, kEditStyle, "Increment"),
        Custom("customstatic", "", -1, 8, 80, 92, 60, kFrameStyle),
        Custom("customstatic", "F(x) =", -1, 12, 88, 36, 13, kFrameStyle),
        RText("", 111, 50, 90, 46, 10),
        Custom("customstatic", "F'(x) =", -1, 12, 112, 36, 13, kFrameStyle),
        RText("", 119, 50, 114, 46, 10),
        Custom("customstatic", "", -1, 104, 80, 92, 60, kFrameStyle),
        Custom("customstatic", "F(x) =", -1, 108, 88, 36, 13, kFrameStyle),
        RText("", 120, 146, 90, 46, 10),
        Custom("customstatic", "F'(x) =", -1, 108, 112, 36, 13, kFrameStyle),
        RText("", 121, 146, 114, 46, 10),
        OwnerDrawButton("OK", IDOK, 204, 60, 42, 24),
        OwnerDrawButton("PLOT", 106, 204, 88, 42, 24),
        OwnerDrawButton("HELP", 105, 204, 116, 42, 24),
    }}};

} // namespace
