#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// A rectangle of cells addressed At(row, column) from 0 and kept row by row: the one shape in
// which the matrix tools hand matrices around (typed texts, values, exact fractions). The
// grids' windows are addressed (column, row), as the dialogs place them; their adapter
// (CMatrixGridBase::Texts, SetTexts) turns that into this shape at the edge.
template <class Cell> class CMatrix {
public:
    CMatrix() = default;
    CMatrix(int rows, int columns, const Cell& fill = Cell{})
        : m_rows(rows > 0 && columns > 0 ? rows : 0), m_columns(m_rows > 0 ? columns : 0),
          m_cells(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns), fill) {}
    // From its rows, top to bottom; the first row sets the width, shorter rows are filled up
    // with Cell{} and longer ones cut.
    CMatrix(std::initializer_list<std::initializer_list<Cell>> rows)
        : CMatrix(static_cast<int>(rows.size()),
                  rows.size() > 0 ? static_cast<int>(rows.begin()->size()) : 0) {
        int row = 0;
        for (const auto& cells : rows) {
            int column = 0;
            for (const Cell& cell : cells) {
                Set(row, column++, cell);
            }
            ++row;
        }
    }

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool IsEmpty() const { return m_cells.empty(); }
    bool Contains(int row, int column) const {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    // The cell; (row, column) must lie in the matrix.
    Cell& At(int row, int column) { return m_cells[Index(row, column)]; }
    const Cell& At(int row, int column) const { return m_cells[Index(row, column)]; }
    // The cell, or Cell{} outside the matrix.
    Cell Get(int row, int column) const { return Contains(row, column) ? At(row, column) : Cell{}; }
    // Sets the cell; a place outside the matrix is ignored.
    void Set(int row, int column, Cell value) {
        if (Contains(row, column)) {
            At(row, column) = std::move(value);
        }
    }
    void Fill(const Cell& value) {
        for (Cell& cell : m_cells) {
            cell = value;
        }
    }
    void SwapRows(int first, int second) {
        for (int column = 0; column < m_columns; ++column) {
            std::swap(At(first, column), At(second, column));
        }
    }

    bool operator==(const CMatrix&) const = default;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }

    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells; // row by row
};

using CTextMatrix = CMatrix<std::string>;
using CValueMatrix = CMatrix<double>;

// Rows in braces, for test messages: {{1, 2}, {3, 4}}.
template <class Cell> std::ostream& operator<<(std::ostream& out, const CMatrix<Cell>& matrix) {
    out << '{';
    for (int row = 0; row < matrix.Rows(); ++row) {
        out << (row > 0 ? ", {" : "{");
        for (int column = 0; column < matrix.Columns(); ++column) {
            out << (column > 0 ? ", " : "") << matrix.At(row, column);
        }
        out << '}';
    }
    return out << '}';
}
