#include "CQuadraticDlg.h"

#include "CPlotWnd.h"

namespace {
constexpr unsigned kDecimalField = 0x01;
}

const MessageMap CQuadraticDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnEnChange(kFieldIds[0], kFieldIds[2], &CQuadraticDlg::Recompute),
    }};

CQuadraticDlg::CQuadraticDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CQuadraticDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].AttachField(kFieldIds[i], this, kDecimalField, -999, 999, 0, false);
    }
    m_fields[0].SelectAllAndFocus();
    return false;
}

void CQuadraticDlg::Recompute() {
    // During set-up, fields not attached yet read as 0; the last attachment recomputes with
    // every initial value.
    m_input = {m_fields[0].GetValue(), m_fields[1].GetValue(), m_fields[2].GetValue()};
    m_result = SolveQuadratic(m_input);
    SetDlgItemText(kMessage1Id, m_result.message1);
    SetDlgItemText(kMessage2Id, m_result.message2);
    SetDlgItemText(kX1Id, m_result.x1);
    SetDlgItemText(kX2Id, m_result.x2);
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CQuadraticDlg::CreatePlotWindow() {
    return std::make_unique<CPlotWnd>(
        this, PlotDescriptionFromFacts(
                  QuadraticPlotFacts(), {[this](double x) { return QuadraticValue(m_input, x); }},
                  [this] { return m_equation = QuadraticEquationText(m_input); },
                  [this] { return QuadraticPrintedLines(m_result); }));
}

void CQuadraticDlg::OnOK() {
    // This tool closes its plot window before it ends.
    ClosePlotWindow();
    CToolDialog::OnOK();
}
