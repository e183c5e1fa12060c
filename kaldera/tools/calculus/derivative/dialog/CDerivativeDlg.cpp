#include "CDerivativeDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "Cursor.h"
#include "NumEditRules.h"
#include "ToolTable.h"

namespace {

constexpr CToolField kFields[] = {
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

} // namespace

CDerivativeDlg::CDerivativeDlg() : CFractionToolDialog(IDD_DERIVATIVE, HELP_DERIVATIVE, kFields) {}

void CDerivativeDlg::Recompute() {
    SetCursor(LoadStandardCursor(IDC_WAIT));
    // This has to come before the table is built, since TabulateDerivatives evaluates whatever
    // numbers the function holds.
    m_function.SetNumbers(ReadFraction());
    WriteResultTable(
        TabulateDerivatives(m_function, FieldValue(IDC_INITIAL_X), FieldValue(IDC_INCREMENT)));
    SetCursor(LoadStandardCursor(IDC_ARROW));
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CDerivativeDlg::CreatePlotWindow() {
    // The three lambdas stand in the order of the styles and legend in DerivativePlotFacts; moving
    // one would give a curve another's colour and name.
    return std::make_unique<CPlotWnd>(
        this,
        PlotDescriptionFromFacts(
            DerivativePlotFacts(),
            {[this](double x) { return DerivativeCurveValue(m_function, x, DerivativeValue); },
             [this](double x) { return DerivativeCurveValue(m_function, x, DerivativeFirst); },
             [this](double x) { return DerivativeCurveValue(m_function, x, DerivativeSecond); }},
            [this] { return m_function.BuildEquationText(); }));
}

std::vector<DialogRect> CDerivativeDlg::ResultAreas() const {
    return {{8, 130, 214, 68}};
}

std::string CDerivativeDlg::ResultsEquation() const {
    return m_function.BuildEquationText();
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_CALCULUS_DERIVATIVES, &RunToolDialog<CDerivativeDlg>};
} // namespace
