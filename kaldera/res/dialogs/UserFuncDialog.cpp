// Template 155: User-Defined Function. The formula heading and the fraction of the fourteen
// function fields as in the Derivatives template, the first X and its increment at the left,
// the table of X and F(X) at three points beside them, the buttons in a column at the right.
#include "DialogResource.h"
#include "FractionBlock.h"

namespace {

constexpr std::uint32_t kFrameStyle = 0x02;      // raised frame
constexpr std::uint32_t kInputLabelStyle = 0x12; // raised, plain centred text
constexpr std::uint32_t kLabelStyle = 0x14;      // sunken, plain centred text
constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

constexpr int kColumnX[] = {108, 164};
constexpr int kColumnWidth = 54;
constexpr int kRowY[] = {128, 144, 160};

std::vector<DialogControl> ResultTable() {
    std::vector<DialogControl> controls{
        Custom("customstatic", "", -1, 104, 108, 118, 70, kFrameStyle),
        Custom("customstatic", "X", -1, kColumnX[0], 112, kColumnWidth, 12, kLabelStyle),
        Custom("customstatic", "F(X)", -1, kColumnX[1], 112, kColumnWidth, 12, kLabelStyle),
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            controls.push_back(RText("", 137 + 2 * row + column, kColumnX[column] + 1,
                                     kRowY[row], kColumnWidth - 4, 10));
        }
    }
    return controls;
}

const CDialogResource kUserFuncDialog{DialogTemplate{
    155,
    "User-Defined Function",
    {0, 0, 271, 184},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    JoinControls({
        FractionHeading(8, 6, 214),
        {Custom("customstatic", "", -1, 8, 50, 214, 54, kFrameStyle),
         Custom("customstatic", "F(x) =", -1, 12, 71, 26, 12, kLabelStyle)},
        FractionFields(42, 55),
        {Custom("customstatic", "Initial X:", -1, 8, 112, 46, 13, kInputLabelStyle),
         EditText(117, 56, 112, 40, 13, kEditStyle, "Initial X"),
         Custom("customstatic", "Incrememt:", -1, 8, 134, 46, 13, kInputLabelStyle),
         EditText(118, 56, 134, 40, 13, kEditStyle, "Increment")},
        ResultTable(),
        {OwnerDrawButton("OK", IDOK, 228, 8, 36, 24),
         OwnerDrawButton("PLOT", 106, 228, 38, 36, 24),
         OwnerDrawButton("HELP", 105, 228, 68, 36, 24)},
    })}};

} // namespace
