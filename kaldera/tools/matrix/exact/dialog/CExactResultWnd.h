#pragma once

#include "ExactReport.h"
#include "ExactResultIds.h"

#include "CDialog.h"

// The window that shows an exact result beside a row-reduction tool: a heading, the matrix
// as fractions in lowest terms, the lines of the report. Modeless; each report rebuilds it
// at the size its texts need, within the screen's work area: what does not fit is reached
// with scroll bars. Each fraction cell is named by its text and described by its place and
// the fraction in words.
class CExactResultWnd : public CDialog {
public:
    CExactResultWnd();

    // Shows the report, replacing what the window showed before.
    void ShowReport(const CExactReport& report, CWnd* owner);

    // Where a window of width x height goes beside the tool's window rectangle: at its right,
    // or at its left where the screen's work area ends too soon on the right, and within the
    // work area (an empty area puts no bound).
    static CRect PlaceBeside(const CRect& tool, int width, int height, const CRect& area);

    // The size of a window whose texts need width x height: all of it where the work area
    // allows, else the area's width or height, with room for the scroll bar (scrollBars: the
    // width of a vertical one, the height of a horizontal one) that then appears along the
    // other side (an empty area puts no bound).
    static CSize FitWithin(int width, int height, const CRect& area, CSize scrollBars);

    // The controls, for whoever reads the window: cell (row, column) and line k (the heading
    // is IDC_EXACT_HEADING).
    static int CellId(int row, int column) {
        return IDC_EXACT_FIRST_CELL + row * EXACT_CELLS_PER_ROW + column;
    }
    static int LineId(int line) { return IDC_EXACT_FIRST_LINE + line; }

private:
    void DescribeCells(const CExactReport& report);
};
