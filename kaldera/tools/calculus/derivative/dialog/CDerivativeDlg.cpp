#include "CDerivativeDlg.h"

#include "CPlotWnd.h"
#include "Cursor.h"
#include "FractionIds.h"

namespace {

constexpr unsigned kDecimalField = 0x01;

} // namespace

const MessageMap CDerivativeDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnEnChange(IDC_FRACTION_A, IDC_FRACTION_N, &CDerivativeDlg::Recompute),
        OnEnChange(kInitialXId, kIncrementId, &CDerivativeDlg::Recompute),
    }};

CDerivativeDlg::CDerivativeDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CDerivativeDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
    for (std::size_t i = 0; i < m_functionFields.size(); ++i) {
        const std::size_t inGroup = i % 7; // a b c d e f g, then h i j k l m n
        const bool exponent = inGroup % 2 == 1;
        m_functionFields[i].AttachField(IDC_FRACTION_A + static_cast<int>(i), this, kDecimalField,
                                        exponent ? 0 : -999, exponent ? 4 : 999, 0, false);
    }
    m_initialX.AttachField(kInitialXId, this, kDecimalField, -200, 200, 1, false);
    m_increment.AttachField(kIncrementId, this, kDecimalField, 0, 200, 2, false);
    m_functionFields[0].SelectAllAndFocus();
    return false;
}

void CDerivativeDlg::Recompute() {
    SetCursor(LoadStandardCursor(IDC_WAIT));
    RationalFunc::Numbers numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = m_functionFields[i].GetValue();
    }
    m_function.SetNumbers(numbers);
    double x = m_initialX.GetValue();
    for (int row = 0; row < 3; ++row) {
        const CDerivativeRow texts = DerivativeRowTexts(m_function, x);
        for (int column = 0; column < 4; ++column) {
            SetDlgItemText(kFirstResultId + 4 * row + column, texts[column]);
        }
        x += m_increment.GetValue();
    }
    SetCursor(LoadStandardCursor(IDC_ARROW));
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CDerivativeDlg::CreatePlotWindow() {
    return std::make_unique<CPlotWnd>(
        this,
        PlotDescriptionFromFacts(
            DerivativePlotFacts(),
            {[this](double x) { return DerivativeCurveValue(m_function, x, DerivativeValue); },
             [this](double x) { return DerivativeCurveValue(m_function, x, DerivativeFirst); },
             [this](double x) { return DerivativeCurveValue(m_function, x, DerivativeSecond); }},
            [this] { return m_equation = m_function.BuildEquationText(); }));
}
