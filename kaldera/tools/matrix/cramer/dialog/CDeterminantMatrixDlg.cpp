/*
 * Shows D and each DXi as a grid of the typed cell texts, cut to 19 characters. Opening runs in a
 * fixed order: the widest text sets one cell width for all grids, the layout turns it into grid
 * places and a client size, the window is placed and sized, and then the grids are created and
 * filled. CellWidth and the fill cut the texts alike, so what was measured is what appears.
 */
#include "CDeterminantMatrixDlg.h"

#include "CDisplayDC.h"
#include "CramerIds.h"
#include "FrameStaticPainter.h"
#include "WindowPlacement.h"

#include <algorithm>

#include <string>

namespace {

constexpr std::size_t kCopiedTextLimit = 19;

std::string GridTitle(int matrix) {
    return matrix == 0 ? std::string("Det") : "Det X" + std::to_string(matrix);
}

} // namespace

CDeterminantMatrixDlg::CDeterminantMatrixDlg(const CCramerSystem& system, CWnd* parent)
    : CDialog(IDD_DETERMINANT_MATRIX, parent), m_system(system), m_tool(parent) {}

int CDeterminantMatrixDlg::CellWidth() const {
    CDisplayDC dc;
    // Measured before SelectObject, which replaces the system font in the dc.
    int width = dc.GetTextExtent("1234").cx; // in the system font
    // The cells paint in the window's font, right-aligned with their margin; a cell's window
    // is one pixel narrower than the grid's cell width.
    dc.SelectObject(GetFont());
    const CTextMatrix& texts = m_system.Texts();
    for (int row = 0; row < texts.Rows(); ++row) {
        for (int column = 0; column < texts.Columns(); ++column) {
            const std::string shown = texts.At(row, column).substr(0, kCopiedTextLimit);
            const int needed =
                FrameStaticWidthFor(dc.GetTextExtent(shown).cx, FS_SUNKEN | FS_RIGHT);
            // A text needing 40 pixels takes a cell width of 41.
            width = std::max(width, needed + 1);
        }
    }
    return width;
}

bool CDeterminantMatrixDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText("Determinant Matrix");
    const int n = m_system.Variables();
    const int cellWidth = CellWidth();
    const CDeterminantWindowLayout layout =
        DeterminantWindowLayout(n, cellWidth, MatrixGridTitleHeight());
    // Beside the tool, within the work area; MoveWindow sizes the client area, and the window
    // rectangle holds the frame around it.
    const CRect own = GetWindowRect();
    const CRect client = GetClientRect();
    // What the frame adds: a window 206 wide with a client area of 200 gives 6. Placement needs
    // the outer size, while MoveWindow below gets the client size.
    const CSize frame{own.Width() - client.Width(), own.Height() - client.Height()};
    const bool besideTool = m_tool && m_tool->IsWindow();
    const CRect area = besideTool ? m_tool->GetScreenWorkArea() : GetScreenWorkArea();
    const CRect placed =
        besideTool ? PlaceBeside(m_tool->GetWindowRect(), layout.window.cx + frame.cx,
                                 layout.window.cy + frame.cy, area)
                   : PlaceWithin(own.left, own.top,
                                 {layout.window.cx + frame.cx, layout.window.cy + frame.cy}, area);
    MoveWindow(placed.left, placed.top, layout.window.cx, layout.window.cy);

    m_grids.clear();
    for (int matrix = 0; matrix <= n; ++matrix) {
        const CDeterminantGridPlace& place = layout.grids[static_cast<std::size_t>(matrix)];
        auto grid = std::make_unique<CMatrixDisplay>();
        grid->SetCellSize(cellWidth, 0);
        grid->SetOrigin(place.left, place.top);
        grid->Create(this, n, n, place.centred, GridTitle(matrix));
        for (int k = 0; k < n; ++k) {
            // For DX2 with n = 3, k = 0, 1, 2 read grid columns 0, 3, 2: the constants stand in
            // for the coefficients of X2.
            const int column = DeterminantMatrixColumn(n, matrix, k);
            for (int row = 0; row < n; ++row) {
                // SetText takes the column first, Text the row.
                grid->SetText(k, row, m_system.Text(row, column).substr(0, kCopiedTextLimit));
            }
        }
        // Pushed in order, so the index is the matrix number that Grid takes.
        m_grids.push_back(std::move(grid));
    }
    return true;
}

const CMatrixDisplay* CDeterminantMatrixDlg::Grid(int matrix) const {
    // Gives nullptr for a number outside 0 to n, before the grids exist and once the window is
    // gone.
    return matrix >= 0 && static_cast<std::size_t>(matrix) < m_grids.size() && IsWindow()
               ? m_grids[static_cast<std::size_t>(matrix)].get()
               : nullptr;
}
