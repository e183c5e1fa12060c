// Template 140: Crammer's Rule. The number of variables by radio buttons at the top, the
// picture buttons below them, the entry grid (made at run time) in the middle and the
// determinants and solutions at the bottom. Template 143: the Determinant Matrix window, whose
// display grids are made at run time.
#include "CramerIds.h"
#include "DialogResource.h"

#include <string>

namespace {

constexpr std::uint32_t kLabelStyle = FS_RAISED;

std::vector<DialogControl> Controls() {
    std::vector<DialogControl> controls{
        FrameStatic("", -1, 35, 10, 192, 26, FS_SUNKEN),
        RadioButton("2 Variables", IDC_CRAMER_2_VARIABLES, 44, 17, 56, 12, WS_GROUP | WS_TABSTOP),
        RadioButton("3 Variables", IDC_CRAMER_3_VARIABLES, 104, 17, 56, 12),
        RadioButton("4 Variables", IDC_CRAMER_4_VARIABLES, 164, 17, 56, 12),
        OwnerDrawButton("Plot", IDC_TOOL_PLOT, CRAMER_BUTTONS_LEFT, 47, 40, 14),
        OwnerDrawButton("OK", IDOK, 215, 47, 40, 14),
        OwnerDrawButton("Help", IDC_TOOL_HELP, 215, 79, 40, 14),
        OwnerDrawButton("Matrix", IDC_CRAMER_MATRIX, CRAMER_BUTTONS_LEFT, 79, 40, 14),
        FrameStatic("", -1, 11, 113, 240, 78, FS_SUNKEN),
        FrameStatic("Determinant=", -1, 15, 117, 64, 11, kLabelStyle),
        RText("", IDC_CRAMER_D, 81, 118, 44, 10),
    };
    for (int i = 1; i <= 4; ++i) {
        const int y = 117 + 14 * i;
        // Appended piece by piece: a short literal added to a string upsets GCC 12's -Wrestrict.
        const std::string number = std::to_string(i);
        std::string determinant = "Determinant X";
        determinant.append(number).append("=");
        std::string solution(1, 'X');
        solution.append(number).append(" =");
        controls.push_back(FrameStatic(determinant, -1, 15, y, 64, 11, kLabelStyle));
        controls.push_back(RText("", IDC_CRAMER_DX1 + i - 1, 81, y + 1, 44, 10));
        controls.push_back(FrameStatic(solution, -1, 133, y, 30, 11, kLabelStyle));
        controls.push_back(RText("", IDC_CRAMER_X1 + i - 1, 165, y + 1, 80, 10));
    }
    return controls;
}

const CDialogResource kCramerDialog{
    DialogTemplate{IDD_CRAMER,
                   "Crammer's Rule",
                   {0, 0, 267, 195},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   Controls()}};

const CDialogResource kDeterminantMatrixDialog{
    DialogTemplate{IDD_DETERMINANT_MATRIX,
                   "",
                   {0, 0, 245, 129},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   {}}};

} // namespace
