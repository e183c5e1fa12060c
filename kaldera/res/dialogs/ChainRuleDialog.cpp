// Template 114: Chain Rule. The input line F(x) = A(BX^c + DX^e + F)^g with raised exponent
// fields, the first X and its increment, one result frame for each X, the buttons.
#include "ChainRuleIds.h"
#include "DialogResource.h"

namespace {

// For the two input labels only; the equation heading at the top sets its own style and is not
// centred.
constexpr std::uint32_t kLabelStyle = FS_RAISED | FS_CENTER;
// Shared by the two empty result frames and the headings inside them, so a change here alters
// both.
constexpr std::uint32_t kFrameStyle = FS_SUNKEN | FS_MATHTEXT;

// The field ids have gaps: A to D are 107 to 110, but E is 112, F 115 and G 116, since 111 is
// already the first result. Counting up from IDC_CHAIN_A would therefore hit a result text, so
// address each field by its own constant. The second result group repeats the first 96 units
// further right, and a change to one needs the same change to the other.
const CDialogResource kChainRuleDialog{DialogTemplate{
    IDD_CHAIN_RULE,
    "Chain Rule",
    {0, 0, 253, 148},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    {
        FrameStatic("Equation: A(BX^c+DX^e+F)^g", -1, 8, 8, 186, 18, FS_RAISED | FS_MATHTEXT),
        LText("F(x) = ", -1, 6, 40, 24, 10),
        EditText(IDC_CHAIN_A, 30, 38, 26, 13),
        LText("(", -1, 58, 40, 4, 10),
        EditText(IDC_CHAIN_B, 63, 38, 26, 13),
        LText("X", -1, 91, 40, 6, 10),
        EditText(IDC_CHAIN_C, 97, 31, 18, 13),
        LText("+", -1, 117, 40, 6, 10),
        EditText(IDC_CHAIN_D, 124, 38, 26, 13),
        LText("X", -1, 152, 40, 6, 10),
        EditText(IDC_CHAIN_E, 158, 31, 18, 13),
        LText("+", -1, 178, 40, 6, 10),
        EditText(IDC_CHAIN_F, 185, 38, 26, 13),
        LText(")", -1, 213, 40, 4, 10),
        EditText(IDC_CHAIN_G, 218, 31, 18, 13),
        FrameStatic("Initial X:", -1, 8, 60, 46, 13, kLabelStyle),
        EditText(IDC_INITIAL_X, 57, 60, 40, 13),
        FrameStatic("Increment:", -1, 104, 60, 46, 13, kLabelStyle),
        EditText(IDC_INCREMENT, 153, 60, 40, 13),
        FrameStatic("", -1, 8, 80, 92, 60, kFrameStyle),
        FrameStatic("F(x) =", -1, 12, 88, 36, 13, kFrameStyle),
        RText("", IDC_CHAIN_VALUE, 50, 90, 46, 10),
        FrameStatic("F'(x) =", -1, 12, 112, 36, 13, kFrameStyle),
        RText("", IDC_CHAIN_DERIVATIVE, 50, 114, 46, 10),
        FrameStatic("", -1, 104, 80, 92, 60, kFrameStyle),
        FrameStatic("F(x) =", -1, 108, 88, 36, 13, kFrameStyle),
        RText("", IDC_CHAIN_NEXT_VALUE, 146, 90, 46, 10),
        FrameStatic("F'(x) =", -1, 108, 112, 36, 13, kFrameStyle),
        RText("", IDC_CHAIN_NEXT_DERIVATIVE, 146, 114, 46, 10),
        OwnerDrawButton("OK", IDOK, 204, 60, 42, 24),
        OwnerDrawButton("PLOT", IDC_TOOL_PLOT, 204, 88, 42, 24),
        OwnerDrawButton("HELP", IDC_TOOL_HELP, 204, 116, 42, 24),
    }}};

} // namespace
