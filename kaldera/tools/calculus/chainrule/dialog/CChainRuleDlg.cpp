#include "CChainRuleDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

// In the order of the input line, then the two X fields.
constexpr CToolField kFields[] = {
    {IDC_CHAIN_A, NE_DECIMAL, -99, 99, 0, "A"},
    {IDC_CHAIN_B, NE_DECIMAL, -99, 99, 0, "B"},
    {IDC_CHAIN_C, NE_DECIMAL, 0, 4, 0, "c"},
    {IDC_CHAIN_D, NE_DECIMAL, -99, 99, 0, "D"},
    {IDC_CHAIN_E, NE_DECIMAL, 0, 4, 0, "e"},
    {IDC_CHAIN_F, NE_DECIMAL, -99, 99, 0, "F"},
    {IDC_CHAIN_G, NE_DECIMAL, 0, 4, 1, "g"},
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

} // namespace

CChainRuleDlg::CChainRuleDlg() : CToolDialog(IDD_CHAIN_RULE, HELP_CHAIN_RULE, kFields) {}

void CChainRuleDlg::Recompute() {
    // The values fill CChainRuleInput by position, so their order must stay that of the struct's
    // members. All of them are doubles, and a swapped pair would compile and give wrong results.
    m_input = {FieldValue(IDC_CHAIN_A), FieldValue(IDC_CHAIN_B),   FieldValue(IDC_CHAIN_C),
               FieldValue(IDC_CHAIN_D), FieldValue(IDC_CHAIN_E),   FieldValue(IDC_CHAIN_F),
               FieldValue(IDC_CHAIN_G), FieldValue(IDC_INITIAL_X), FieldValue(IDC_INCREMENT)};
    const CChainRuleResult result = EvaluateChainRule(m_input);
    SetDlgItemText(IDC_CHAIN_VALUE, result.value);
    SetDlgItemText(IDC_CHAIN_DERIVATIVE, result.derivative);
    SetDlgItemText(IDC_CHAIN_NEXT_VALUE, result.nextValue);
    SetDlgItemText(IDC_CHAIN_NEXT_DERIVATIVE, result.nextDerivative);
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CChainRuleDlg::CreatePlotWindow() {
    // The lambdas capture this and read m_input at each call, so an open plot follows later edits
    // without being rebuilt. They must not be called after the dialog is gone.
    return std::make_unique<CPlotWnd>(
        this,
        PlotDescriptionFromFacts(ChainRulePlotFacts(),
                                 {[this](double x) { return ChainRuleValue(m_input, x); },
                                  [this](double x) { return ChainRuleDerivative(m_input, x); }},
                                 [this] { return ChainRuleEquationText(m_input); }));
}

std::vector<DialogRect> CChainRuleDlg::ResultAreas() const {
    return {{8, 80, 188, 60}};
}

std::string CChainRuleDlg::ResultsEquation() const {
    return ChainRuleEquationText(m_input);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_CALCULUS_CHAIN_RULE, &RunToolDialog<CChainRuleDlg>};
} // namespace
