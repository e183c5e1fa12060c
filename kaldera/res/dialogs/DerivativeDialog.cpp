// Template 154: Derivatives. The formula heading, the fraction of the fourteen function
// fields after "F(x) =", the first X and its increment, the table of X, F, F' and F'' at
// three points, the buttons in a column at the right.
#include "DialogResource.h"
#include "FractionBlock.h"

namespace {

constexpr std::uint32_t kFrameStyle = 0x02;   // raised frame
constexpr std::uint32_t kInputLabelStyle = 0x12; // raised, plain centred text
constexpr std::uint32_t kLabelStyle = 0x14;   // sunken, plain centred text
constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

constexpr int kColumnX[] = {12, 64, 116, 168};
constexpr int kColumnWidth = 50;
constexpr int kRowY[] = {150, 164, 178};

std::vector<DialogControl> ResultTable() {
    std::vector<DialogControl> controls{
        Custom("customstatic", "", -1, 8, 130, 214, 68, kFrameStyle)};
    const char* headings[] = {"X", "F(X)", "F'(X)", "F''(X)"};
    for (int column = 0; column < 4; ++column) {
        controls.push_back(Custom("customstatic", headings[column], -1, kColumnX[column], 134,
                                  kColumnWidth, 12, kLabelStyle));
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            controls.push_back(RText("", 137 + 4 * row + column, kColumnX[column] + 1,
                                     kRowY[row], kColumnWidth - 4, 10));
        }
    }
    return controls;
}

const CDialogResource kDerivativeDialog{DialogTemplate{
    154,
    "Derivative",
    {0, 0, 271, 205},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    JoinControls({
        FractionHeading(8, 6, 214),
        {Custom("customstatic", "", -1, 8, 50, 214, 54, kFrameStyle),
         Custom("customstatic", "F(x) =", -1, 12, 71, 26, 12, kLabelStyle)},
        FractionFields(42, 55),
        {Custom("customstatic", "Initial X:", -1, 12, 110, 46, 13, kInputLabelStyle),
         EditText(117, 60, 110, 36, 13, kEditStyle, "Initial X"),
         Custom("customstatic", "Increment:", -1, 108, 110, 46, 13, kInputLabelStyle),
         EditText(118, 156, 110, 36, 13, kEditStyle, "Increment")},
        ResultTable(),
        {OwnerDrawButton("OK", IDOK, 228, 8, 36, 24),
         OwnerDrawButton("PLOT", 106, 228, 38, 36, 24),
         OwnerDrawButton("HELP", 105, 228, 68, 36, 24)},
    })}};

} // namespace
