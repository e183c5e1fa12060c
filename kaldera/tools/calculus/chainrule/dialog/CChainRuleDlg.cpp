#include "CChainRuleDlg.h"

#include "CPlotWnd.h"

namespace {

constexpr unsigned kDecimalField = 0x01;

struct CFieldRange {
    double minimum;
    double maximum;
    double initial;
};

// Ranges and initial values in the order of CChainRuleDlg::kFieldIds.
constexpr std::array<CFieldRange, 9> kRanges{{
    {-99, 99, 0},   // A
    {-99, 99, 0},   // B
    {0, 4, 0},      // c
    {-99, 99, 0},   // D
    {0, 4, 0},      // e
    {-99, 99, 0},   // F
    {0, 4, 1},      // g
    {-200, 200, 1}, // initial X
    {0, 200, 2},    // increment
}};

} // namespace

const MessageMap CChainRuleDlg::s_messageMap{&CToolDialog::s_messageMap,
                                             {
                                                 OnEnChange(107, 110, &CChainRuleDlg::Recompute),
                                                 OnEnChange(112, &CChainRuleDlg::Recompute),
                                                 OnEnChange(115, 118, &CChainRuleDlg::Recompute),
                                             }};

CChainRuleDlg::CChainRuleDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CChainRuleDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].AttachField(kFieldIds[i], this, kDecimalField, kRanges[i].minimum,
                                kRanges[i].maximum, kRanges[i].initial, false);
    }
    m_fields[0].SelectAllAndFocus();
    return false;
}

void CChainRuleDlg::Recompute() {
    // During set-up, fields not attached yet read as 0; the last attachment recomputes with
    // every initial value.
    auto value = [this](std::size_t i) { return m_fields[i].GetValue(); };
    m_input = {value(0), value(1), value(2), value(3), value(4),
               value(5), value(6), value(7), value(8)};
    const CChainRuleResult result = EvaluateChainRule(m_input);
    SetDlgItemText(kValueId, result.value);
    SetDlgItemText(kDerivativeId, result.derivative);
    SetDlgItemText(kNextValueId, result.nextValue);
    SetDlgItemText(kNextDerivativeId, result.nextDerivative);
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CChainRuleDlg::CreatePlotWindow() {
    return std::make_unique<CPlotWnd>(
        this,
        PlotDescriptionFromFacts(ChainRulePlotFacts(),
                                 {[this](double x) { return ChainRuleValue(m_input, x); },
                                  [this](double x) { return ChainRuleDerivative(m_input, x); }},
                                 [this] { return m_equation = ChainRuleEquationText(m_input); }));
}
