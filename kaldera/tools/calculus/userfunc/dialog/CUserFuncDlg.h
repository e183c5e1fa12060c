#pragma once

#include "UserFuncModel.h"

#include "CFractionToolDialog.h"
#include "UserFuncIds.h"

#include <string>
#include <vector>

// Misc > User-Defined Function: the fourteen numbers of the rational function F, the first
// X and its increment; every edit shows X and F(X) at three points again; Plot draws F.
class CUserFuncDlg : public CFractionToolDialog {
public:
    CUserFuncDlg();

protected:
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    RationalFunc m_function;
};
