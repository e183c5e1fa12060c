// Template 153: Polynomial Intersection. Two input rows laid out like
// F1(X) = a1X^3 + b1X^2 + c1X + d1 and F2(X) = a2X^3 + ..., the first X and its increment, the
// table of three points with both values and the comment, the picture buttons on the right.
#include "DialogResource.h"
#include "PolyIntersectIds.h"

namespace {

// Builds the dialog template for intersecting two cubics and registers it while static objects are
// being constructed. PolyIntersectTemplate fills the control list, calling AddCubicRow once per
// polynomial, and the constant at the end hands the finished template to CDialogResource. The
// order in which controls are added is also their creation and Tab order, so moving a line changes
// keyboard navigation.
constexpr std::uint32_t kLabelStyle = FS_RAISED | FS_CENTER;
constexpr std::uint32_t kFrameStyle = FS_SUNKEN | FS_MATHTEXT;

// One row "F1(X) = [a]X^3 + [b]X^2 + [c]X + [d]" at y; fields firstId .. firstId + 3.
void AddCubicRow(std::vector<DialogControl>& controls, const char* label, int firstId, int y) {
    controls.push_back(LText(label, -1, 12, y + 2, 28, 10));
    controls.push_back(EditText(firstId, 42, y, 28, 13));
    controls.push_back(LText("X", -1, 72, y + 2, 6, 10));
    // The exponent starts 5 units above the X beside it (y - 3 against y + 2), e.g. at 33 against
    // 38 in the row at y = 36.
    controls.push_back(Exponent("3", 78, y - 3, 6, 8));
    controls.push_back(LText("+", -1, 85, y + 2, 6, 10));
    controls.push_back(EditText(firstId + 1, 92, y, 28, 13));
    controls.push_back(LText("X", -1, 122, y + 2, 6, 10));
    controls.push_back(Exponent("2", 128, y - 3, 6, 8));
    controls.push_back(LText("+", -1, 135, y + 2, 6, 10));
    controls.push_back(EditText(firstId + 2, 142, y, 28, 13));
    controls.push_back(LText("X", -1, 172, y + 2, 6, 10));
    controls.push_back(LText("+", -1, 179, y + 2, 6, 10));
    controls.push_back(EditText(firstId + 3, 186, y, 28, 13));
}

DialogTemplate PolyIntersectTemplate() {
    DialogTemplate t{IDD_POLY_INTERSECTION,
                     "Polynomial Intersection",
                     {0, 0, 279, 178},
                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     "MS Sans Serif",
                     8,
                     0,
                     {}};
    auto& c = t.controls;
    c.push_back(FrameStatic("Given 2 equations: aX^3 + bX^2 + cX + d", -1, 8, 8, 214, 18,
                            FS_RAISED | FS_MATHTEXT));
    c.push_back(FrameStatic("", -1, 8, 30, 214, 44, kFrameStyle));
    // Each row takes four consecutive ids: IDC_POLY_A1 (165) gives 165 - 168 and IDC_POLY_A2 (169)
    // gives 169 - 172, so each group must stay contiguous in the order a, b, c, d.
    AddCubicRow(c, "F1(X) =", IDC_POLY_A1, 36);
    AddCubicRow(c, "F2(X) =", IDC_POLY_A2, 56);
    c.push_back(FrameStatic("Initial X:", -1, 8, 80, 46, 13, kLabelStyle));
    c.push_back(EditText(IDC_INITIAL_X, 57, 80, 40, 13));
    c.push_back(FrameStatic("Increment:", -1, 104, 80, 46, 13, kLabelStyle));
    c.push_back(EditText(IDC_INCREMENT, 153, 80, 40, 13));
    c.push_back(FrameStatic("", -1, 8, 100, 214, 70, kFrameStyle));
    const char* headings[] = {"X", "F1(X)", "F2(X)", "Comments"};
    const int columnX[] = {12, 50, 96, 142};
    const int columnWidth[] = {36, 44, 44, 76};
    for (int k = 0; k < 4; ++k) {
        c.push_back(FrameStatic(headings[k], -1, columnX[k], 104, columnWidth[k], 12, kLabelStyle));
    }
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 4; ++k) {
            // Ids run row by row, four to a row: F2(X) in the middle row (row 1, k 2) is 137 + 4 +
            // 2 = 143, at x 96 and y 122 + 15 = 137; the last cell is 148.
            c.push_back(RText("", IDC_RESULT_TABLE + 4 * row + k, columnX[k], 122 + 15 * row,
                              columnWidth[k], 10));
        }
    }
    c.push_back(OwnerDrawButton("OK", IDOK, 230, 8, 42, 24));
    c.push_back(OwnerDrawButton("Plot", IDC_TOOL_PLOT, 230, 40, 42, 24));
    c.push_back(OwnerDrawButton("Help", IDC_TOOL_HELP, 230, 72, 42, 24));
    return t;
}

const CDialogResource kPolyIntersectDialog{PolyIntersectTemplate()};

} // namespace
