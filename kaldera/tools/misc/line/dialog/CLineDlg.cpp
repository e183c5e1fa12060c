/*
 * Connects the four coordinate fields to the line model and to an optional plot window. Recompute
 * reads the fields, lets ComputeLine refresh m_result and m_line, writes the result texts and then
 * redraws the plot. The plot's callbacks read those same two members, so both must be up to date
 * before the redraw.
 */
#include "CLineDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

// All four start at 0, so the dialog opens on two equal points and shows undefined results.
constexpr CToolField kFields[] = {
    {IDC_LINE_X1, NE_DECIMAL, -999, 999, 0, "X1"},
    {IDC_LINE_Y1, NE_DECIMAL, -999, 999, 0, "Y1"},
    {IDC_LINE_X2, NE_DECIMAL, -999, 999, 0, "X2"},
    {IDC_LINE_Y2, NE_DECIMAL, -999, 999, 0, "Y2"},
};

} // namespace

CLineDlg::CLineDlg() : CToolDialog(IDD_LINE, HELP_LINE, kFields) {}

void CLineDlg::Recompute() {
    const CLineInput input{FieldValue(IDC_LINE_X1), FieldValue(IDC_LINE_Y1),
                           FieldValue(IDC_LINE_X2), FieldValue(IDC_LINE_Y2)};
    m_result = ComputeLine(input, m_line);
    SetDlgItemText(IDC_LINE_EQUATION, m_result.equation);
    SetDlgItemText(IDC_LINE_SLOPE, m_result.slope);
    SetDlgItemText(IDC_LINE_INTERCEPT, m_result.intercept);
    SetDlgItemText(IDC_LINE_DISTANCE, m_result.distance);
    RedrawPlot();
}

// The callbacks hold this and read the members at each call, so an open plot follows new input
// without being rebuilt, but it must not outlive the dialog.
std::unique_ptr<CToolPlot> CLineDlg::CreatePlotWindow() {
    // Before a first line with a slope there is nothing to draw.
    return std::make_unique<CPlotWnd>(
        this, PlotDescriptionFromFacts(
                  LinePlotFacts(), {[this](double x) { return LineValue(m_line, x); }},
                  [this] { return m_line.equation; }, [this] { return LinePrintedLines(m_result); },
                  {[this] { return m_line.hasLine; }}));
}

std::vector<DialogRect> CLineDlg::ResultAreas() const {
    return {{11, 95, 196, 60}};
}

std::string CLineDlg::ResultsEquation() const {
    return m_line.equation;
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_LINE, &RunToolDialog<CLineDlg>};
} // namespace
