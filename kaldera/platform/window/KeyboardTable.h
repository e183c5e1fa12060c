#pragma once

#include <QObject>
#include <QPointer>

#include <map>
#include <utility>

class QWidget;

// Cells laid out as a table that the keyboard moves through, for the user of a screen reader:
// while assistive technology is active (AssistiveTechnology.h) the cell at (0, 0) is the
// table's Tab stop and the others take the focus from a click and the arrow keys (Home and
// End go to the ends of the row; at an edge the focus stays). Otherwise the cells keep the
// focus policy they had, and the Tab order of their window is what it was without the table.
class CKeyboardTable : public QObject {
public:
    explicit CKeyboardTable(QObject* parent = nullptr);

    // Adds cell at (column, row), replacing a cell the table had there.
    void AddCell(QWidget* cell, int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CellAt(int column, int row) const;
    void SetFocusPolicy(QWidget* cell, int column, int row) const;

    bool m_reachable = false;                                 // the cells take the focus
    std::map<std::pair<int, int>, QPointer<QWidget>> m_cells; // by (row, column)
};
