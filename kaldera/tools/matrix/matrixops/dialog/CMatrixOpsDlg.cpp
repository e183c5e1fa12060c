#include "CMatrixOpsDlg.h"

#include "CommandIds.h"
#include "ControlList.h"
#include "StringTable.h"
#include "ToolTable.h"

#include <string>
#include <vector>

namespace {

constexpr int kGridTop = 140;
constexpr std::size_t kCellTextLimit = 80;

constexpr int kSizeLists[] = {IDC_MATRIX_OPS_ROWS_A, IDC_MATRIX_OPS_COLUMNS_A,
                              IDC_MATRIX_OPS_ROWS_B, IDC_MATRIX_OPS_COLUMNS_B};

using CGridTexts = std::vector<std::vector<std::string>>; // [column][row]

CGridTexts SaveTexts(const CMatrixGrid& grid) {
    CGridTexts texts(static_cast<std::size_t>(grid.Columns()));
    for (int c = 0; c < grid.Columns(); ++c) {
        for (int r = 0; r < grid.Rows(); ++r) {
            std::string text;
            grid.GetText(c, r, text, kCellTextLimit);
            texts[static_cast<std::size_t>(c)].push_back(text);
        }
    }
    return texts;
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
        list->SetCurSel(0);
    }
    m_shapeA = m_shapeB = {MatrixOpsMinSize, MatrixOpsMinSize};
    m_op = MatrixOperation::Addition;
    CheckRadioButton(IDC_MATRIX_OPS_ADD, IDC_MATRIX_OPS_MULTIPLY, IDC_MATRIX_OPS_ADD);
    Rebuild(false);
}

void CMatrixOpsDlg::Rebuild(bool keepEntries) {
    const CGridTexts savedA = keepEntries ? SaveTexts(m_a) : CGridTexts{};
    const CGridTexts savedB = keepEntries ? SaveTexts(m_b) : CGridTexts{};

    m_resultShape = MatrixResultShape(m_op, m_shapeA, m_shapeB);
    m_result.SetCellSize(MatrixResultCellWidth(m_resultShape), 0);
    const int widthA = m_a.MeasureSize(m_shapeA.columns, m_shapeA.rows, true).cx;
    const int widthB = m_b.MeasureSize(m_shapeB.columns, m_shapeB.rows, true).cx;
    const int widthResult =
        m_result.MeasureSize(m_resultShape.columns, m_resultShape.rows, true).cx;
    const CMatrixOpsOrigins origins =
        MatrixOpsOrigins(GetClientRect().Width(), widthA, widthB, widthResult);
    // Three wide grids leave a space of 1 pixel, and the frame of A would begin left of the
    // client area.
    const int shift = GridRowShift(origins.a);
    m_a.SetOrigin(origins.a + shift, kGridTop);
    m_b.SetOrigin(origins.b + shift, kGridTop);
    m_result.SetOrigin(origins.result + shift, kGridTop);

    m_a.Create(this, m_shapeA.columns, m_shapeA.rows, false, LoadResString(IDS_MATRIX_A));
    m_b.Create(this, m_shapeB.columns, m_shapeB.rows, false, LoadResString(IDS_MATRIX_B));
    m_result.Create(this, m_resultShape.columns, m_resultShape.rows, false,
                    LoadResString(IDS_SOLUTION));
    m_a.ResetEntries(savedA);
    m_b.ResetEntries(savedB);
    const std::string zero = LoadResString(IDS_ZERO_CELL);
    for (int c = 0; c < m_resultShape.columns; ++c) {
        for (int r = 0; r < m_resultShape.rows; ++r) {
            m_result.SetText(c, r, zero);
        }
    }
    Check();
    if (!keepEntries) {
        m_a.FocusCell(0, 0);
    }
}

void CMatrixOpsDlg::Check() {
    m_fit = MatrixSizesFit(m_op, m_shapeA, m_shapeB);
    m_status.SetText(MatrixOpsStatus(m_op, m_shapeA, m_shapeB));
    if (!m_fit) {
        const std::string mismatch = LoadResString(IDS_SIZE_MISMATCH_CELL);
        for (int c = 0; c < m_resultShape.columns; ++c) {
            for (int r = 0; r < m_resultShape.rows; ++r) {
                m_result.SetText(c, r, mismatch);
            }
        }
    }
}

CMatrixValues CMatrixOpsDlg::Values(const CMatrixGrid& grid, CMatrixShape shape) const {
    CMatrixValues values(shape);
    for (int c = 0; c < shape.columns; ++c) {
        for (int r = 0; r < shape.rows; ++r) {
            values.Set(c, r, grid.GetValue(c, r));
        }
    }
    return values;
}

void CMatrixOpsDlg::Recompute() {
    if (!m_fit) {
        return;
    }
    const auto texts = MatrixOpsResultTexts(m_op, Values(m_a, m_shapeA), Values(m_b, m_shapeB));
    for (std::size_t r = 0; r < texts.size(); ++r) {
        for (std::size_t c = 0; c < texts[r].size(); ++c) {
            m_result.SetText(static_cast<int>(c), static_cast<int>(r), texts[r][c]);
        }
    }
}

void CMatrixOpsDlg::OnSizeChange() {
    const auto size = [this](int id) { return GetDlgItem(id)->GetCurSel() + MatrixOpsMinSize; };
    const CMatrixShape a{size(IDC_MATRIX_OPS_ROWS_A), size(IDC_MATRIX_OPS_COLUMNS_A)};
    const CMatrixShape b{size(IDC_MATRIX_OPS_ROWS_B), size(IDC_MATRIX_OPS_COLUMNS_B)};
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
    CheckRadioButton(IDC_MATRIX_OPS_ADD, IDC_MATRIX_OPS_MULTIPLY,
                     IDC_MATRIX_OPS_ADD + static_cast<int>(op));
    m_op = op;
    // A result of another shape gets a grid of its own shape; A and B keep their entries.
    if (MatrixResultShape(m_op, m_shapeA, m_shapeB) != m_resultShape) {
        Rebuild(true);
    } else {
        Check();
    }
    Recompute();
}

LRESULT CMatrixOpsDlg::OnCellChanged(WPARAM, LPARAM) {
    Recompute();
    return 0;
}

std::vector<CRect> CMatrixOpsDlg::ResultRects() const {
    std::vector<CRect> rects;
    const int frameId = m_result.Frame() ? m_result.Frame()->GetDlgCtrlID() : -1;
    for (const CControlInfo& control : ListChildControls(*this)) {
        if (control.id == frameId || control.id == IDC_MATRIX_OPS_STATUS) {
            rects.push_back(control.rect);
        }
    }
    return rects;
}

namespace {
// The menu command (and toolbar button) that opens this tool.
const CToolRow kToolRow{ID_MATRIX_OPERATIONS, &RunToolDialog<CMatrixOpsDlg>};
} // namespace
