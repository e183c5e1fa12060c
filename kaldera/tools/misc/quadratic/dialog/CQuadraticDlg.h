#pragma once

#include "QuadraticModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "QuadraticIds.h"

#include <string>

// Misc > Quadratic Equation: the fields A, B and C of F(X) = AX^2 + BX + C; every edit shows
// the discriminant lines and the two solutions again; Plot draws F.
class CQuadraticDlg : public CToolDialog {
public:
    CQuadraticDlg();

protected:
    // OK closes the plot window first, then ends the dialog.
    bool ClosesPlotBeforeEnding() const override { return true; }
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    CQuadraticInput m_input;
    CQuadraticResult m_result;
};
