/*
 * Connects the three coefficient fields to the quadratic model and shows its texts. Recompute
 * stores the input and the result in members, and the plot callbacks and the copied equation read
 * those members instead of the fields.
 */
#include "CQuadraticDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

constexpr CToolField kFields[] = {
    {IDC_QUAD_A, NE_DECIMAL, -999, 999, 0, "A"},
    {IDC_QUAD_B, NE_DECIMAL, -999, 999, 0, "B"},
    {IDC_QUAD_C, NE_DECIMAL, -999, 999, 0, "C"},
};

} // namespace

CQuadraticDlg::CQuadraticDlg() : CToolDialog(IDD_QUADRATIC, HELP_QUADRATIC, kFields) {}

void CQuadraticDlg::Recompute() {
    m_input = {FieldValue(IDC_QUAD_A), FieldValue(IDC_QUAD_B), FieldValue(IDC_QUAD_C)};
    m_result = SolveQuadratic(m_input);
    SetDlgItemText(IDC_QUAD_MESSAGE1, m_result.message1);
    SetDlgItemText(IDC_QUAD_MESSAGE2, m_result.message2);
    SetDlgItemText(IDC_QUAD_X1, m_result.x1);
    SetDlgItemText(IDC_QUAD_X2, m_result.x2);
    // Has to follow the assignments to m_input and m_result, because the redraw calls back into
    // both.
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CQuadraticDlg::CreatePlotWindow() {
    // The callbacks capture this and read the members when called, so an open plot follows later
    // edits without being rebuilt.
    return std::make_unique<CPlotWnd>(
        this, PlotDescriptionFromFacts(
                  QuadraticPlotFacts(), {[this](double x) { return QuadraticValue(m_input, x); }},
                  [this] { return QuadraticEquationText(m_input); },
                  [this] { return QuadraticPrintedLines(m_result); }));
}

std::vector<DialogRect> CQuadraticDlg::ResultAreas() const {
    return {{8, 58, 186, 86}};
}

std::string CQuadraticDlg::ResultsEquation() const {
    return QuadraticEquationText(m_input);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_QUADRATIC, &RunToolDialog<CQuadraticDlg>};
} // namespace
