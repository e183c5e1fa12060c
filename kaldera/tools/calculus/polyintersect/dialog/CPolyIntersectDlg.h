#pragma once

#include "PolyIntersectModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "PolyIntersectIds.h"

#include <string>
#include <vector>

// Calculus > Polynomial Intersection: the coefficients of two cubics, the first X and its
// increment; every edit fills the table of three points again; Plot draws both cubics.
class CPolyIntersectDlg : public CToolDialog {
public:
    CPolyIntersectDlg();

protected:
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    CPolyIntersectInput m_input;
};
