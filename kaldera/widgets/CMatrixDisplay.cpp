/*
 * Fills the shared grid with framed static cells: MakeCell supplies the windows that the base
 * class's Create asks for, and the text methods go through the base's cell lookup.
 */
#include "CMatrixDisplay.h"

namespace {
constexpr unsigned kCellStyle = FS_SUNKEN | FS_RIGHT;
}

CMatrixDisplay::CMatrixDisplay() : CMatrixGridBase(MatrixGridKind::Display) {}

std::unique_ptr<CWnd> CMatrixDisplay::MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                               int row) {
    auto cell = std::make_unique<CFrameStatic>();
    if (!cell->CreateStatic("", kCellStyle, rect, parent, id)) {
        return nullptr;
    }
    cell->SetAccessibleDescription(CellLabel(column, row));
    return cell;
}

// The cast holds because MakeCell makes nothing but CFrameStatic cells; a null from CellAt stays
// null.
CFrameStatic* CMatrixDisplay::Cell(int column, int row) const {
    return static_cast<CFrameStatic*>(CellAt(column, row));
}

bool CMatrixDisplay::SetText(int column, int row, std::string_view text) {
    CFrameStatic* cell = Cell(column, row);
    if (!cell) {
        return false;
    }
    cell->SetText(text);
    return true;
}

std::string CMatrixDisplay::GetText(int column, int row) const {
    std::string text;
    CMatrixGridBase::GetText(column, row, text, 80);
    return text;
}

// Takes effect at the next Create, which lays the cells out from m_metrics; cells already made
// keep their size.
void CMatrixDisplay::SetCellSize(int width, int height) {
    if (width > 0) {
        m_metrics.cellWidth = width;
    }
    if (height > 0) {
        m_metrics.cellHeight = height;
    }
}
