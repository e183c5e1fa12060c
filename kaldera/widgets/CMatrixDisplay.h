#pragma once

#include "CMatrixGridBase.h"

#include <memory>

class CKeyboardTable;

// The display grid: every cell a framed static with a sunken frame and right-aligned text,
// initially empty (50 x 18 pixels, gap 5, frame 300, title 301, cells from 301 or 302 with a
// title). The grid is a table to the keyboard and to screen readers: Tab reaches its first
// cell, the arrow keys (Home, End) move from cell to cell, and each cell is read as a table
// cell named by its place and text ("Result, row 0, column 1, 0.50"), with "<title> row <r>,
// column <c>" as its description.
class CMatrixDisplay : public CMatrixGridBase {
public:
    CMatrixDisplay();
    ~CMatrixDisplay() override;

    // Sets and repaints the cell's text.
    bool SetText(int column, int row, std::string_view text) override;
    // The cell's text (at most 80 characters), or an empty text with no such cell.
    std::string GetText(int column, int row) const;
    using CMatrixGridBase::GetText;
    // A value above 0 replaces the cell width or height; 0 or less keeps it.
    void SetCellSize(int width, int height);
    int CellWidth() const { return m_metrics.cellWidth; }

    CFrameStatic* Cell(int column, int row) const;

protected:
    std::unique_ptr<CWnd> MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                   int row) override;

private:
    std::unique_ptr<CKeyboardTable> m_keys;
};
