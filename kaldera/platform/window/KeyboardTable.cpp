#include "KeyboardTable.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>

namespace {
constexpr const char* kColumnProperty = "kalderaTableColumn";
constexpr const char* kRowProperty = "kalderaTableRow";
} // namespace

CKeyboardTable::CKeyboardTable(QObject* parent) : QObject(parent) {}

void CKeyboardTable::AddCell(QWidget* cell, int column, int row) {
    if (!cell) {
        return;
    }
    m_cells[{row, column}] = cell;
    cell->setProperty(kColumnProperty, column);
    cell->setProperty(kRowProperty, row);
    cell->setFocusPolicy(column == 0 && row == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    cell->installEventFilter(this);
}

QWidget* CKeyboardTable::CellAt(int column, int row) const {
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : it->second.data();
}

bool CKeyboardTable::eventFilter(QObject* watched, QEvent* event) {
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
        while (CellAt(toColumn + 1, row)) {
            ++toColumn;
        }
        break;
    default:
        return false;
    }
    if (QWidget* cell = CellAt(toColumn, toRow)) {
        cell->setFocus(Qt::OtherFocusReason);
        // In a scrolling window the cell comes into view.
        for (QWidget* up = cell->parentWidget(); up; up = up->parentWidget()) {
            if (auto* view = qobject_cast<QScrollArea*>(up)) {
                view->ensureWidgetVisible(cell);
                break;
            }
        }
    }
    return true;
}
