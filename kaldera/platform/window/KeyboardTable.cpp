/*
 * Moves the focus between widgets by looking up places in a map of cells. Each cell carries its
 * own column and row as dynamic properties, so the one event filter they share can work out the
 * neighbour's place from the key alone. The same map is walked to reapply the focus policies when
 * the assistive technology's state is reported.
 */
#include "KeyboardTable.h"

#include "AssistiveTechnology.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QWidget>

namespace {
constexpr const char* kColumnProperty = "kalderaTableColumn";
constexpr const char* kRowProperty = "kalderaTableRow";
// The focus policy a cell had before it joined the table.
constexpr const char* kOwnFocusPolicyProperty = "kalderaOwnFocusPolicy";
} // namespace

CKeyboardTable::CKeyboardTable(QObject* parent) : QObject(parent) {
    FollowAssistiveTechnology(this, [this](bool active) {
        m_reachable = active;
        // The key is (row, column), so place.second is the column. Entries of destroyed widgets
        // stay in the map as null pointers and are skipped.
        for (const auto& [place, cell] : m_cells) {
            if (cell) {
                SetFocusPolicy(cell, place.second, place.first);
            }
        }
    });
}

void CKeyboardTable::AddCell(QWidget* cell, int column, int row) {
    if (!cell) {
        return;
    }
    m_cells[{row, column}] = cell;
    cell->setProperty(kColumnProperty, column);
    cell->setProperty(kRowProperty, row);
    // Saved only once: if a cell were added again while m_reachable is set, its current policy
    // would be the table's, and the cell's own would be lost.
    if (!cell->property(kOwnFocusPolicyProperty).isValid()) {
        cell->setProperty(kOwnFocusPolicyProperty, static_cast<int>(cell->focusPolicy()));
    }
    SetFocusPolicy(cell, column, row);
    cell->installEventFilter(this);
}

void CKeyboardTable::SetFocusPolicy(QWidget* cell, int column, int row) const {
    if (!m_reachable) {
        cell->setFocusPolicy(
            static_cast<Qt::FocusPolicy>(cell->property(kOwnFocusPolicyProperty).toInt()));
    } else {
        cell->setFocusPolicy(column == 0 && row == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    }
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
        // Stops at the first gap: from column 1 of a row with cells in columns 0, 1, 2 and 4, End
        // goes to column 2.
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
    // The key is consumed even when there is no cell to go to, so at an edge the widget does not
    // act on it.
    return true;
}
