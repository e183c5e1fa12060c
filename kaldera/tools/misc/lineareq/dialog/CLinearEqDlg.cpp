/*
 * Feeds the fields of two linear functions into one CLinearEqInput and shows the table computed
 * from it. Recompute refills m_input from the fields, writes the table and then redraws the plot.
 * The plot's curves, caption and printed lines all read m_input when called, so it must be filled
 * before the redraw.
 */
#include "CLinearEqDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

// A1 and A2 start at 0, so both functions are undefined until an A is typed. The increment cannot
// be negative, so x never decreases down the table.
constexpr CToolField kFields[] = {
    {IDC_LINEAR_M1, NE_DECIMAL, -999, 999, 0, "M1"},
    {IDC_LINEAR_B1, NE_DECIMAL, -999, 999, 0, "B1"},
    {IDC_LINEAR_D1, NE_DECIMAL, -999, 999, 0, "D1"},
    {IDC_LINEAR_A1, NE_DECIMAL, -999, 999, 0, "A1"},
    {IDC_LINEAR_M2, NE_DECIMAL, -999, 999, 0, "M2"},
    {IDC_LINEAR_B2, NE_DECIMAL, -999, 999, 0, "B2"},
    {IDC_LINEAR_D2, NE_DECIMAL, -999, 999, 0, "D2"},
    {IDC_LINEAR_A2, NE_DECIMAL, -999, 999, 0, "A2"},
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

} // namespace

CLinearEqDlg::CLinearEqDlg() : CToolDialog(IDD_LINEAR_EQ, HELP_LINEAR_EQ, kFields) {}

void CLinearEqDlg::Recompute() {
    // The values fill CLineFunction by position, in the order m, b, d, a. All four are doubles, so
    // a swapped pair would still compile.
    m_input.f[0] = {FieldValue(IDC_LINEAR_M1), FieldValue(IDC_LINEAR_B1), FieldValue(IDC_LINEAR_D1),
                    FieldValue(IDC_LINEAR_A1)};
    m_input.f[1] = {FieldValue(IDC_LINEAR_M2), FieldValue(IDC_LINEAR_B2), FieldValue(IDC_LINEAR_D2),
                    FieldValue(IDC_LINEAR_A2)};
    m_input.initialX = FieldValue(IDC_INITIAL_X);
    m_input.increment = FieldValue(IDC_INCREMENT);
    WriteResultTable(TabulateLinearEq(m_input));
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CLinearEqDlg::CreatePlotWindow() {
    std::vector<CurveEvaluator> curves;
    for (std::size_t k = 0; k < m_input.f.size(); ++k) {
        // k is copied because the loop variable is gone by the time the plot calls this, while
        // m_input is read through this and so is always current. The curves must be added in the
        // order of the pens and legend in LinearEqPlotFacts.
        curves.push_back([this, k](double x) { return LinearEqValue(m_input.f[k], x); });
    }
    // The caption shows both texts on one line; the printout gives each its own line.
    CPlotDescription description = PlotDescriptionFromFacts(
        LinearEqPlotFacts(), std::move(curves), [this] { return LinearEqCaption(m_input); });
    description.printedEquationLines = [this] { return LinearEqPrintedLines(m_input); };
    return std::make_unique<CPlotWnd>(this, std::move(description));
}

std::vector<DialogRect> CLinearEqDlg::ResultAreas() const {
    return {{8, 124, 222, 84}};
}

std::string CLinearEqDlg::ResultsEquation() const {
    return LinearEqCaption(m_input);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_LINEAR_SOLVING, &RunToolDialog<CLinearEqDlg>};
} // namespace
