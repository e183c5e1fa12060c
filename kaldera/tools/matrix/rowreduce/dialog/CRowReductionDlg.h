#pragma once

#include "CExactResultWnd.h"
#include "CMatrixDisplay.h"
#include "CMatrixGrid.h"
#include "CToolDialog.h"
#include "RowReduction.h"

#include <optional>
#include <string>
#include <vector>

// What the Gaussian Elimination and Matrix Inverse dialogs share: a size list or two, an
// entry grid and a titled display grid side by side, a status line, and Step and Result
// running the row reduction on the cells. Any edit in an entry cell makes the tool ready to
// run again; a new size rebuilds both grids.
class CRowReductionDlg : public CToolDialog {
public:
    bool OnInitDialog() override;

    // The status line's text.
    std::string StatusText() const;
    CMatrixGrid& EntryGrid() { return m_entry; }
    CMatrixDisplay& DisplayGrid() { return m_display; }
    // The window "Exact Result" opens (not created until then).
    CExactResultWnd& ExactResultWindow() { return m_exactResult; }

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // A size list: its control id and its items; choosing item i selects size i + 2. (The
    // static text before it in the template labels it for screen readers.)
    struct CSizeList {
        int id;
        std::vector<std::string> items;
    };

    CRowReductionDlg(int templateId, unsigned long helpContext, RowReductionKind kind,
                     unsigned displayTitleId, std::vector<CSizeList> lists);

    void InitControls() override;
    // Copy Results: the display grid and the status line.
    std::vector<CRect> ResultRects() const override;
    // "Exact Result": the typed matrix reduced or inverted in exact fractions, beside the
    // tool, following its every change while it is open. "Exact Row Reduction": switches the
    // setting, which counts as an entry change.
    void AppendContextMenuItems(CPopupMenu& menu) override;
    void OnContextMenuCommand(int id) override;
    // The grid size chosen now from the lists' selections.
    virtual void SizeFromLists(int& columns, int& rows) const = 0;
    int SelectedSize(int listId) const;

    // The rounding notice leaves the main window's status bar with the tool.
    void OnDestroy() override;

private:
    void OnSizeChanged();
    void OnStep();
    void OnResult();
    LRESULT OnCellChanged(WPARAM, LPARAM);
    // An entry changed (a cell, or the arithmetic): ready to run again.
    void EntryChanged();
    void Rebuild();
    void ShowMessage(const std::optional<std::string>& message);
    // Writes the engine's texts into both grids.
    void ShowCells();
    // After every entry change, Step and Result: the rounding notice in the main window's
    // status bar while it applies, and an open Exact Result rebuilt.
    void FollowChange();
    void ShowRoundingNotice(bool show);
    CExactReport ExactReport() const;

    unsigned m_displayTitleId;
    std::vector<CSizeList> m_lists;
    int m_columns = 2;
    int m_rows = 2;
    CMatrixGrid m_entry;
    CMatrixDisplay m_display;
    CFrameStatic m_status;
    CRowReduction m_engine;
    CExactResultWnd m_exactResult;
    bool m_roundingNoticeShown = false;
};

// The context menu's "Exact Result" and "Exact Row Reduction" commands.
constexpr int IDM_EXACT_RESULT = 32901;
constexpr int IDM_EXACT_ROW_REDUCTION = 32902;
