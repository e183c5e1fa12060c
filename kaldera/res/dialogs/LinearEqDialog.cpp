// Template 139: Linear Equation Solving. Each function drawn as a fraction: the M, B and D
// fields over a bar, the A field below it; the first X and its increment; the table of three
// rows; the picture buttons at the bottom right.
#include "DialogResource.h"
#include "LinearEqIds.h"

namespace {

constexpr std::uint32_t kHeadingStyle = FS_SUNKEN | FS_MATHTEXT;

// The fraction of F<number>(x) with its top row at y.
void AddFunction(std::vector<DialogControl>& controls, const char* label, int y, int m, int b,
                 int d, int a) {
    // The label sits at y + 9, between the top row and the A field, so that it lines up with the
    // bar and not with either row of fields.
    controls.push_back(LText(label, -1, 8, y + 9, 28, 10));
    controls.push_back(EditText(m, 38, y, 32, 12));
    controls.push_back(LText("X  +", -1, 72, y + 2, 15, 10));
    controls.push_back(EditText(b, 88, y, 32, 12));
    controls.push_back(LText("-", -1, 123, y + 2, 6, 10));
    controls.push_back(EditText(d, 130, y, 32, 12));
    // The fraction bar is a black rectangle one unit high. It runs from 38 to 38 + 124 = 162, the
    // left edge of the M field to the right edge of the D field, so moving either field means
    // resizing the bar.
    controls.push_back(LText("", -1, 38, y + 14, 124, 1, SS_BLACKRECT));
    // Centred under the bar: 84 + 32 / 2 = 100 = 38 + 124 / 2. Being added last, it follows M, B
    // and D in the tab order.
    controls.push_back(EditText(a, 84, y + 17, 32, 12));
}

std::vector<DialogControl> Controls() {
    std::vector<DialogControl> controls{
        LText("Given 2 lines in AY + D = MX + B", -1, 8, 6, 220, 10),
        LText("which simplifies to F(x) = Y = (MX + B - D) / A", -1, 8, 17, 220, 10),
    };
    // The four ids are passed one by one because they are not consecutive: M1 is 156 but B1 is
    // 158.
    AddFunction(controls, "F1(x) =", 32, IDC_LINEAR_M1, IDC_LINEAR_B1, IDC_LINEAR_D1,
                IDC_LINEAR_A1);
    AddFunction(controls, "F2(x) =", 68, IDC_LINEAR_M2, IDC_LINEAR_B2, IDC_LINEAR_D2,
                IDC_LINEAR_A2);
    controls.push_back(FrameStatic("Initial X:", -1, 8, 106, 46, 13, FS_RAISED | FS_CENTER));
    controls.push_back(EditText(IDC_INITIAL_X, 57, 106, 40, 13));
    controls.push_back(FrameStatic("Increment:", -1, 104, 106, 46, 13, FS_RAISED | FS_CENTER));
    controls.push_back(EditText(IDC_INCREMENT, 153, 106, 40, 13));
    controls.push_back(FrameStatic("", -1, 8, 124, 222, 84, kHeadingStyle));
    // Headings and result cells both take their place from these two arrays, which keeps each
    // column aligned under its heading.
    const int columnX[] = {12, 52, 102, 152};
    const int columnWidth[] = {38, 48, 48, 74};
    const char* headings[] = {"X", "F1(x)", "F2(x)", "Comments"};
    for (int column = 0; column < 4; ++column) {
        controls.push_back(FrameStatic(headings[column], -1, columnX[column], 128,
                                       columnWidth[column], 12, kHeadingStyle));
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Ids run row by row, four to a row: row 2, column 3 gets 137 + 2 * 4 + 3 = 148. That
            // cell lies at y = 146 + 36 = 182 and ends at 192, inside the frame that ends at 208.
            controls.push_back(RText("", IDC_RESULT_TABLE + row * 4 + column, columnX[column],
                                     146 + row * 18, columnWidth[column], 10));
        }
    }
    controls.push_back(OwnerDrawButton("OK", IDOK, 238, 124, 42, 22));
    controls.push_back(OwnerDrawButton("Plot", IDC_TOOL_PLOT, 238, 151, 42, 22));
    controls.push_back(OwnerDrawButton("Help", IDC_TOOL_HELP, 238, 178, 42, 22));
    return controls;
}

const CDialogResource kLinearEqDialog{
    DialogTemplate{IDD_LINEAR_EQ,
                   "Linear Equation Solving",
                   {0, 0, 295, 215},
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                   "MS Sans Serif",
                   8,
                   0,
                   Controls()}};

} // namespace
