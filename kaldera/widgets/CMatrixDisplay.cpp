#include "CMatrixDisplay.h"

#include "Accessibility.h"
#include "SpokenChanges.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
constexpr unsigned kCellStyle = FS_SUNKEN | FS_RIGHT;
constexpr const char* kColumnProperty = "kalderaGridColumn";
constexpr const char* kRowProperty = "kalderaGridRow";
} // namespace

// The arrow keys, Home and End move the focus from cell to cell.
class CMatrixDisplay::CCellKeys : public QObject {
public:
    explicit CCellKeys(CMatrixDisplay& grid) : m_grid(grid) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const int column = watched->property(kColumnProperty).toInt();
        const int row = watched->property(kRowProperty).toInt();
        int toColumn = column;
        int toRow = row;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            --toColumn;
            break;
        case Qt::Key_Right:
            ++toColumn;
            break;
        case Qt::Key_Up:
            --toRow;
            break;
        case Qt::Key_Down:
            ++toRow;
            break;
        case Qt::Key_Home:
            toColumn = 0;
            break;
        case Qt::Key_End:
            toColumn = m_grid.Columns() - 1;
            break;
        default:
            return false;
        }
        if (CWnd* cell = m_grid.CellAt(toColumn, toRow)) {
            cell->SetFocus();
        }
        return true; // at the grid's edge the focus stays
    }

private:
    CMatrixDisplay& m_grid;
};

CMatrixDisplay::CMatrixDisplay()
    : CMatrixGridBase(MatrixGridKind::Display), m_keys(std::make_unique<CCellKeys>(*this)) {}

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
    widget->setFocusPolicy(column == 0 && row == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setProperty(kColumnProperty, column);
    widget->setProperty(kRowProperty, row);
    widget->installEventFilter(m_keys.get());
    return cell;
}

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

void CMatrixDisplay::SetCellSize(int width, int height) {
    if (width > 0) {
        m_metrics.cellWidth = width;
    }
    if (height > 0) {
        m_metrics.cellHeight = height;
    }
}
