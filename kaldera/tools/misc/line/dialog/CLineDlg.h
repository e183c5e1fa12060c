#pragma once

#include "LineModel.h"

#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "LineIds.h"

// Misc > Equation of a Line: the points (X1, Y1) and (X2, Y2); every edit shows the equation
// of the line through them, its slope, its Y-intercept and the distance again; Plot draws the
// last line computed.
class CLineDlg : public CToolDialog {
public:
    CLineDlg();

    const CLineState& Line() const { return m_line; }

protected:
    // OK closes the plot window first, then ends the dialog.
    bool ClosesPlotBeforeEnding() const override { return true; }
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;
    std::string ResultsEquation() const override;

private:
    CLineState m_line;
    CLineResult m_result;
};
