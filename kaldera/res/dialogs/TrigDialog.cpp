// Template 136: Trigonometry Functions. The input line A (Sine/Cos/Tan) (B X^c), the first X
// and its increment, the table of three rows, the three Plot check boxes, the buttons.
#include "DialogResource.h"

namespace {

constexpr std::uint32_t kCaptionStyle = 0x03; // raised, equation typography
constexpr std::uint32_t kLabelStyle = 0x12;   // raised, centred
constexpr std::uint32_t kFrameStyle = 0x05;   // sunken, outlined
constexpr std::uint32_t kBoxFrameStyle = 0x04;
constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

// Three rows of four right-aligned results: X, sine, cosine, tangent.
std::vector<DialogControl> Controls() {
    std::vector<DialogControl> controls{
        Custom("customstatic", "Equation: A(SINE/COS/TAN)(BX^c)", -1, 8, 8, 194, 18, kCaptionStyle),
        LText("F(x) =", -1, 8, 38, 24, 10),
        EditText(107, 33, 36, 32, 13, kEditStyle, "A"),
        LText("(Sine/Cos/Tan) (", -1, 68, 38, 58, 10),
        EditText(108, 127, 36, 32, 13, kEditStyle, "B"),
        LText("X", -1, 162, 38, 6, 10),
        EditText(109, 169, 30, 22, 13, kEditStyle, "c"),
        LText(")", -1, 194, 38, 6, 10),
        Custom("customstatic", "Initial X;", -1, 8, 56, 46, 13, kLabelStyle),
        EditText(117, 57, 56, 40, 13, kEditStyle, "Initial X"),
        Custom("customstatic", "Increment:", -1, 104, 56, 46, 13, kLabelStyle),
        EditText(118, 153, 56, 40, 13, kEditStyle, "Increment"),
        Custom("customstatic", "", -1, 8, 76, 194, 64, kFrameStyle),
        Custom("customstatic", "X", -1, 12, 80, 38, 12, kFrameStyle),
        Custom("customstatic", "F(x) of SINE", -1, 52, 80, 48, 12, kFrameStyle),
        Custom("customstatic", "F(x) of COS", -1, 102, 80, 48, 12, kFrameStyle),
        Custom("customstatic", "F(x) of TAN", -1, 152, 80, 48, 12, kFrameStyle),
    };
    const int columnX[] = {12, 52, 102, 152};
    const int columnWidth[] = {38, 48, 48, 48};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            controls.push_back(RText("123", 137 + row * 4 + column, columnX[column], 96 + row * 14,
                                     columnWidth[column], 10));
        }
    }
    controls.push_back(Custom("customstatic", "", -1, 8, 146, 194, 24, kBoxFrameStyle));
    controls.push_back(CheckBox("Plot Sine", 154, 14, 152, 58, 12));
    controls.push_back(CheckBox("Plot Cos", 155, 76, 152, 58, 12));
    controls.push_back(CheckBox("Plot Tan", 156, 138, 152, 58, 12));
    controls.push_back(OwnerDrawButton("OK", IDOK, 216, 8, 42, 24));
    controls.push_back(OwnerDrawButton("Plot", 106, 216, 40, 42, 24));
    controls.push_back(OwnerDrawButton("Help", 105, 216, 72, 42, 24));
    return controls;
}

const CDialogResource kTrigDialog{DialogTemplate{136,
                                                 "Trigonometry Functions",
                                                 {0, 0, 269, 176},
                                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                 "MS Sans Serif",
                                                 8,
                                                 0,
                                                 Controls()}};

} // namespace
