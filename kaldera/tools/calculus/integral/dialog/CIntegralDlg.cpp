/*
 * Connects the dialog's fields, partition list and result places with the computations of
 * IntegralModel. A change of a limit passes the order check, then the list is rebuilt, its first
 * point selected and the results recomputed; a change of n skips the check, and a new selection
 * refreshes only the point's own places. The list control itself stores the partition, so a
 * recompute reads the points back from it. The plot window gets callbacks into the dialog and
 * therefore follows later edits.
 */
#include "CIntegralDlg.h"

#include "CPlotWnd.h"
#include "CommandIds.h"
#include "Cursor.h"
#include "MessageBox.h"
#include "StringIds.h"
#include "StringTable.h"
#include "ToolTable.h"

namespace {

constexpr unsigned kErrorStripStyle = FS_SUNKEN | FS_CENTER;
constexpr int kErrorStripMargin = 2;
constexpr int kErrorStripHeight = 20;

// After the integrand's fields a .. n: b, a and n (their set-up order).
constexpr CToolField kLimitFields[] = {
    {IDC_UPPER_LIMIT, NE_DECIMAL, -99, 99, 2, "Upper limit"},
    {IDC_LOWER_LIMIT, NE_DECIMAL, -99, 99, 1, "Lower limit"},
    {IDC_PARTITIONS, NE_DECIMAL, 0, 200, 0, "Partitions"},
};

} // namespace

// The limits and n have separate handlers because only a limit can put a above b. The parent map
// takes the messages not listed here.
const MessageMap CIntegralDlg::s_messageMap{
    &CFractionToolDialog::s_messageMap,
    {
        OnEnChange(IDC_LOWER_LIMIT, IDC_UPPER_LIMIT, &CIntegralDlg::OnLimitsChange),
        OnEnChange(IDC_PARTITIONS, &CIntegralDlg::RebuildPartition),
        OnCbnSelChange(IDC_PARTITION_LIST, &CIntegralDlg::OnSelectionChange),
    }};

CIntegralDlg::CIntegralDlg(IntegralRule rule)
    : CFractionToolDialog(rule == IntegralRule::Trapezoid ? IDD_TRAPEZOIDAL : IDD_SIMPSON,
                          rule == IntegralRule::Trapezoid ? HELP_TRAPEZOIDAL : HELP_SIMPSON,
                          kLimitFields),
      m_rule(rule) {}

void CIntegralDlg::InitControls() {
    // The same dialog object can be opened again, and the line of the previous run must not reach
    // a new printout.
    m_errorText.clear();
    if (m_rule != IntegralRule::Trapezoid) {
        return;
    }
    // Made after the fields are attached: it shares the id of the field c.
    const CRect client = GetClientRect();
    const CRect strip{client.left + kErrorStripMargin,
                      client.bottom - kErrorStripMargin - kErrorStripHeight,
                      client.right - kErrorStripMargin, client.bottom - kErrorStripMargin};
    m_errorStrip.CreateStatic("", kErrorStripStyle, strip, this, IDC_ERROR_STRIP);
    m_errorStrip.SetAccessibleDescription("Error bound");
}

// The braces fill CIntegralLimits in its order n, a, b. All three are doubles, so swapped values
// would still compile.
CIntegralLimits CIntegralDlg::Limits() const {
    return {FieldValue(IDC_PARTITIONS), FieldValue(IDC_LOWER_LIMIT), FieldValue(IDC_UPPER_LIMIT)};
}

std::vector<std::string> CIntegralDlg::Points() const {
    std::vector<std::string> points;
    if (const CWnd* list = GetDlgItem(IDC_PARTITION_LIST)) {
        const int count = list->GetCount();
        points.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            points.push_back(list->GetLBText(i));
        }
    }
    return points;
}

void CIntegralDlg::OnLimitsChange() {
    const CIntegralLimits limits = Limits();
    if (const std::optional<std::string> lower = LowerLimitCorrection(limits.a, limits.b)) {
        // Runs this check again, with the limits equal.
        Field(IDC_LOWER_LIMIT).SetText(*lower);
        MessageBox(this, LoadResString(IDS_LIMITS_REVERSED), GetAppTitle(),
                   MB_OK | MB_ICONEXCLAMATION);
    }
    // The correction above may have changed the lower limit, so the partition is built from
    // freshly read fields and not from the limits read at the start.
    RebuildPartition();
}

void CIntegralDlg::RebuildPartition() {
    const std::optional<std::vector<std::string>> points = BuildPartition(Limits());
    // With n = 0 the earlier list and its selection stay. An empty partition is a different case:
    // it goes on and clears the list.
    if (!points) {
        return;
    }
    CWnd* list = GetDlgItem(IDC_PARTITION_LIST);
    if (!list) {
        return;
    }
    list->ResetContent();
    for (const std::string& point : *points) {
        list->AddString(point);
    }
    // With no point the selection is -1, which RecomputeIntegral answers with "Undefined!" in the
    // result places.
    list->SetCurSel(points->empty() ? -1 : 0);
    Recompute();
}

void CIntegralDlg::OnSelectionChange() {
    // The list may still hold points from an earlier n; choosing among them changes nothing while
    // n is 0.
    if (FieldValue(IDC_PARTITIONS) == 0.0) {
        return;
    }
    // Recompute overrides a method without parameters, so the request for the point's places alone
    // travels in this member. It has to be true again afterwards, or later edits would leave the
    // solution and the bound stale.
    m_totals = false;
    Recompute();
    m_totals = true;
}

void CIntegralDlg::Recompute() {
    // The plot callbacks evaluate m_function too, so it has to hold the current fields before
    // RedrawPlot runs below.
    m_function.SetNumbers(ReadFraction());
    const CWnd* list = GetDlgItem(IDC_PARTITION_LIST);
    const int selected = list ? list->GetCurSel() : -1;
    const CIntegralLimits limits = Limits();
    // The error bound evaluates F'' at every point: the hourglass shows meanwhile.
    const bool bounding = m_rule == IntegralRule::Trapezoid && m_totals && limits.n != 0.0;
    if (bounding) {
        SetCursor(LoadStandardCursor(IDC_WAIT));
    }
    const CIntegralResults results =
        RecomputeIntegral(m_rule, m_function, Points(), selected, limits, m_totals);
    if (bounding) {
        SetCursor(LoadStandardCursor(IDC_ARROW));
    }
    SetDlgItemText(IDC_POINT_VALUE, results.value);
    SetDlgItemText(IDC_WEIGHTED_VALUE, results.weighted);
    // An empty optional means "leave the text as it is", which is how a selection change keeps the
    // solution.
    if (results.solution) {
        SetDlgItemText(IDC_SOLUTION, *results.solution);
    }
    if (results.error && m_errorStrip.IsWindow()) {
        // Kept beside the strip because the printout takes the error line from this member.
        m_errorText = *results.error;
        m_errorStrip.SetText(m_errorText);
    }
    if (results.refreshPlot) {
        RedrawPlot();
    }
}

// The callbacks capture this and read the dialog when they are called, so the plot must not use
// them after the dialog is gone. The printed lines repeat the texts on display and compute nothing
// anew.
std::unique_ptr<CToolPlot> CIntegralDlg::CreatePlotWindow() {
    CPlotDescription description = PlotDescriptionFromFacts(
        IntegralPlotFacts(m_rule), {[this](double x) { return m_function.Value(x); }, {}},
        [this] { return m_function.BuildEquationText(); },
        [this] {
            return IntegralPrintedLines(m_rule, GetDlgItemText(IDC_PARTITIONS),
                                        GetDlgItemText(IDC_SOLUTION), m_errorText);
        });
    // The limits as the fields hold them when the curve is drawn.
    description.curves.front().markers = [this] {
        return std::vector<double>{FieldValue(IDC_LOWER_LIMIT), FieldValue(IDC_UPPER_LIMIT)};
    };
    return std::make_unique<CPlotWnd>(this, std::move(description));
}

std::vector<DialogRect> CIntegralDlg::ResultAreas() const {
    std::vector<DialogRect> areas{{6, 4, 245, 40}};
    if (m_rule == IntegralRule::Trapezoid) {
        areas.push_back({0, 178, 257, 14});
    }
    return areas;
}

std::string CIntegralDlg::ResultsEquation() const {
    // Built straight from the fields, so it does not depend on an earlier Recompute having filled
    // m_function.
    return RationalFunc(ReadFraction()).BuildEquationText();
}

namespace {
// The main menu's commands that open these tools.
const CToolRow kTrapezoidRow{ID_CALCULUS_TRAPEZOIDAL, &RunToolDialog<CTrapezoidDlg>};
const CToolRow kSimpsonRow{ID_CALCULUS_SIMPSON, &RunToolDialog<CSimpsonDlg>};
} // namespace
