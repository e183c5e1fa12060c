#pragma once

#include "TrigModel.h"

#include "CNumEdit.h"
#include "CPlotDescription.h"
#include "CToolDialog.h"

#include <array>
#include <string>

// Misc > Trigonometry Functions (template 136, help context 2003): A, B, the exponent c,
// the first X and its increment; every edit fills the table of A·sin, A·cos and A·tan of
// B·X^c at three X again; the Plot check boxes choose the curves of the plot window.
class CTrigDlg : public CToolDialog {
public:
    static constexpr int kTemplateId = 136;
    static constexpr unsigned long kHelpContext = 2003;
    static constexpr int kAId = 107;
    static constexpr int kBId = 108;
    static constexpr int kCId = 109;
    static constexpr int kInitialXId = 117;
    static constexpr int kIncrementId = 118;
    static constexpr int kFirstResultId = 137; // 137 - 148: three rows of X, sin, cos, tan
    static constexpr int kPlotSineId = 154;    // 155 cos, 156 tan

    CTrigDlg();

    const std::string& EquationText() const { return m_equation; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;

private:
    enum Field { FieldA, FieldB, FieldC, FieldInitialX, FieldIncrement, FieldCount };

    void Recompute();
    void OnPlotCheck();

    std::string m_equation;
    CTrigInput m_input;
    std::array<CNumEdit, FieldCount> m_fields;
};
