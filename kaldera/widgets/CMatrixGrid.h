#pragma once

#include "CMatrixGridBase.h"
#include "CNumEdit.h"

// The entry grid: every cell a numeric entry field of the decimal kind (30 x 21 pixels, gap
// 5, frame 499, title 500, cells from 500 or 501 with a title). A user edit in a cell reaches
// the dialog as the field's WM_USER + 1 notice with the cell's id; texts the program writes
// do not. Each cell is named "<title> row <r>, column <c>" for screen readers ("Matrix" when
// the grid has no title).
class CMatrixGrid : public CMatrixGridBase {
public:
    CMatrixGrid();

    bool SetText(int column, int row, std::string_view text) override;
    // The value with "%.2f" (twoDecimals) or "%.0f".
    bool SetValue(int column, int row, double value, bool twoDecimals);
    // The cell text's leading number (atof); 0.0 with no such cell.
    double GetValue(int column, int row) const;
    bool SetRange(int column, int row, double minimum, double maximum);
    // Selects the cell's whole text and gives it the focus.
    void FocusCell(int column, int row);
    // The value of every cell (GetValue), row by row.
    CValueMatrix Values() const;
    // Readies every cell of a new grid for typing: the range -999 to 999 and the text "0",
    // or the text kept.At(row, column) where kept (the texts of an earlier grid) has one.
    void ResetEntries(const CTextMatrix& kept = {});

    CNumEdit* Cell(int column, int row) const;

protected:
    std::unique_ptr<CWnd> MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                   int row) override;
};
