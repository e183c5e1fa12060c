/*
 * Builds, addresses and removes the windows of a matrix grid for both the entry and the display
 * kind. Create drops the old grid and lets Build lay out and make the frame, the optional title
 * and then the cells, which the derived class supplies through MakeCell. Later access by column
 * and row goes through CellAt, which depends on the cells having been made in the order of
 * MatrixCellIndex. A grid that is not built has 0 columns and rows, so its loops do nothing and
 * its lookups find no cell.
 */
#include "CMatrixGridBase.h"

#include "CDisplayDC.h"

#include <algorithm>

namespace {

// Frame styles and colours of the grids' framed statics.
constexpr unsigned kEntryFrameStyle = FS_RAISED | FS_CENTER;
constexpr unsigned kDisplayFrameStyle = FS_MATHTEXT | FS_RAISED;
constexpr unsigned kTitleStyle = FS_RAISED | FS_CENTER;

} // namespace

// MeasureSize and Build both take the title height from here, so the size measured beforehand
// agrees with the grid that is built.
int MatrixGridTitleHeight() {
    CDisplayDC dc;
    return dc.GetTextExtent("WW").cy + 5;
}

CMatrixGridBase::CMatrixGridBase(MatrixGridKind kind)
    : m_metrics(DefaultGridMetrics(kind)), m_kind(kind) {}

CMatrixGridBase::~CMatrixGridBase() {
    // A closing dialog may already have destroyed the windows with itself: the cell objects
    // then address no window and are only freed.
    Destroy();
}

void CMatrixGridBase::SetOrigin(int left, int top) {
    m_metrics.left = left;
    m_metrics.top = top;
}

CSize CMatrixGridBase::MeasureSize(int columns, int rows, bool withTitle) const {
    return MeasureMatrixGrid(m_kind, m_metrics, columns, rows,
                             withTitle ? MatrixGridTitleHeight() : 0);
}

bool CMatrixGridBase::Create(CWnd* parent, int columns, int rows, bool centre,
                             std::optional<std::string_view> title) {
    if (columns <= 0 || rows <= 0 || !parent) {
        return false;
    }
    // The old windows must go first, since the new frame, title and cells take ids from the same
    // ranges.
    Destroy();
    // Build stops at the first window that fails and leaves the members half filled; Destroy
    // brings them back to the empty state.
    if (!Build(parent, columns, rows, centre, title)) {
        Destroy();
        return false;
    }
    return true;
}

bool CMatrixGridBase::Build(CWnd* parent, int columns, int rows, bool centre,
                            std::optional<std::string_view> title) {
    m_parent = parent;
    m_columns = columns;
    m_rows = rows;
    // Set before any cell is made, because the derived MakeCell names its cells with CellLabel or
    // CellPlace, which read it.
    m_titleText = title ? std::string(*title) : std::string();
    const int titleHeight = title ? MatrixGridTitleHeight() : 0;
    const MatrixGridLayout layout = LayoutMatrixGrid(
        m_kind, m_metrics, parent->GetClientRect().Width(), columns, rows, centre, titleHeight);

    const bool entry = m_kind == MatrixGridKind::Entry;
    m_frame = std::make_unique<CFrameStatic>();
    if (!m_frame->CreateStatic("", entry ? kEntryFrameStyle : kDisplayFrameStyle, layout.frame,
                               parent, GridFrameId(m_kind))) {
        return false;
    }
    if (entry) {
        m_frame->SetColors(RGB(0, 0, 128), RGB(255, 255, 255));
    }
    if (title) {
        m_title = std::make_unique<CFrameStatic>();
        if (!m_title->CreateStatic(*title, kTitleStyle, layout.title, parent,
                                   GridTitleId(m_kind))) {
            return false;
        }
        m_title->SetColors(RGB(0, 128, 128), RGB(0, 0, 0));
    }
    // A title bar takes an id of its own and moves the cells up by one: a display grid's cells
    // start at 302 with a title and at 301 without.
    const int firstId = GridFirstCellId(m_kind, title.has_value());
    m_cells.reserve(layout.cells.size());
    // Columns must stay the outer loop: cells are appended as they are made, and CellAt finds them
    // by MatrixCellIndex. With 2 columns and 3 rows, column 1, row 0 is the fourth cell, index 3.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const int index = MatrixCellIndex(columns, rows, c, r);
            std::unique_ptr<CWnd> cell = MakeCell(
                parent, layout.cells[static_cast<std::size_t>(index)], firstId + index, c, r);
            if (!cell) {
                return false;
            }
            m_cells.push_back(std::move(cell));
        }
    }
    return true;
}

void CMatrixGridBase::Destroy() {
    // The cell objects own their windows: freeing them takes the windows away at once, so
    // no cell of the old size is left to answer for its id.
    m_cells.clear();
    m_title.reset();
    m_frame.reset();
    // With the cells gone the counts must be 0 too, or CellAt would index into an empty vector.
    m_columns = 0;
    m_rows = 0;
    m_parent = nullptr;
    m_titleText.clear();
}

CWnd* CMatrixGridBase::CellAt(int column, int row) const {
    const int index = MatrixCellIndex(m_columns, m_rows, column, row);
    return index < 0 ? nullptr : m_cells[static_cast<std::size_t>(index)].get();
}

bool CMatrixGridBase::GetText(int column, int row, std::string& text, std::size_t maximum) const {
    const CWnd* cell = CellAt(column, row);
    if (!cell) {
        return false;
    }
    text = cell->GetWindowText();
    // Only a longer text is resized, as resizing a shorter one would pad it with null characters.
    if (text.size() > maximum) {
        text.resize(maximum);
    }
    return true;
}

std::string CMatrixGridBase::CellLabel(int column, int row) const {
    // An empty title counts as none here, even though Build makes a title bar for it.
    const std::string grid = m_titleText.empty() ? std::string("Matrix") : m_titleText;
    return grid + " row " + std::to_string(row) + ", column " + std::to_string(column);
}

std::string CMatrixGridBase::CellPlace(int column, int row) const {
    const std::string grid = m_titleText.empty() ? std::string("Matrix") : m_titleText;
    return grid + ", row " + std::to_string(row) + ", column " + std::to_string(column);
}

CTextMatrix CMatrixGridBase::Texts(std::size_t maximum) const {
    CTextMatrix texts(m_rows, m_columns);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            // The grid is addressed by (column, row) but the matrix by (row, column), so the
            // indexes swap places here and in SetTexts.
            GetText(c, r, texts.At(r, c), maximum);
        }
    }
    return texts;
}

void CMatrixGridBase::SetTexts(const CTextMatrix& texts) {
    // Only the overlap is written: a 3 x 3 matrix on a grid of 2 rows and 4 columns changes 2 rows
    // and 3 columns at most. CellAt therefore finds a cell at each place visited.
    for (int r = 0; r < std::min(m_rows, texts.Rows()); ++r) {
        for (int c = 0; c < std::min(m_columns, texts.Columns()); ++c) {
            if (CellAt(c, r)->GetWindowText() != texts.At(r, c)) {
                SetText(c, r, texts.At(r, c));
            }
        }
    }
}

void CMatrixGridBase::FillTexts(std::string_view text) {
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            // Unlike SetTexts, this writes each cell without comparing first, through the derived
            // class's SetText.
            SetText(c, r, text);
        }
    }
}
