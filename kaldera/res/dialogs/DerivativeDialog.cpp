// Template 154: Derivatives. The formula heading, the fraction of the fourteen function
// fields after "F(x) =", the first X and its increment, the table of X, F, F' and F'' at
// three points, the buttons in a column at the right.
#include "DerivativeIds.h"
#include "DialogResource.h"
#include "FractionBlock.h"

namespace {

constexpr std::uint32_t kLabelStyle = FS_SUNKEN | FS_CENTER;
constexpr std::uint32_t kInputLabelStyle = FS_RAISED | FS_CENTER;

std::vector<DialogControl> ResultTable() {
    const int columnX[] = {12, 64, 116, 168};
    const int columnWidth = 50;
    const char* headings[] = {"X", "F(X)", "F'(X)", "F''(X)"};
    std::vector<DialogControl> controls{FrameStatic("", -1, 8, 130, 214, 68, FS_RAISED)};
    for (int column = 0; column < 4; ++column) {
        controls.push_back(
            FrameStatic(headings[column], -1, columnX[column], 134, columnWidth, 12, kLabelStyle));
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            controls.push_back(RText("", IDC_RESULT_TABLE + row * 4 + column, columnX[column] + 1,
                                     150 + row * 14, columnWidth - 4, 10));
        }
    }
    return controls;
}

const CDialogResource kDerivativeDialog{
    DialogTemplate{IDD_DERIVATIVE,
                   "Derivative",
                   {0, 0, 271, 205},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   JoinControls({
                       FractionHeading(8, 6, 214),
                       {FrameStatic("", -1, 8, 50, 214, 54, FS_RAISED),
                        FrameStatic("F(x) =", -1, 12, 71, 26, 12, kLabelStyle)},
                       FractionBlock(42, 55),
                       {FrameStatic("Initial X:", -1, 12, 110, 46, 13, kInputLabelStyle),
                        EditText(IDC_INITIAL_X, 60, 110, 36, 13),
                        FrameStatic("Increment:", -1, 108, 110, 46, 13, kInputLabelStyle),
                        EditText(IDC_INCREMENT, 156, 110, 36, 13)},
                       ResultTable(),
                       {OwnerDrawButton("OK", IDOK, 228, 8, 36, 24),
                        OwnerDrawButton("Plot", IDC_TOOL_PLOT, 228, 38, 36, 24),
                        OwnerDrawButton("Help", IDC_TOOL_HELP, 228, 68, 36, 24)},
                   })}};

} // namespace
