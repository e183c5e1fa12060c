/*
 * Builds the control lists shared by the dialogs that take a rational function, as plain vectors
 * that a template joins in creation order. The entry part stacks the formula heading over a raised
 * frame and sets the fraction's fields inside it, each frame listed before what it surrounds.
 * Positions are added up from the caller's top left corner, while the sizes in the header are
 * separate constants that must be kept in step by hand.
 */
#include "FractionBlock.h"

#include "DialogResource.h"
#include "FractionIds.h"
#include "ToolIds.h"

namespace {

// Outlined and this thin, an empty framed static is one black line: the fraction bar.
constexpr std::uint32_t kRuleStyle = FS_MATHTEXT;

// These widths must add up to FractionBlockWidth, which also sets the length of the rule: 3 * (24
// + 6 + 14 + 6) + 24 = 174.
constexpr int kCoefficientWidth = 24;
constexpr int kExponentWidth = 14;
constexpr int kSymbolWidth = 6;
constexpr int kFieldHeight = 12;
constexpr int kRaise = 6; // how far an exponent field stands above its coefficient

// One row: three (coefficient, exponent) pairs and the constant, from field firstId on.
void AddRow(std::vector<DialogControl>& controls, int firstId, int x, int y) {
    const int row = y + kRaise;
    // Three pairs use firstId to firstId + 5 and the constant gets firstId + 6: from 165 that is
    // 171, from 172 it is 178, matching IDC_FRACTION_G and IDC_FRACTION_N.
    int id = firstId;
    for (int term = 0; term < 3; ++term) {
        controls.push_back(EditText(id, x, row, kCoefficientWidth, kFieldHeight));
        x += kCoefficientWidth;
        controls.push_back(LText("X", -1, x + 1, row + 2, kSymbolWidth - 1, 10));
        x += kSymbolWidth;
        ++id;
        controls.push_back(EditText(id, x, y, kExponentWidth, kFieldHeight - 1));
        x += kExponentWidth;
        controls.push_back(CText("+", -1, x, row + 2, kSymbolWidth, 10));
        x += kSymbolWidth;
        ++id;
    }
    controls.push_back(EditText(id, x, row, kCoefficientWidth, kFieldHeight));
}

} // namespace

std::vector<DialogControl> FractionBlock(int x, int y) {
    std::vector<DialogControl> controls;
    AddRow(controls, IDC_FRACTION_A, x, y);
    // With y = 0 the numerator fields end at 18, the rule lies at 21 and the second row runs from
    // 25 to 43, within FractionBlockHeight.
    const int rule = y + kRaise + kFieldHeight + 3;
    controls.push_back(FrameStatic("", -1, x, rule, FractionBlockWidth, 1, kRuleStyle));
    AddRow(controls, IDC_FRACTION_H, x, rule + 4);
    return controls;
}

std::vector<DialogControl> FractionHeading(int x, int y, int width) {
    // The label ends at x + 52; subtracting 62 leaves 6 units free at the right, so width must be
    // well above 62.
    const int textX = x + 56;
    const int textWidth = width - 62;
    return {
        FrameStatic("", -1, x, y, width, FractionHeadingHeight, FS_RAISED),
        FrameStatic("Equation:", -1, x + 6, y + 14, 46, 12, FS_SUNKEN | FS_CENTER),
        FrameStatic("aX^b + cX^d + eX^f + g", -1, textX, y + 5, textWidth, 13,
                    FS_SUNKEN | FS_MATHTEXT),
        FrameStatic("", -1, textX, y + 20, textWidth, 1, kRuleStyle),
        FrameStatic("hX^i + jX^k + lX^m + n", -1, textX, y + 23, textWidth, 13,
                    FS_SUNKEN | FS_MATHTEXT),
    };
}

std::vector<DialogControl> FractionEntry(int x, int y) {
    const int frameY = y + FractionHeadingHeight + 4;
    return JoinControls({
        FractionHeading(x, y, FractionEntryWidth),
        {FrameStatic("", -1, x, frameY, FractionEntryWidth, 54, FS_RAISED),
         FrameStatic("F(x) =", -1, x + 4, frameY + 21, 26, 12, FS_SUNKEN | FS_CENTER)},
        FractionBlock(x + 34, frameY + 5),
    });
}

std::vector<DialogControl> FractionResultTable(int x, int y, int width, int height,
                                               std::initializer_list<const char*> headings,
                                               int columnWidth, int rowPitch) {
    const int columns = static_cast<int>(headings.size());
    const int columnPitch = columnWidth + 2;
    std::vector<DialogControl> controls{FrameStatic("", -1, x, y, width, height, FS_RAISED)};
    int columnX = x + 4;
    for (const char* heading : headings) {
        controls.push_back(
            FrameStatic(heading, -1, columnX, y + 4, columnWidth, 12, FS_SUNKEN | FS_CENTER));
        columnX += columnPitch;
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Ids run row by row, so they depend on the number of headings: with four columns, row
            // 1, column 2 is IDC_RESULT_TABLE + 6. Adding a heading renumbers the cells from the
            // second row on.
            controls.push_back(RText("", IDC_RESULT_TABLE + row * columns + column,
                                     x + 5 + column * columnPitch, y + 20 + row * rowPitch,
                                     columnWidth - 4, 10));
        }
    }
    return controls;
}

std::vector<DialogControl> FractionToolButtons(int x, int y) {
    return {OwnerDrawButton("OK", IDOK, x, y, 36, 24),
            OwnerDrawButton("Plot", IDC_TOOL_PLOT, x, y + 30, 36, 24),
            OwnerDrawButton("Help", IDC_TOOL_HELP, x, y + 60, 36, 24)};
}
