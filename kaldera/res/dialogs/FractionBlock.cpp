#include "FractionBlock.h"

#include "DialogResource.h"
#include "FractionIds.h"

namespace {

// Outlined and this thin, an empty framed static is one black line: the fraction bar.
constexpr std::uint32_t kRuleStyle = FS_MATHTEXT;

constexpr int kCoefficientWidth = 24;
constexpr int kExponentWidth = 14;
constexpr int kSymbolWidth = 6;
constexpr int kFieldHeight = 12;
constexpr int kRaise = 6; // how far an exponent field stands above its coefficient

// One row: three (coefficient, exponent) pairs and the constant, from field firstId on.
void AddRow(std::vector<DialogControl>& controls, int firstId, int x, int y) {
    const int row = y + kRaise;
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
    const int rule = y + kRaise + kFieldHeight + 3;
    controls.push_back(FrameStatic("", -1, x, rule, FractionBlockWidth, 1, kRuleStyle));
    AddRow(controls, IDC_FRACTION_H, x, rule + 4);
    return controls;
}

std::vector<DialogControl> FractionHeading(int x, int y, int width) {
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

std::vector<DialogControl> JoinControls(std::initializer_list<std::vector<DialogControl>> parts) {
    std::vector<DialogControl> controls;
    for (const std::vector<DialogControl>& part : parts) {
        controls.insert(controls.end(), part.begin(), part.end());
    }
    return controls;
}
