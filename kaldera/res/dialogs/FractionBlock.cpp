#include "FractionBlock.h"

#include "FractionIds.h"

#include <string>

namespace {

constexpr std::uint32_t kEditStyle = WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
constexpr std::uint32_t kRuleStyle = 0x01;    // outlined: one black line when this thin
constexpr std::uint32_t kFrameStyle = 0x02;   // raised frame
constexpr std::uint32_t kFormulaStyle = 0x05; // sunken, centred text with exponents
constexpr std::uint32_t kLabelStyle = 0x14;   // sunken, plain centred text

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
        const std::string coefficient(1, static_cast<char>('a' + id - IDC_FRACTION_A));
        controls.push_back(EditText(id, x, row, kCoefficientWidth, kFieldHeight, kEditStyle,
                                    coefficient));
        x += kCoefficientWidth;
        controls.push_back(LText("X", -1, x + 1, row + 2, kSymbolWidth - 1, 10));
        x += kSymbolWidth;
        ++id;
        const std::string exponent(1, static_cast<char>('a' + id - IDC_FRACTION_A));
        controls.push_back(
            EditText(id, x, y, kExponentWidth, kFieldHeight - 1, kEditStyle, exponent));
        x += kExponentWidth;
        controls.push_back(CText("+", -1, x, row + 2, kSymbolWidth, 10));
        x += kSymbolWidth;
        ++id;
    }
    const std::string constant(1, static_cast<char>('a' + id - IDC_FRACTION_A));
    controls.push_back(
        EditText(id, x, row, kCoefficientWidth, kFieldHeight, kEditStyle, constant));
}

} // namespace

std::vector<DialogControl> FractionFields(int x, int y) {
    std::vector<DialogControl> controls;
    AddRow(controls, IDC_FRACTION_A, x, y);
    const int rule = y + kRaise + kFieldHeight + 3;
    controls.push_back(Custom("customstatic", "", -1, x, rule, FractionBlockWidth, 1, kRuleStyle));
    AddRow(controls, IDC_FRACTION_H, x, rule + 4);
    return controls;
}

std::vector<DialogControl> FractionHeading(int x, int y, int width) {
    const int textX = x + 56;
    const int textWidth = width - 62;
    return {
        Custom("customstatic", "", -1, x, y, width, FractionHeadingHeight, kFrameStyle),
        Custom("customstatic", "Equation:", -1, x + 6, y + 14, 46, 12, kLabelStyle),
        Custom("customstatic", "aX^b + cX^d + eX^f + g", -1, textX, y + 5, textWidth, 13,
               kFormulaStyle),
        Custom("customstatic", "", -1, textX, y + 20, textWidth, 1, kRuleStyle),
        Custom("customstatic", "hX^i + jX^k + lX^m + n", -1, textX, y + 23, textWidth, 13,
               kFormulaStyle),
    };
}

std::vector<DialogControl> JoinControls(std::initializer_list<std::vector<DialogControl>> parts) {
    std::vector<DialogControl> controls;
    for (const std::vector<DialogControl>& part : parts) {
        controls.insert(controls.end(), part.begin(), part.end());
    }
    return controls;
}
