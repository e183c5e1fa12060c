// Template 155: User-Defined Function. The formula heading and the fraction of the fourteen
// function fields as in the Derivatives template, the first X and its increment at the left,
// the table of X and F(X) at three points beside them, the buttons in a column at the right.
#include "DialogResource.h"
#include "FractionBlock.h"
#include "UserFuncIds.h"

namespace {

constexpr std::uint32_t kLabelStyle = FS_SUNKEN | FS_CENTER;
constexpr std::uint32_t kInputLabelStyle = FS_RAISED | FS_CENTER;

std::vector<DialogControl> ResultTable() {
    const int columnX[] = {108, 164};
    const int columnWidth = 54;
    std::vector<DialogControl> controls{
        FrameStatic("", -1, 104, 108, 118, 70, FS_RAISED),
        FrameStatic("X", -1, columnX[0], 112, columnWidth, 12, kLabelStyle),
        FrameStatic("F(X)", -1, columnX[1], 112, columnWidth, 12, kLabelStyle),
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            controls.push_back(RText("", IDC_RESULT_TABLE + row * 2 + column, columnX[column] + 1,
                                     128 + row * 16, columnWidth - 4, 10));
        }
    }
    return controls;
}

const CDialogResource kUserFuncDialog{
    DialogTemplate{IDD_USER_FUNCTION,
                   "User-Defined Function",
                   {0, 0, 271, 184},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   JoinControls({
                       FractionHeading(8, 6, 214),
                       {FrameStatic("", -1, 8, 50, 214, 54, FS_RAISED),
                        FrameStatic("F(x) =", -1, 12, 71, 26, 12, kLabelStyle)},
                       FractionBlock(42, 55),
                       {FrameStatic("Initial X:", -1, 8, 112, 46, 13, kInputLabelStyle),
                        EditText(IDC_INITIAL_X, 56, 112, 40, 13),
                        FrameStatic("Incrememt:", -1, 8, 134, 46, 13, kInputLabelStyle),
                        EditText(IDC_INCREMENT, 56, 134, 40, 13)},
                       ResultTable(),
                       {OwnerDrawButton("OK", IDOK, 228, 8, 36, 24),
                        OwnerDrawButton("Plot", IDC_TOOL_PLOT, 228, 38, 36, 24),
                        OwnerDrawButton("Help", IDC_TOOL_HELP, 228, 68, 36, 24)},
                   })}};

} // namespace
