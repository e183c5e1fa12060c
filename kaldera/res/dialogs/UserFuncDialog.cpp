// Template 155: User-Defined Function. The formula heading and the fraction of the fourteen
// function fields as in the Derivatives template, the first X and its increment at the left,
// the table of X and F(X) at three points beside them, the buttons in a column at the right.
#include "DialogResource.h"
#include "FractionBlock.h"
#include "UserFuncIds.h"

namespace {

constexpr std::uint32_t kInputLabelStyle = FS_RAISED | FS_CENTER;

const CDialogResource kUserFuncDialog{
    DialogTemplate{IDD_USER_FUNCTION,
                   "User-Defined Function",
                   {0, 0, 271, 184},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   JoinControls({
                       FractionEntry(8, 6),
                       {FrameStatic("Initial X:", -1, 8, 112, 46, 13, kInputLabelStyle),
                        EditText(IDC_INITIAL_X, 56, 112, 40, 13),
                        FrameStatic("Incrememt:", -1, 8, 134, 46, 13, kInputLabelStyle),
                        EditText(IDC_INCREMENT, 56, 134, 40, 13)},
                       FractionResultTable(104, 108, 118, 70, {"X", "F(X)"}, 54, 16),
                       FractionToolButtons(228, 8),
                   })}};

} // namespace
