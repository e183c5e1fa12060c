/*
 * Drives a matrix calculator's window: four size lists and three operation buttons decide the
 * shapes, two entry grids supply the numbers and a third grid shows the outcome. A new size, or an
 * operation that changes the result's shape, goes through Rebuild, which lays the grids out again
 * and ends in Check. Check records in m_fit whether the sizes suit the operation. Recompute relies
 * on that flag, so Check has to run first whenever a shape or the operation has changed.
 */
#include "CMatrixOpsDlg.h"

#include "CMatrixGridRow.h"
#include "CommandIds.h"
#include "StringTable.h"
#include "ToolTable.h"

#include <string>
#include <vector>

namespace {

constexpr int kGridTop = 140;
constexpr int kSizeLists[] = {IDC_MATRIX_OPS_ROWS_A, IDC_MATRIX_OPS_COLUMNS_A,
                              IDC_MATRIX_OPS_ROWS_B, IDC_MATRIX_OPS_COLUMNS_B};

// A, B and the result spread over the client width (MatrixOpsOrigins).
std::vector<int> SpreadOperands(int clientWidth, const std::vector<int>& widths) {
    // The widths are read as A, B and the result, the order in which Rebuild lists the grids, and
    // there must be at least three of them.
    const CMatrixOpsOrigins origins =
        MatrixOpsOrigins(clientWidth, widths[0], widths[1], widths[2]);
    return {origins.a, origins.b, origins.result};
}

} // namespace

const MessageMap CMatrixOpsDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnCbnSelChange(IDC_MATRIX_OPS_ROWS_A, &CMatrixOpsDlg::OnSizeChange),
        OnCbnSelChange(IDC_MATRIX_OPS_COLUMNS_A, &CMatrixOpsDlg::OnSizeChange),
        OnCbnSelChange(IDC_MATRIX_OPS_ROWS_B, &CMatrixOpsDlg::OnSizeChange),
        OnCbnSelChange(IDC_MATRIX_OPS_COLUMNS_B, &CMatrixOpsDlg::OnSizeChange),
        OnBnClicked(IDC_MATRIX_OPS_ADD, &CMatrixOpsDlg::OnAddition),
        OnBnClicked(IDC_MATRIX_OPS_SUBTRACT, &CMatrixOpsDlg::OnSubtraction),
        OnBnClicked(IDC_MATRIX_OPS_MULTIPLY, &CMatrixOpsDlg::OnMultiplication),
        OnMessage(WM_USER + 1, &CMatrixOpsDlg::OnCellChanged),
    }};

CMatrixOpsDlg::CMatrixOpsDlg() : CToolDialog(IDD_MATRIX_OPS, HELP_MATRIX_OPS) {}

bool CMatrixOpsDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    m_a.FocusCell(0, 0);
    // False tells the dialog manager that the focus has been set here; true would let it move the
    // focus to its default control.
    return false;
}

void CMatrixOpsDlg::InitControls() {
    const CRect client = GetClientRect();
    m_status.CreateStatusLine(
        {client.left + 2, client.bottom - 22, client.right - 2, client.bottom - 2}, this,
        IDC_MATRIX_OPS_STATUS);
    for (int id : kSizeLists) {
        CWnd* list = GetDlgItem(id);
        const bool rows = id == IDC_MATRIX_OPS_ROWS_A || id == IDC_MATRIX_OPS_ROWS_B;
        for (int n = MatrixOpsMinSize; n <= MatrixOpsMaxSize; ++n) {
            list->AddString(std::to_string(n) + (rows ? " Rows" : " Columns"));
        }
        // Index 0 stands for size 2 and must agree with the shapes set below, because OnSizeChange
        // compares the lists with them.
        list->SetCurSel(0);
    }
    m_shapeA = m_shapeB = {MatrixOpsMinSize, MatrixOpsMinSize};
    m_op = MatrixOperation::Addition;
    CheckRadioButton(IDC_MATRIX_OPS_ADD, IDC_MATRIX_OPS_MULTIPLY, IDC_MATRIX_OPS_ADD);
    Rebuild(false);
}

void CMatrixOpsDlg::Rebuild(bool keepEntries) {
    // The texts are copied before BuildGridRow makes the grids anew; an empty matrix stands for
    // entries that all go back to 0.
    const CTextMatrix savedA = keepEntries ? m_a.Texts() : CTextMatrix();
    const CTextMatrix savedB = keepEntries ? m_b.Texts() : CTextMatrix();

    m_resultShape = MatrixResultShape(m_op, m_shapeA, m_shapeB);
    m_result.SetCellSize(MatrixResultCellWidth(m_resultShape), 0);
    BuildGridRow(*this, kGridTop,
                 {{&m_a, m_shapeA.rows, m_shapeA.columns, std::string(LoadResString(IDS_MATRIX_A))},
                  {&m_b, m_shapeB.rows, m_shapeB.columns, std::string(LoadResString(IDS_MATRIX_B))},
                  {&m_result, m_resultShape.rows, m_resultShape.columns,
                   std::string(LoadResString(IDS_SOLUTION))}},
                 SpreadOperands);
    m_a.ResetEntries(savedA);
    m_b.ResetEntries(savedB);
    // The zeros go in before Check, which may write the mismatch text over them; in the other
    // order they would hide it.
    m_result.FillTexts(LoadResString(IDS_ZERO_CELL));
    Check();
    if (!keepEntries) {
        m_a.FocusCell(0, 0);
    }
}

void CMatrixOpsDlg::Check() {
    m_fit = MatrixSizesFit(m_op, m_shapeA, m_shapeB);
    m_status.SetText(MatrixOpsStatus(m_op, m_shapeA, m_shapeB));
    if (!m_fit) {
        m_result.FillTexts(LoadResString(IDS_SIZE_MISMATCH_CELL));
    }
}

void CMatrixOpsDlg::Recompute() {
    // Returning here leaves the mismatch texts that Check wrote in the result grid.
    if (!m_fit) {
        return;
    }
    m_result.SetTexts(MatrixOpsResultTexts(m_op, m_a.Values(), m_b.Values()));
}

void CMatrixOpsDlg::OnSizeChange() {
    // The list index counts from the smallest size: index 3 gives 3 + 2 = 5.
    const auto size = [this](int id) { return GetDlgItem(id)->GetCurSel() + MatrixOpsMinSize; };
    const CMatrixShape a{size(IDC_MATRIX_OPS_ROWS_A), size(IDC_MATRIX_OPS_COLUMNS_A)};
    const CMatrixShape b{size(IDC_MATRIX_OPS_ROWS_B), size(IDC_MATRIX_OPS_COLUMNS_B)};
    // Picking the size already in force keeps the typed entries, which Rebuild(false) would clear.
    if (a == m_shapeA && b == m_shapeB) {
        return;
    }
    m_shapeA = a;
    m_shapeB = b;
    Rebuild(false);
}

void CMatrixOpsDlg::ChooseOperation(MatrixOperation op) {
    if (op == m_op) {
        return;
    }
    // The enum value is added to the first button's id, so the three ids must be consecutive and
    // in the enum's order.
    CheckRadioButton(IDC_MATRIX_OPS_ADD, IDC_MATRIX_OPS_MULTIPLY,
                     IDC_MATRIX_OPS_ADD + static_cast<int>(op));
    m_op = op;
    // A result of another shape gets a grid of its own shape; A and B keep their entries.
    if (MatrixResultShape(m_op, m_shapeA, m_shapeB) != m_resultShape) {
        Rebuild(true);
    } else {
        Check();
    }
    // Needed even when the shape stays: with A 2 x 3 and B 3 x 3 a sum shows mismatch texts in 2 x
    // 3 cells, and a product keeps that shape, so its numbers must replace them.
    Recompute();
}

LRESULT CMatrixOpsDlg::OnCellChanged(WPARAM, LPARAM) {
    Recompute();
    return 0;
}

std::vector<CRect> CMatrixOpsDlg::ResultRects() const {
    return GridResultRects(*this, m_result, IDC_MATRIX_OPS_STATUS);
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MATRIX_OPERATIONS, &RunToolDialog<CMatrixOpsDlg>};
} // namespace
