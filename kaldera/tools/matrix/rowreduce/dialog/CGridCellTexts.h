#pragma once

#include "CMatrixGridBase.h"
#include "CellTexts.h"

// The cell texts of a matrix grid, as the row reduction reads and writes them.
class CGridCellTexts : public CCellTexts {
public:
    explicit CGridCellTexts(CMatrixGridBase& grid) : m_grid(grid) {}

    std::string GetCellText(int column, int row) const override {
        std::string text;
        m_grid.GetText(column, row, text, 80);
        return text;
    }
    void SetCellText(int column, int row, const std::string& text) override {
        m_grid.SetText(column, row, text);
    }

private:
    CMatrixGridBase& m_grid;
};
