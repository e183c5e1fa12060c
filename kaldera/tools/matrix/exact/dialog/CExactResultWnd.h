#pragma once

#include "ExactReport.h"
#include "ExactResultIds.h"

#include "CDialog.h"

#include <map>
#include <memory>

class CKeyboardTable;

// The window that shows an exact result beside a row-reduction tool: a heading, the matrix
// as fractions in lowest terms, the lines of the report. Modeless; it opens at the size its
// texts need, within the screen's work area (what does not fit is reached with scroll bars).
// While it is open each new report replaces the texts in place: the window keeps its place,
// and its size unless the new texts need more. Each fraction cell is named by its text and
// described by its place and the fraction in words. Ctrl+C and "Copy" in its context menu put
// its text on the clipboard: the matrix in tab-separated rows, then the report's lines.
class CExactResultWnd : public CDialog {
public:
    CExactResultWnd();
    ~CExactResultWnd() override;

    // Shows the report: opened beside owner when the window is not open, in place otherwise.
    void ShowReport(const CExactReport& report, CWnd* owner);
    // Whether the window is on the screen (not closed by the user).
    bool IsOpen() const { return IsWindow() && IsWindowVisible(); }
    // What Copy puts on the clipboard.
    std::string Text() const { return ExactReportText(m_report); }

    bool OnCommand(unsigned code, int id) override;
    bool OnContextMenu(CWnd* control, CPoint screenPoint) override;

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
    void Open(CWnd* owner);
    // Makes, moves or rewrites the controls for m_report (reusing those of the same id) and
    // sizes the client area to them.
    void LayOutReport();
    // A larger window where the texts need it, kept in the work area.
    void GrowToFit();

    CExactReport m_report;
    std::map<int, std::unique_ptr<CWnd>> m_controls; // by control id
    // The fraction cells as a table to the keyboard: Tab comes to the first cell, the arrow
    // keys go from cell to cell.
    std::unique_ptr<CKeyboardTable> m_keys;
    CSize m_frame; // window size less client size, when opened
};
