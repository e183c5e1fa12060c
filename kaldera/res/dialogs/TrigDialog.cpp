// Template 136: Trigonometry Functions. The input line A (Sine/Cos/Tan) (B X^c), the first X
// and its increment, the table of three rows, the three Plot check boxes, the buttons.
#include "DialogResource.h"
#include "TrigIds.h"

namespace {

// Shared by the four headings and the frame behind the table.
constexpr std::uint32_t kHeadingStyle = FS_SUNKEN | FS_MATHTEXT;

// Three rows of four right-aligned results: X, sine, cosine, tangent.
std::vector<DialogControl> Controls() {
    // The list order is also the tab order: A, B, c, the first X, the increment. The field for c
    // is narrower and sits at y = 30, six units above A and B, so that it reads as the exponent of
    // X.
    std::vector<DialogControl> controls{
        FrameStatic("Equation: A(SINE/COS/TAN)(BX^c)", -1, 8, 8, 194, 18, FS_RAISED | FS_MATHTEXT),
        LText("F(x) =", -1, 8, 38, 24, 10),
        EditText(IDC_TRIG_A, 33, 36, 32, 13),
        LText("(Sine/Cos/Tan) (", -1, 68, 38, 58, 10),
        EditText(IDC_TRIG_B, 127, 36, 32, 13),
        LText("X", -1, 162, 38, 6, 10),
        EditText(IDC_TRIG_C, 169, 30, 22, 13),
        LText(")", -1, 194, 38, 6, 10),
        FrameStatic("Initial X;", -1, 8, 56, 46, 13, FS_RAISED | FS_CENTER),
        EditText(IDC_INITIAL_X, 57, 56, 40, 13),
        FrameStatic("Increment:", -1, 104, 56, 46, 13, FS_RAISED | FS_CENTER),
        EditText(IDC_INCREMENT, 153, 56, 40, 13),
        FrameStatic("", -1, 8, 76, 194, 64, kHeadingStyle),
        FrameStatic("X", -1, 12, 80, 38, 12, kHeadingStyle),
        FrameStatic("F(x) of SINE", -1, 52, 80, 48, 12, kHeadingStyle),
        FrameStatic("F(x) of COS", -1, 102, 80, 48, 12, kHeadingStyle),
        FrameStatic("F(x) of TAN", -1, 152, 80, 48, 12, kHeadingStyle),
    };
    // These repeat the positions and widths written out for the four headings above, so a column
    // has to be moved or resized in both places.
    const int columnX[] = {12, 52, 102, 152};
    const int columnWidth[] = {38, 48, 48, 48};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Ids go row by row from 137: row 1, column 2, the second cosine, is 137 + 4 + 2 =
            // 143, and the last cell is 148. Rows are 14 units apart, so the last one starts at 96
            // + 28 = 124 and ends at 134, inside the frame that ends at 140.
            controls.push_back(RText("123", IDC_RESULT_TABLE + row * 4 + column, columnX[column],
                                     96 + row * 14, columnWidth[column], 10));
        }
    }
    controls.push_back(FrameStatic("", -1, 8, 146, 194, 24, FS_SUNKEN));
    // The check boxes use ids 154 - 156, clear of the table's 137 - 148. Ids need to be unique
    // within one dialog only: 156 is also a field of the linear equation template.
    controls.push_back(CheckBox("Plot Sine", IDC_TRIG_PLOT_SINE, 14, 152, 58, 12));
    controls.push_back(CheckBox("Plot Cos", IDC_TRIG_PLOT_COS, 76, 152, 58, 12));
    controls.push_back(CheckBox("Plot Tan", IDC_TRIG_PLOT_TAN, 138, 152, 58, 12));
    controls.push_back(OwnerDrawButton("OK", IDOK, 216, 8, 42, 24));
    controls.push_back(OwnerDrawButton("Plot", IDC_TOOL_PLOT, 216, 40, 42, 24));
    controls.push_back(OwnerDrawButton("Help", IDC_TOOL_HELP, 216, 72, 42, 24));
    return controls;
}

// Controls() runs during static initialization, when this object is constructed.
const CDialogResource kTrigDialog{DialogTemplate{IDD_TRIG,
                                                 "Trigonometry Functions",
                                                 {0, 0, 269, 176},
                                                 WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                 "MS Sans Serif",
                                                 8,
                                                 0,
                                                 Controls()}};

} // namespace
