#include "CBaseConvDlg.h"

namespace {

constexpr std::array<BaseField, 4> kFields = {BaseField::Dec, BaseField::Hex, BaseField::Oct,
                                              BaseField::Bin};

int ControlOf(BaseField field) {
    return IDC_BASE_DEC + static_cast<int>(field);
}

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
    : CToolDialog(IDD_BASE_CONVERSION, HELP_BASE_CONVERSION, parent) {}

bool CBaseConvDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_BASE_CLEAR});
    Field(BaseField::Dec)
        .AttachField(IDC_BASE_DEC, this, NE_DECIMAL, -4294967281.0, 4294967281.0, 0, false);
    Field(BaseField::Hex).AttachField(IDC_BASE_HEX, this, NE_HEX, 0, 0, 0, false);
    Field(BaseField::Oct).AttachField(IDC_BASE_OCT, this, NE_OCTAL, 0, 0, 0, false);
    Field(BaseField::Bin).AttachField(IDC_BASE_BIN, this, NE_BINARY, 0, 32, 0, false);
    Field(BaseField::Dec).SelectAllAndFocus();
    return false;
}

void CBaseConvDlg::ConvertFrom(BaseField source) {
    CNumEdit& from = Field(source);
    // Only the user's changes convert; texts the program sets clear the flag. Fields not
    // attached yet (during set-up) are skipped.
    if (!from.IsWindow() || !from.GetModify()) {
        return;
    }
    const CBaseTexts texts = source == BaseField::Dec ? ConvertFromDecValue(from.GetValue())
                                                      : ConvertFromText(source, from.GetText());
    for (BaseField field : kFields) {
        if (field != source) {
            SetDlgItemText(ControlOf(field), texts.Text(field));
        }
    }
    for (BaseField field : kFields) {
        if (CWnd* control = GetDlgItem(ControlOf(field))) {
            control->SetModify(false);
        }
    }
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
    for (BaseField field : kFields) {
        if (CWnd* control = GetDlgItem(ControlOf(field))) {
            control->SetModify(false);
        }
    }
}
