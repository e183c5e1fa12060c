#pragma once

#include "DerivativeModel.h"

#include "CFractionToolDialog.h"
#include "DerivativeIds.h"

#include <string>
#include <vector>

// Calculus > Derivatives: the fourteen numbers of the rational function F, the first X and
// its increment; every edit shows X, F(X), F'(X) and F''(X) at three points again; Plot
// draws F, F' and F''.
class CDerivativeDlg : public CFractionToolDialog {
public:
    CDerivativeDlg();

protected:
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    RationalFunc m_function;
};
