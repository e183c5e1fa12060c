/*
 * Connects the ten entry fields to the cubic model, the result table and the plot. Recompute
 * copies the fields into m_input, and the table, the plot curves, the caption and the printed
 * lines are all derived from that one member. A new consumer should read m_input rather than the
 * fields, so that table and plot stay in step.
 */
#include "CPolyIntersectDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

namespace {

// In the order of the two input rows, then the two X fields.
constexpr CToolField kFields[] = {
    {IDC_POLY_A1, NE_DECIMAL, -999, 999, 0, "a1"},
    {IDC_POLY_B1, NE_DECIMAL, -999, 999, 0, "b1"},
    {IDC_POLY_C1, NE_DECIMAL, -999, 999, 0, "c1"},
    {IDC_POLY_D1, NE_DECIMAL, -999, 999, 0, "d1"},
    {IDC_POLY_A2, NE_DECIMAL, -999, 999, 0, "a2"},
    {IDC_POLY_B2, NE_DECIMAL, -999, 999, 0, "b2"},
    {IDC_POLY_C2, NE_DECIMAL, -999, 999, 0, "c2"},
    {IDC_POLY_D2, NE_DECIMAL, -999, 999, 0, "d2"},
    {IDC_INITIAL_X, NE_DECIMAL, -200, 200, 1, "Initial X"},
    {IDC_INCREMENT, NE_DECIMAL, 0, 200, 2, "Increment"},
};

} // namespace

CPolyIntersectDlg::CPolyIntersectDlg()
    : CToolDialog(IDD_POLY_INTERSECTION, HELP_POLY_INTERSECTION, kFields) {}

void CPolyIntersectDlg::Recompute() {
    // The nested braces follow the member order of CPolyIntersectInput: f1, f2, initialX,
    // increment. The assignment must come before RedrawPlot, because the curve callbacks read
    // m_input and would otherwise draw the previous coefficients.
    m_input = {{FieldValue(IDC_POLY_A1), FieldValue(IDC_POLY_B1), FieldValue(IDC_POLY_C1),
                FieldValue(IDC_POLY_D1)},
               {FieldValue(IDC_POLY_A2), FieldValue(IDC_POLY_B2), FieldValue(IDC_POLY_C2),
                FieldValue(IDC_POLY_D2)},
               FieldValue(IDC_INITIAL_X),
               FieldValue(IDC_INCREMENT)};
    WriteResultTable(EvaluatePolyIntersect(m_input));
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CPolyIntersectDlg::CreatePlotWindow() {
    // The callbacks capture this and read m_input when called, so an open plot follows later edits
    // without being rebuilt. They must not be called after the dialog is destroyed.
    CPlotDescription description =
        PlotDescriptionFromFacts(PolyIntersectPlotFacts(),
                                 {[this](double x) { return CubicValue(m_input.f1, x); },
                                  [this](double x) { return CubicValue(m_input.f2, x); }},
                                 [this] { return PolyIntersectCaptionText(m_input); });
    description.printedEquationLines = [this] {
        return std::vector<std::string>{CubicEquationText("F1(X) = ", m_input.f1),
                                        CubicEquationText("F2(X) = ", m_input.f2)};
    };
    return std::make_unique<CPlotWnd>(this, std::move(description));
}

std::vector<DialogRect> CPolyIntersectDlg::ResultAreas() const {
    return {{8, 100, 214, 70}};
}

std::string CPolyIntersectDlg::ResultsEquation() const {
    return PolyIntersectCaptionText(m_input);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_CALCULUS_POLY_INTERSECTION, &RunToolDialog<CPolyIntersectDlg>};
} // namespace
