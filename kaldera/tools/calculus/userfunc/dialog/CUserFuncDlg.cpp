/*
 * Feeds the fields into one rational function that the table, the plot and the equation text
 * share. Recompute refills m_function first, then writes the table and asks for the plot to be
 * redrawn. The plot's callbacks read the same member when they are called, so an open plot follows
 * the fields.
 */
#include "CUserFuncDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "NumEditRules.h"
#include "ToolTable.h"

namespace {

constexpr CToolField kFields[] = {
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

} // namespace

CUserFuncDlg::CUserFuncDlg()
    : CFractionToolDialog(IDD_USER_FUNCTION, HELP_USER_FUNCTION, kFields) {}

void CUserFuncDlg::Recompute() {
    m_function.SetNumbers(ReadFraction());
    WriteResultTable(
        TabulateUserFunction(m_function, FieldValue(IDC_INITIAL_X), FieldValue(IDC_INCREMENT)));
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CUserFuncDlg::CreatePlotWindow() {
    // The callbacks hold this, so the plot must not evaluate them after the dialog is gone.
    return std::make_unique<CPlotWnd>(
        this, PlotDescriptionFromFacts(UserFuncPlotFacts(),
                                       {[this](double x) { return m_function.Value(x); }},
                                       [this] { return m_function.BuildEquationText(); }));
}

std::vector<DialogRect> CUserFuncDlg::ResultAreas() const {
    return {{104, 108, 118, 70}};
}

std::string CUserFuncDlg::ResultsEquation() const {
    return m_function.BuildEquationText();
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_USER_FUNCTION, &RunToolDialog<CUserFuncDlg>};
} // namespace
