#pragma once

#include "LinearEqModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "LinearEqIds.h"

// Misc > Linear Equation Solving: M, B, D and A of two lines AY + D = MX + B, the first X and
// its increment; every edit fills the table of F1 and F2 at three x and their comparison
// again; Plot draws both lines.
class CLinearEqDlg : public CToolDialog {
public:
    CLinearEqDlg();

protected:
    // OK closes the plot window first, then ends the dialog.
    bool ClosesPlotBeforeEnding() const override { return true; }
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    CLinearEqInput m_input;
};
