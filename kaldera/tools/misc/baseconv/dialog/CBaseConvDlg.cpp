/*
 * Keeps four edit fields showing one number in four bases. A change in a field reaches its handler
 * through the message map, and each handler passes its base to ConvertFrom, which reads that
 * field, works out the texts and writes the other three. The fields' modified flags are the shared
 * state: a field converts only while its flag is set, and the flags are cleared after each
 * conversion and after Clear.
 */
#include "CBaseConvDlg.h"

#include "CommandIds.h"
#include "ToolTable.h"
#include <array>

namespace {

constexpr std::array<BaseField, 4> kFields = {BaseField::Dec, BaseField::Hex, BaseField::Oct,
                                              BaseField::Bin};

// Relies on the four control ids running upward from IDC_BASE_DEC in the order of the BaseField
// values; reordering either one alone would pair a field with the wrong base.
int ControlOf(BaseField field) {
    return IDC_BASE_DEC + static_cast<int>(field);
}

// The decimal field takes every value that some base shows; binary allows 32 digits.
constexpr CToolField kFieldTable[] = {
    {IDC_BASE_DEC, NE_DECIMAL, -4294967281.0, 4294967281.0, 0, "DEC"},
    {IDC_BASE_HEX, NE_HEX, 0, 0, 0, "HEX"},
    {IDC_BASE_OCT, NE_OCTAL, 0, 0, 0, "OCT"},
    {IDC_BASE_BIN, NE_BINARY, 0, 32, 0, "BIN"},
};

} // namespace

const MessageMap CBaseConvDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnEnChange(IDC_BASE_DEC, &CBaseConvDlg::OnDecChanged),
        OnEnChange(IDC_BASE_HEX, &CBaseConvDlg::OnHexChanged),
        OnEnChange(IDC_BASE_OCT, &CBaseConvDlg::OnOctChanged),
        OnEnChange(IDC_BASE_BIN, &CBaseConvDlg::OnBinChanged),
        OnBnClicked(IDC_BASE_CLEAR, &CBaseConvDlg::OnClear),
    }};

CBaseConvDlg::CBaseConvDlg(CWnd* parent)
    : CToolDialog(IDD_BASE_CONVERSION, HELP_BASE_CONVERSION, kFieldTable, parent) {}

void CBaseConvDlg::ConvertFrom(BaseField source) {
    CNumEdit& from = Field(ControlOf(source));
    // Only the user's changes convert; texts the program sets clear the flag. Fields not
    // attached yet (during set-up) are skipped.
    if (!from.IsWindow() || !from.GetModify()) {
        return;
    }
    // Decimal goes by its numeric value, the other bases by their digits as text. A typed 12.75
    // thus gives C, 14 and 1100.
    const CBaseTexts texts = source == BaseField::Dec ? ConvertFromDecValue(from.GetValue())
                                                      : ConvertFromText(source, from.GetText());
    // The source field is left out so that its text stays as typed: ff remains in lower case.
    for (BaseField field : kFields) {
        if (field != source) {
            SetDlgItemText(ControlOf(field), texts.Text(field));
        }
    }
    ClearModifiedFlags();
}

void CBaseConvDlg::OnDecChanged() {
    ConvertFrom(BaseField::Dec);
}
void CBaseConvDlg::OnHexChanged() {
    ConvertFrom(BaseField::Hex);
}
void CBaseConvDlg::OnOctChanged() {
    ConvertFrom(BaseField::Oct);
}
void CBaseConvDlg::OnBinChanged() {
    ConvertFrom(BaseField::Bin);
}

void CBaseConvDlg::OnClear() {
    for (BaseField field : kFields) {
        SetDlgItemText(ControlOf(field), "");
    }
    ClearModifiedFlags();
}

void CBaseConvDlg::ClearModifiedFlags() {
    for (BaseField field : kFields) {
        Field(ControlOf(field)).SetModify(false);
    }
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_BASE_CONVERSION, &RunToolDialog<CBaseConvDlg>};
} // namespace
