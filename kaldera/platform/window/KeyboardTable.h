#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <utility>

class QWidget;

// Cells laid out as a table that the keyboard moves through: the cell at (0, 0) is the
// table's Tab stop, the others take the focus from the arrow keys (Home and End go to the
// ends of the row); at an edge the focus stays.
class CKeyboardTable : public QObject {
public:
    explicit CKeyboardTable(QObject* parent = nullptr);

    // Adds cell at (column, row), replacing a cell the table had there.
    void AddCell(QWidget* cell, int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CellAt(int column, int row) const;

    std::map<std::pair<int, int>, QPointer<QWidget>> m_cells; // by (row, column)
};
