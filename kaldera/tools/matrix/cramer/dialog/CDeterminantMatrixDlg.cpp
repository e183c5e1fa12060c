#include "CDeterminantMatrixDlg.h"

#include "CDisplayDC.h"
#include "CramerIds.h"

#include <string>

namespace {

constexpr std::size_t kCopiedTextLimit = 19;

std::string GridTitle(int matrix) {
    return matrix == 0 ? std::string("Det") : "Det X" + std::to_string(matrix);
}

} // namespace

CDeterminantMatrixDlg::CDeterminantMatrixDlg(const CCramerSystem& system, CWnd* parent)
    : CDialog(IDD_DETERMINANT_MATRIX, parent), m_system(system) {}

bool CDeterminantMatrixDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Determinant Matrix");
    const int n = m_system.Variables();
    const int cellWidth = CDisplayDC().GetTextExtent("1234").cx;
    const CDeterminantWindowLayout layout =
        DeterminantWindowLayout(n, cellWidth, MatrixGridTitleHeight());
    MoveWindow(0, 0, layout.window.cx, layout.window.cy);

    m_grids.clear();
    for (int matrix = 0; matrix <= n; ++matrix) {
        const CDeterminantGridPlace& place = layout.grids[static_cast<std::size_t>(matrix)];
        auto grid = std::make_unique<CMatrixDisplay>();
        grid->SetCellSize(cellWidth, 0);
        grid->SetOrigin(place.left, place.top);
        grid->Create(this, n, n, place.centred, GridTitle(matrix));
        for (int k = 0; k < n; ++k) {
            const int column = DeterminantMatrixColumn(n, matrix, k);
            for (int row = 0; row < n; ++row) {
                grid->SetText(k, row, m_system.Text(row, column).substr(0, kCopiedTextLimit));
            }
        }
        m_grids.push_back(std::move(grid));
    }
    return true;
}

const CMatrixDisplay* CDeterminantMatrixDlg::Grid(int matrix) const {
    return matrix >= 0 && static_cast<std::size_t>(matrix) < m_grids.size() && IsWindow()
               ? m_grids[static_cast<std::size_t>(matrix)].get()
               : nullptr;
}
