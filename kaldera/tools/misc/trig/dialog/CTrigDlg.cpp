#include "CTrigDlg.h"

#include "CPlotWnd.h"

namespace {
constexpr unsigned kDecimalField = 0x01;
}

const MessageMap CTrigDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnEnChange(kAId, kCId, &CTrigDlg::Recompute),
        OnEnChange(kInitialXId, kIncrementId, &CTrigDlg::Recompute),
        OnBnClicked(kPlotSineId, &CTrigDlg::OnPlotCheck),
        OnBnClicked(kPlotSineId + 1, &CTrigDlg::OnPlotCheck),
        OnBnClicked(kPlotSineId + 2, &CTrigDlg::OnPlotCheck),
    }};

CTrigDlg::CTrigDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CTrigDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
    m_fields[FieldA].AttachField(kAId, this, kDecimalField, -999, 999, 0, false);
    m_fields[FieldB].AttachField(kBId, this, kDecimalField, -999, 999, 0, false);
    m_fields[FieldC].AttachField(kCId, this, kDecimalField, 0, 4, 0, false);
    m_fields[FieldInitialX].AttachField(kInitialXId, this, kDecimalField, -200, 200, 1, false);
    m_fields[FieldIncrement].AttachField(kIncrementId, this, kDecimalField, 0, 200, 2, false);
    for (int k = 0; k < 3; ++k) {
        CheckDlgButton(kPlotSineId + k, m_input.plotCurve[static_cast<std::size_t>(k)]
                                            ? BST_CHECKED
                                            : BST_UNCHECKED);
    }
    m_fields[FieldA].SelectAllAndFocus();
    return false;
}

void CTrigDlg::Recompute() {
    // During set-up, fields not attached yet read as 0; the last attachment recomputes with
    // every initial value.
    m_input.a = m_fields[FieldA].GetValue();
    m_input.b = m_fields[FieldB].GetValue();
    m_input.c = m_fields[FieldC].GetValue();
    m_input.initialX = m_fields[FieldInitialX].GetValue();
    m_input.increment = m_fields[FieldIncrement].GetValue();
    const CTrigResult result = TabulateTrig(m_input);
    for (int row = 0; row < 3; ++row) {
        const CTrigRow& texts = result.rows[static_cast<std::size_t>(row)];
        const int first = kFirstResultId + 4 * row;
        SetDlgItemText(first, texts.x);
        for (int column = 0; column < 3; ++column) {
            SetDlgItemText(first + 1 + column, texts.values[static_cast<std::size_t>(column)]);
        }
    }
    RedrawPlot();
}

void CTrigDlg::OnPlotCheck() {
    bool changed = false;
    for (int k = 0; k < 3; ++k) {
        const bool on = IsDlgButtonChecked(kPlotSineId + k) == BST_CHECKED;
        bool& flag = m_input.plotCurve[static_cast<std::size_t>(k)];
        changed = changed || flag != on;
        flag = on;
    }
    if (changed) {
        RedrawPlot();
    }
}

std::unique_ptr<CToolPlot> CTrigDlg::CreatePlotWindow() {
    std::vector<CurveEvaluator> curves;
    std::vector<std::function<bool()>> enabled;
    for (int k = 0; k < 3; ++k) {
        const auto which = static_cast<TrigCurve>(k);
        curves.push_back([this, which](double x) { return TrigValue(m_input, x, which); });
        enabled.push_back([this, k] { return m_input.plotCurve[static_cast<std::size_t>(k)]; });
    }
    return std::make_unique<CPlotWnd>(this,
                                      PlotDescriptionFromFacts(
                                          TrigPlotFacts(), std::move(curves),
                                          [this] { return m_equation = TrigEquationText(m_input); },
                                          {}, std::move(enabled)));
}
