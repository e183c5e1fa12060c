/*
 * Gives the rational-function tools their fourteen shared entry fields: the constructor puts a
 * fixed table of them before the tool's own fields and hands the joined table to CToolDialog, and
 * ReadFraction later collects their values by control id.
 */
#include "CFractionToolDialog.h"

#include "NumEditRules.h"

#include <vector>

namespace {

// Row k must keep the id IDC_FRACTION_A + k, since ReadFraction counts through the ids and uses k
// as the array index.
constexpr std::array<CToolField, FractionFieldCount> kFractionFields{{
    {IDC_FRACTION_A + 0, NE_DECIMAL, -999, 999, 0, "a"},
    {IDC_FRACTION_A + 1, NE_DECIMAL, 0, 4, 0, "b"},
    {IDC_FRACTION_A + 2, NE_DECIMAL, -999, 999, 0, "c"},
    {IDC_FRACTION_A + 3, NE_DECIMAL, 0, 4, 0, "d"},
    {IDC_FRACTION_A + 4, NE_DECIMAL, -999, 999, 0, "e"},
    {IDC_FRACTION_A + 5, NE_DECIMAL, 0, 4, 0, "f"},
    {IDC_FRACTION_A + 6, NE_DECIMAL, -999, 999, 0, "g"},
    {IDC_FRACTION_A + 7, NE_DECIMAL, -999, 999, 0, "h"},
    {IDC_FRACTION_A + 8, NE_DECIMAL, 0, 4, 0, "i"},
    {IDC_FRACTION_A + 9, NE_DECIMAL, -999, 999, 0, "j"},
    {IDC_FRACTION_A + 10, NE_DECIMAL, 0, 4, 0, "k"},
    {IDC_FRACTION_A + 11, NE_DECIMAL, -999, 999, 0, "l"},
    {IDC_FRACTION_A + 12, NE_DECIMAL, 0, 4, 0, "m"},
    {IDC_FRACTION_A + 13, NE_DECIMAL, -999, 999, 0, "n"},
}};

// With two own fields the result has sixteen entries, the own ones at 14 and 15.
std::vector<CToolField> FractionThen(std::span<const CToolField> own) {
    std::vector<CToolField> table(kFractionFields.begin(), kFractionFields.end());
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

} // namespace

CFractionToolDialog::CFractionToolDialog(int templateId, unsigned long helpContext,
                                         std::span<const CToolField> ownFields)
    : CToolDialog(templateId, helpContext, FractionThen(ownFields)) {}

CFractionToolDialog::FractionNumbers CFractionToolDialog::ReadFraction() const {
    FractionNumbers numbers{};
    // The index follows the letters: k = 7 reads field h, the first coefficient of the
    // denominator.
    for (int k = 0; k < FractionFieldCount; ++k) {
        numbers[static_cast<std::size_t>(k)] = FieldValue(IDC_FRACTION_A + k);
    }
    return numbers;
}
