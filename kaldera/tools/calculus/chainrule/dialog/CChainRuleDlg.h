#pragma once

#include "ChainRuleModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "ChainRuleIds.h"

#include <string>

// Calculus > Chain Rule: the numbers of F(X) = A(BX^c + DX^e + F)^g, the first X and its
// increment; every edit shows F and F' at both X again; Plot draws F and F'.
class CChainRuleDlg : public CToolDialog {
public:
    CChainRuleDlg();

protected:
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    CChainRuleInput m_input;
};
