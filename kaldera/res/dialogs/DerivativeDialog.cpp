// Template 154: Derivatives. The formula heading, the fraction of the fourteen function
// fields after "F(x) =", the first X and its increment, the table of X, F, F' and F'' at
// three points, the buttons in a column at the right.
#include "DerivativeIds.h"
#include "DialogResource.h"
#include "FractionBlock.h"

namespace {

constexpr std::uint32_t kInputLabelStyle = FS_RAISED | FS_CENTER;

const CDialogResource kDerivativeDialog{DialogTemplate{
    IDD_DERIVATIVE,
    "Derivative",
    {0, 0, 271, 205},
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "MS Sans Serif",
    8,
    0,
    JoinControls({
        FractionEntry(8, 6),
        {FrameStatic("Initial X:", -1, 12, 110, 46, 13, kInputLabelStyle),
         EditText(IDC_INITIAL_X, 60, 110, 36, 13),
         FrameStatic("Increment:", -1, 108, 110, 46, 13, kInputLabelStyle),
         EditText(IDC_INCREMENT, 156, 110, 36, 13)},
        FractionResultTable(8, 130, 214, 68, {"X", "F(X)", "F'(X)", "F''(X)"}, 50, 14),
        FractionToolButtons(228, 8),
    })}};

} // namespace
