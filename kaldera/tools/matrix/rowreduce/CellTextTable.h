#pragma once

#include "CellTexts.h"

#include <string>
#include <utility>
#include <vector>

// Cell texts held in memory, row by row: a matrix the row reduction can run on away from any
// window.
class CCellTextTable : public CCellTexts {
public:
    using Rows = std::vector<std::vector<std::string>>;

    CCellTextTable(int columns, int rows)
        : m_rows(static_cast<std::size_t>(rows),
                 std::vector<std::string>(static_cast<std::size_t>(columns), "0")) {}
    explicit CCellTextTable(Rows rows) : m_rows(std::move(rows)) {}
    // A copy of the texts of cells (0, 0) .. (columns - 1, rows - 1).
    CCellTextTable(const CCellTexts& cells, int columns, int rows) : CCellTextTable(columns, rows) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                SetCellText(c, r, cells.GetCellText(c, r));
            }
        }
    }

    std::string GetCellText(int column, int row) const override {
        return m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    void SetCellText(int column, int row, const std::string& text) override {
        m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
    }
    const Rows& Texts() const { return m_rows; }
    void Assign(Rows rows) { m_rows = std::move(rows); }

private:
    Rows m_rows;
};
