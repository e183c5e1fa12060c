#pragma once

#include "BaseConversion.h"
#include "CNumEdit.h"
#include "CToolDialog.h"

#include <array>

// Control ids of the Base Conversion dialog (template 146).
constexpr int IDD_BASE_CONVERSION = 146;
constexpr int IDC_BASE_DEC = 107;
constexpr int IDC_BASE_HEX = 108;
constexpr int IDC_BASE_OCT = 109;
constexpr int IDC_BASE_BIN = 110;
constexpr int IDC_BASE_CLEAR = 99;
constexpr unsigned long HELP_BASE_CONVERSION = 2002;

// Base Conversion: four fields show one 32-bit integer in decimal, hexadecimal, octal and
// binary; typing into any of them rewrites the other three. No plot.
class CBaseConvDlg : public CToolDialog {
public:
    explicit CBaseConvDlg(CWnd* parent = nullptr);

    bool OnInitDialog() override;

    void OnDecChanged();
    void OnHexChanged();
    void OnOctChanged();
    void OnBinChanged();
    void OnClear();

    CNumEdit& Field(BaseField field) { return m_fields[static_cast<std::size_t>(field)]; }

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

private:
    // Converts from the source field if the user changed it, writes the other three and
    // clears every modified flag.
    void ConvertFrom(BaseField source);

    std::array<CNumEdit, 4> m_fields; // DEC, HEX, OCT, BIN
};
