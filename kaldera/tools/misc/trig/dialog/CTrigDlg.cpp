/*
 * Connects the trigonometry fields and the three plot check boxes to the model. Field edits go
 * through Recompute, which refills the table and redraws; the check boxes go through OnPlotCheck
 * and affect the plot alone. Both write to m_input, which the plot callbacks read while drawing.
 */
#include "CTrigDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

// The limits keep the exponent within 0 to 4 and the increment from going negative.
constexpr CToolField kFields[] = {
    {IDC_TRIG_A, NE_DECIMAL, -999, 999, 0, "A"},
    {IDC_TRIG_B, NE_DECIMAL, -999, 999, 0, "B"},
    {IDC_TRIG_C, NE_DECIMAL, 0, 4, 0, "c"},
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

// The Plot check boxes, indexed by TrigCurve.
constexpr int kPlotCheckIds[] = {IDC_TRIG_PLOT_SINE, IDC_TRIG_PLOT_COS, IDC_TRIG_PLOT_TAN};

} // namespace

// Chained to the base class map, so the commands handled there keep working here.
const MessageMap CTrigDlg::s_messageMap{&CToolDialog::s_messageMap,
                                        {
                                            OnBnClicked(IDC_TRIG_PLOT_SINE, &CTrigDlg::OnPlotCheck),
                                            OnBnClicked(IDC_TRIG_PLOT_COS, &CTrigDlg::OnPlotCheck),
                                            OnBnClicked(IDC_TRIG_PLOT_TAN, &CTrigDlg::OnPlotCheck),
                                        }};

CTrigDlg::CTrigDlg() : CToolDialog(IDD_TRIG, HELP_TRIG, kFields) {}

void CTrigDlg::InitControls() {
    for (std::size_t k = 0; k < m_input.plotCurve.size(); ++k) {
        CheckDlgButton(kPlotCheckIds[k], m_input.plotCurve[k] ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The members are set one by one because m_input also holds the check box states; assigning a
// fresh CTrigInput would switch all three curves back on.
void CTrigDlg::Recompute() {
    m_input.a = FieldValue(IDC_TRIG_A);
    m_input.b = FieldValue(IDC_TRIG_B);
    m_input.c = FieldValue(IDC_TRIG_C);
    m_input.initialX = FieldValue(IDC_INITIAL_X);
    m_input.increment = FieldValue(IDC_INCREMENT);
    WriteResultTable(TabulateTrig(m_input));
    RedrawPlot();
}

// One handler serves the three boxes, so it reads them all and redraws only if a state differs
// from the stored one.
void CTrigDlg::OnPlotCheck() {
    bool changed = false;
    for (std::size_t k = 0; k < m_input.plotCurve.size(); ++k) {
        const bool on = IsDlgButtonChecked(kPlotCheckIds[k]) == BST_CHECKED;
        changed = changed || m_input.plotCurve[k] != on;
        m_input.plotCurve[k] = on;
    }
    if (changed) {
        RedrawPlot();
    }
}

std::unique_ptr<CToolPlot> CTrigDlg::CreatePlotWindow() {
    std::vector<CurveEvaluator> curves;
    std::vector<std::function<bool()>> enabled;
    // k serves as TrigCurve value, check box index and curve position at once, so this order must
    // match the curves and legend in TrigPlotFacts.
    for (std::size_t k = 0; k < m_input.plotCurve.size(); ++k) {
        const auto which = static_cast<TrigCurve>(k);
        // The evaluator takes a whole run of samples per call, which lets TrigValues choose the
        // function once rather than for each sample.
        curves.push_back(CCurveFunction::ForRuns(
            [this, which](auto xs, auto values) { TrigValues(m_input, which, xs, values); }));
        enabled.push_back([this, k] { return m_input.plotCurve[k]; });
    }
    // The empty argument stands where printed result lines would go; this tool supplies none.
    return std::make_unique<CPlotWnd>(this, PlotDescriptionFromFacts(
                                                TrigPlotFacts(), std::move(curves),
                                                [this] { return TrigEquationText(m_input); }, {},
                                                std::move(enabled)));
}

std::vector<DialogRect> CTrigDlg::ResultAreas() const {
    return {{8, 76, 194, 64}};
}

std::string CTrigDlg::ResultsEquation() const {
    return TrigEquationText(m_input);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MISC_TRIGONOMETRY, &RunToolDialog<CTrigDlg>};
} // namespace
