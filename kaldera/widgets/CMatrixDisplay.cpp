#include "CMatrixDisplay.h"

#include "Accessibility.h"
#include "KeyboardTable.h"
#include "SpokenChanges.h"

#include <QWidget>

namespace {
constexpr unsigned kCellStyle = FS_SUNKEN | FS_RIGHT;
} // namespace

CMatrixDisplay::CMatrixDisplay()
    : CMatrixGridBase(MatrixGridKind::Display), m_keys(std::make_unique<CKeyboardTable>()) {}

CMatrixDisplay::~CMatrixDisplay() = default;

std::unique_ptr<CWnd> CMatrixDisplay::MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                               int row) {
    auto cell = std::make_unique<CFrameStatic>();
    if (!cell->CreateStatic("", kCellStyle, rect, parent, id)) {
        return nullptr;
    }
    cell->SetAccessibleDescription(CellLabel(column, row));
    // A table the keyboard reaches: Tab comes to its first cell, the arrow keys go from cell
    // to cell, and each cell is read with its place. Its texts are read there, so their
    // changes are not told (the tool's status line says what a step did).
    QWidget* widget = cell->GetSafeHwnd();
    MarkAsTableCell(widget, QString::fromStdString(CellPlace(column, row)));
    SetTextChangesUntold(widget);
    m_keys->AddCell(widget, column, row);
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
