#pragma once

#include "CFrameStatic.h"
#include "Matrix.h"
#include "MatrixGridLayout.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the entry grid (CMatrixGrid) and the display grid (CMatrixDisplay) share: a framed
// rectangle with an optional title bar and a rectangle of cell windows, made at run time as
// child controls of a dialog and addressed by (column, row) from 0. The cells come after the
// dialog's own controls in the tab order, column by column, each column top to bottom. The
// grid holds no numbers: the cells' texts are the only storage.
class CMatrixGridBase {
public:
    CMatrixGridBase(const CMatrixGridBase&) = delete;
    CMatrixGridBase& operator=(const CMatrixGridBase&) = delete;
    virtual ~CMatrixGridBase();

    // Left and top for the next Create.
    void SetOrigin(int left, int top);
    // The outer size a grid of columns x rows will take.
    CSize MeasureSize(int columns, int rows, bool withTitle) const;
    // Builds the grid on parent, replacing the previous one; with centre the cells are
    // centred in parent's client width. False (and the previous grid kept) when columns or
    // rows are not positive; false and nothing left when a window cannot be made.
    bool Create(CWnd* parent, int columns, int rows, bool centre,
                std::optional<std::string_view> title = std::nullopt);
    // Removes every window Create made; safe on a grid never created.
    void Destroy();

    bool IsCreated() const { return m_parent != nullptr; }
    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    // The cell window at (column, row), or nullptr outside the grid.
    CWnd* CellAt(int column, int row) const;

    // Copies at most maximum characters of the cell's text into text; false (text unchanged)
    // when there is no such cell.
    bool GetText(int column, int row, std::string& text, std::size_t maximum) const;
    // Sets the cell's text; false when there is no such cell.
    virtual bool SetText(int column, int row, std::string_view text) = 0;

    // The grid's texts as a matrix, row by row (each text cut to maximum characters), and
    // back: SetTexts writes the cells the matrix covers whose text differs, so cells that keep
    // their text are not repainted.
    CTextMatrix Texts(std::size_t maximum = std::string::npos) const;
    void SetTexts(const CTextMatrix& texts);
    // Every cell gets the text.
    void FillTexts(std::string_view text);

    CFrameStatic* Frame() const { return m_frame.get(); }
    CFrameStatic* Title() const { return m_title.get(); }

protected:
    explicit CMatrixGridBase(MatrixGridKind kind);

    // Makes the window of cell (column, row) at rect with id on parent.
    virtual std::unique_ptr<CWnd> MakeCell(CWnd* parent, const CRect& rect, int id, int column,
                                           int row) = 0;
    // "<title> row <r>, column <c>", the title being "Matrix" for an untitled grid.
    std::string CellLabel(int column, int row) const;
    // "<title>, row <r>, column <c>", as a screen reader names a display cell before its text.
    std::string CellPlace(int column, int row) const;

    MatrixGridMetrics m_metrics;

private:
    bool Build(CWnd* parent, int columns, int rows, bool centre,
               std::optional<std::string_view> title);

    MatrixGridKind m_kind;
    CWnd* m_parent = nullptr;
    int m_columns = 0;
    int m_rows = 0;
    std::string m_titleText;
    std::unique_ptr<CFrameStatic> m_frame;
    std::unique_ptr<CFrameStatic> m_title;
    std::vector<std::unique_ptr<CWnd>> m_cells; // in creation order (MatrixCellIndex)
};

// The height of a grid's title bar: the text height of "WW" in the system font, plus 5.
int MatrixGridTitleHeight();
