/*
 * Keeps the entry grid, the equation system, the result texts and the plot in step. Choosing
 * another n rebuilds the grid with zero entries; both that and a cell's change message lead to
 * Recompute, which rereads the whole grid, solves it and refreshes the statics and the plot. The
 * plot callbacks read m_system and m_texts through the dialog, so these must be current before a
 * redraw.
 */
#include "CCramerDlg.h"

#include "CDeterminantMatrixDlg.h"
#include "CPlotWnd.h"
#include "CommandIds.h"
#include "ToolTable.h"

const MessageMap CCramerDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnBnClicked(IDC_CRAMER_2_VARIABLES, &CCramerDlg::OnTwoVariables),
        OnBnClicked(IDC_CRAMER_3_VARIABLES, &CCramerDlg::OnThreeVariables),
        OnBnClicked(IDC_CRAMER_4_VARIABLES, &CCramerDlg::OnFourVariables),
        OnBnClicked(IDC_CRAMER_MATRIX, &CCramerDlg::OnMatrix),
        OnMessage(WM_USER + 1, &CCramerDlg::OnCellChanged),
    }};

CCramerDlg::CCramerDlg() : CToolDialog(IDD_CRAMER, HELP_CRAMER) {}

bool CCramerDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    m_grid.FocusCell(0, 0);
    // False because the focus has already been put on a cell; true would let the dialog choose the
    // control.
    return false;
}

void CCramerDlg::InitControls() {
    CheckRadioButton(IDC_CRAMER_2_VARIABLES, IDC_CRAMER_4_VARIABLES,
                     IDC_CRAMER_2_VARIABLES + m_n - 2);
    BuildGrid();
}

void CCramerDlg::BuildGrid() {
    // n rows of n coefficients and the constant, every cell 0 again. The grid is centred left
    // of the button column: centred in the whole width, a grid of 3 or more columns would lie
    // under the Plot and Matrix buttons.
    const MatrixGridMetrics cells = DefaultGridMetrics(MatrixGridKind::Entry);
    const int areaWidth = MapDialogRect({CRAMER_BUTTONS_LEFT, 0, 0, 0}).left;
    const int columns = m_n + 1;
    const int blockWidth = columns * cells.cellWidth + (columns - 1) * cells.gap;
    m_grid.SetOrigin((areaWidth - blockWidth) / 2, cells.top);
    m_grid.Create(this, columns, m_n, false);
    m_grid.ResetEntries();
}

void CCramerDlg::ChooseVariables(int n) {
    // Choosing the current n again must not rebuild, since that would wipe the typed entries.
    if (n == m_n) {
        return;
    }
    // The plot draws the system as two lines in X1 and X2, so it is closed before m_n and the grid
    // change.
    if (n != 2) {
        ClosePlotWindow();
    }
    CheckRadioButton(IDC_CRAMER_2_VARIABLES, IDC_CRAMER_4_VARIABLES,
                     IDC_CRAMER_2_VARIABLES + n - 2);
    // BuildGrid sizes the grid by m_n, and Recompute reads that grid, hence this order.
    m_n = n;
    BuildGrid();
    Recompute();
    m_grid.FocusCell(0, 0);
    if (CWnd* plot = GetDlgItem(IDC_TOOL_PLOT)) {
        plot->ShowWindow(n == 2 ? SW_SHOW : SW_HIDE);
    }
}

LRESULT CCramerDlg::OnCellChanged(WPARAM, LPARAM) {
    Recompute();
    return 0;
}

void CCramerDlg::Recompute() {
    m_system = CCramerSystem(m_grid.Texts());
    m_texts = SolveCramer(m_system);
    for (std::size_t k = 0; k < m_texts.size(); ++k) {
        // Consecutive ids: k = 0 is D, k = 1 to 4 the DXi, k = 5 to 8 the Xi.
        SetDlgItemText(IDC_CRAMER_D + static_cast<int>(k), m_texts[k]);
    }
    RedrawPlot();
}

void CCramerDlg::OnMatrix() {
    CDeterminantMatrixDlg window(m_system, this);
    // The window is a local object, so the pointer is set only while DoModal runs.
    m_matrixWindow = &window;
    window.DoModal();
    m_matrixWindow = nullptr;
}

std::unique_ptr<CToolPlot> CCramerDlg::CreatePlotWindow() {
    std::vector<CurveEvaluator> lines;
    for (int i = 0; i < 2; ++i) {
        // i is copied because the loop variable is gone when the plot calls this.
        lines.push_back([this, i](double x) { return CramerLineValue(m_system, i, x); });
    }
    return std::make_unique<CPlotWnd>(this,
                                      PlotDescriptionFromFacts(
                                          CramerPlotFacts(), std::move(lines),
                                          [this] { return CramerPlotCaption(m_system); },
                                          [this] { return CramerPrintedLines(m_n, m_texts); }));
}

std::vector<DialogRect> CCramerDlg::ResultAreas() const {
    return {{11, 113, 240, 78}};
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MATRIX_CRAMER, &RunToolDialog<CCramerDlg>};
} // namespace
