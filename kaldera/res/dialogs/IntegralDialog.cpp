// Templates 156 (Trapezoidal Rule) and 102 (Simpson Rule): one layout. A table at the top with
// n, the drop-down list of the points Xi, F(Xi), mF(Xi) and the solution; below it the
// integral drawn with the integral-sign button, the upper limit at its top, the lower limit at
// its bottom and the integrand fraction to its right, followed by "dx"; the buttons in a row
// under them. The trapezoidal tool adds its error strip along the bottom at run time.
#include "DialogResource.h"
#include "FractionBlock.h"
#include "IntegralIds.h"

#include <utility>

namespace {

constexpr std::uint32_t kLabelStyle = FS_RAISED | FS_CENTER;
constexpr std::uint32_t kAreaStyle = FS_SUNKEN | FS_MATHTEXT;
constexpr std::uint32_t kResultStyle = FS_SUNKEN | FS_LEFT;

DialogTemplate IntegralTemplate(int id, const char* caption, int height, bool trapezoid) {
    DialogTemplate t{id,
                     caption,
                     {0, 0, 257, height},
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     "MS Sans Serif",
                     8,
                     0,
                     {}};
    auto& c = t.controls;
    // The table: each heading right before its control (the list's heading labels it).
    c.push_back(FrameStatic("", -1, 6, 4, 245, 40, kAreaStyle));
    c.push_back(CText("n", -1, 10, 9, 28, 9));
    c.push_back(EditText(IDC_PARTITIONS, 10, 22, 28, 13));
    c.push_back(CText("Xi", -1, 42, 9, 46, 9));
    c.push_back(DropDownList(IDC_PARTITION_LIST, 42, 22, 46, 80));
    c.push_back(CText("F(Xi)", -1, 92, 9, 50, 9));
    c.push_back(FrameStatic("", IDC_POINT_VALUE, 92, 22, 50, 13, kResultStyle));
    c.push_back(CText("mF(Xi)", -1, 146, 9, 50, 9));
    c.push_back(FrameStatic("", IDC_WEIGHTED_VALUE, 146, 22, 50, 13, kResultStyle));
    c.push_back(CText("Solution", -1, 200, 9, 47, 9));
    c.push_back(FrameStatic("", IDC_SOLUTION, 200, 22, 47, 13, kResultStyle));
    // The integral.
    c.push_back(FrameStatic("", -1, 6, 48, 245, trapezoid ? 96 : 92, kAreaStyle));
    c.push_back(EditText(IDC_UPPER_LIMIT, 10, trapezoid ? 52 : 51, 26, 13));
    c.push_back(OwnerDrawButton("INTEGRAL", IDC_INTEGRAL_SIGN, 14, trapezoid ? 66 : 65, 10, 60));
    c.push_back(EditText(IDC_LOWER_LIMIT, 10, trapezoid ? 127 : 126, 26, 13));
    const int fractionY = trapezoid ? 74 : 72;
    for (DialogControl& field : FractionBlock(40, fractionY)) {
        c.push_back(std::move(field));
    }
    c.push_back(LText("dx", -1, 40 + FractionBlockWidth + 6,
                      fractionY + FractionBlockHeight / 2 - 5, 14, 10));
    // The buttons.
    const int buttonY = trapezoid ? 148 : 146;
    if (trapezoid) {
        c.push_back(OwnerDrawButton("OK", IDOK, 40, buttonY, 42, 24));
        c.push_back(OwnerDrawButton("Plot", IDC_TOOL_PLOT, 108, buttonY, 42, 24));
    } else {
        c.push_back(OwnerDrawButton("Plot", IDC_TOOL_PLOT, 40, buttonY, 42, 24));
        c.push_back(OwnerDrawButton("OK", IDOK, 108, buttonY, 42, 24));
    }
    c.push_back(OwnerDrawButton("Help", IDC_TOOL_HELP, 176, buttonY, 42, 24));
    return t;
}

const CDialogResource kTrapezoidalDialog{
    IntegralTemplate(IDD_TRAPEZOIDAL, "Trapezoidal Rule", 192, true)};
const CDialogResource kSimpsonDialog{IntegralTemplate(IDD_SIMPSON, "Simpson Rule", 181, false)};

} // namespace
