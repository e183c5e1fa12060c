#include "CPolyIntersectDlg.h"

#include "CPlotWnd.h"

namespace {

constexpr unsigned kDecimalField = 0x01;

struct CFieldRange {
    double minimum;
    double maximum;
    double initial;
};

constexpr CFieldRange kCoefficient{-999, 999, 0};

// Ranges and initial values in the order of CPolyIntersectDlg::kFieldIds.
constexpr std::array<CFieldRange, 10> kRanges{{
    kCoefficient,
    kCoefficient,
    kCoefficient,
    kCoefficient,
    kCoefficient,
    kCoefficient,
    kCoefficient,
    kCoefficient,
    {-200, 200, 1}, // initial X
    {0, 200, 2},    // increment
}};

} // namespace

const MessageMap CPolyIntersectDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnEnChange(165, 172, &CPolyIntersectDlg::Recompute),
        OnEnChange(117, 118, &CPolyIntersectDlg::Recompute),
    }};

CPolyIntersectDlg::CPolyIntersectDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CPolyIntersectDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDC_TOOL_PLOT});
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].AttachField(kFieldIds[i], this, kDecimalField, kRanges[i].minimum,
                                kRanges[i].maximum, kRanges[i].initial, false);
    }
    m_fields[0].SelectAllAndFocus();
    return false;
}

void CPolyIntersectDlg::Recompute() {
    auto value = [this](std::size_t i) { return m_fields[i].GetValue(); };
    m_input = {{value(0), value(1), value(2), value(3)},
               {value(4), value(5), value(6), value(7)},
               value(8),
               value(9)};
    const CPolyIntersectTable table = EvaluatePolyIntersect(m_input);
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t k = 0; k < table[row].size(); ++k) {
            SetDlgItemText(kFirstCellId + static_cast<int>(4 * row + k), table[row][k]);
        }
    }
    RedrawPlot();
}

std::unique_ptr<CToolPlot> CPolyIntersectDlg::CreatePlotWindow() {
    CPlotDescription spec =
        PlotDescriptionFromFacts(PolyIntersectPlotFacts(),
                                 {[this](double x) { return CubicValue(m_input.f1, x); },
                                  [this](double x) { return CubicValue(m_input.f2, x); }},
                                 [this] { return m_equation = PolyIntersectCaptionText(m_input); });
    spec.printedEquationLines = [this] {
        return std::vector<std::string>{CubicEquationText("F1(X) = ", m_input.f1),
                                        CubicEquationText("F2(X) = ", m_input.f2)};
    };
    return std::make_unique<CPlotWnd>(this, std::move(spec));
}
