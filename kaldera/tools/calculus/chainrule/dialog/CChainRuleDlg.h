#pragma once

#include "ChainRuleModel.h"

#include "CNumEdit.h"
#include "CPlotDescription.h"
#include "CToolDialog.h"

#include <array>
#include <string>

// Calculus > Chain Rule (template 114, help context 2000): the numbers of
// F(X) = A(BX^c + DX^e + F)^g, the first X and its increment; every edit shows F and F' at
// both X again; Plot draws F and F'.
class CChainRuleDlg : public CToolDialog {
public:
    static constexpr int kTemplateId = 114;
    static constexpr unsigned long kHelpContext = 2000;
    // The fields in the order of the input line, then the two X fields.
    static constexpr std::array<int, 9> kFieldIds{107, 108, 109, 110, 112, 115, 116, 117, 118};
    static constexpr int kValueId = 111;
    static constexpr int kDerivativeId = 119;
    static constexpr int kNextValueId = 120;
    static constexpr int kNextDerivativeId = 121;

    CChainRuleDlg();

    const std::string& EquationText() const { return m_equation; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;

private:
    void Recompute();

    std::string m_equation;
    CChainRuleInput m_input;
    std::array<CNumEdit, 9> m_fields;
};
