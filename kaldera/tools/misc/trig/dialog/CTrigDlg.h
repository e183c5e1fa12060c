#pragma once

#include "TrigModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "TrigIds.h"

#include <string>

// Misc > Trigonometry Functions: A, B, the exponent c, the first X and its increment; every
// edit fills the table of A·sin, A·cos and A·tan of B·X^c at three X again; the Plot check
// boxes choose the curves of the plot window.
class CTrigDlg : public CToolDialog {
public:
    CTrigDlg();

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    void InitControls() override;
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    void OnPlotCheck();

    CTrigInput m_input;
};
