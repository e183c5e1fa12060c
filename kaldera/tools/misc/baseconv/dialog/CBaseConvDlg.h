#pragma once

#include "BaseConversion.h"
#include "BaseConversionIds.h"
#include "CToolDialog.h"

// Base Conversion: four fields show one 32-bit integer in decimal, hexadecimal, octal and
// binary; typing into any of them rewrites the other three. No plot.
class CBaseConvDlg : public CToolDialog {
public:
    explicit CBaseConvDlg(CWnd* parent = nullptr);

    void OnDecChanged();
    void OnHexChanged();
    void OnOctChanged();
    void OnBinChanged();
    void OnClear();

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // The four fields are the results: each shows the number in its base.
    bool ResultsIncludeFields() const override { return true; }

private:
    // Converts from the source field if the user changed it, writes the other three and
    // clears every modified flag.
    void ConvertFrom(BaseField source);
    void ClearModifiedFlags();
};
