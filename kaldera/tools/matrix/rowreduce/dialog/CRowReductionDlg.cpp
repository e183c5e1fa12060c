/*
 * Connects an entry grid, a display grid, a status line and two buttons to one row reduction
 * engine. InitControls fills the size lists and builds the grids, and a later choice rebuilds them
 * only when the size differs. A cell edit arrives as WM_USER + 1 and resets the engine; Step and
 * Result then let it read and write the grids through the cell adapters, so the handlers only pass
 * on its message. The context menu command works on a copy of the typed matrix and leaves the
 * grids alone.
 */
#include "CRowReductionDlg.h"

#include "RowReductionIds.h"

#include "CPopupMenu.h"
#include "ControlList.h"
#include "ExactReport.h"
#include "StringTable.h"
#include "TwoDecimalRun.h"

const MessageMap CRowReductionDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnCbnSelChange(IDC_MATRIX_ROWS, &CRowReductionDlg::OnSizeChanged),
        OnCbnSelChange(IDC_MATRIX_COLUMNS, &CRowReductionDlg::OnSizeChanged),
        OnBnClicked(IDC_MATRIX_STEP, &CRowReductionDlg::OnStep),
        OnBnClicked(IDC_MATRIX_RESULT, &CRowReductionDlg::OnResult),
        OnMessage(WM_USER + 1, &CRowReductionDlg::OnCellChanged),
    }};

// The engine keeps references to the two adapters, and they to the grids, so the members have to
// stay declared in the order grids, adapters, engine.
CRowReductionDlg::CRowReductionDlg(int templateId, unsigned long helpContext, RowReductionKind kind,
                                   unsigned displayTitleId, std::vector<CSizeList> lists)
    : CToolDialog(templateId, helpContext), m_displayTitleId(displayTitleId),
      m_lists(std::move(lists)), m_engine(kind, m_entryCells, m_displayCells), m_kind(kind) {}

bool CRowReductionDlg::OnInitDialog() {
    CToolDialog::OnInitDialog();
    m_entry.FocusCell(0, 0);
    return false; // the focus is on the first entry cell
}

void CRowReductionDlg::InitControls() {
    for (const CSizeList& list : m_lists) {
        CWnd* control = GetDlgItem(list.id);
        if (!control) {
            continue;
        }
        control->ResetContent();
        for (const std::string& item : list.items) {
            control->AddString(item);
        }
        control->SetCurSel(0);
    }
    const CRect client = GetClientRect();
    m_status.CreateStatusLine(
        {client.left + 20, client.bottom - 70, client.right - 20, client.bottom - 50}, this,
        IDC_MATRIX_STATUS);
    SizeFromLists(m_columns, m_rows);
    Rebuild();
}

// A missing control or an empty selection (index -1) counts as the first item, size 2; index 3
// gives size 5.
int CRowReductionDlg::SelectedSize(int listId) const {
    const CWnd* list = GetDlgItem(listId);
    const int index = list ? list->GetCurSel() : 0;
    return (index < 0 ? 0 : index) + 2;
}

void CRowReductionDlg::OnSizeChanged() {
    int columns = m_columns;
    int rows = m_rows;
    SizeFromLists(columns, rows);
    // Choosing the current size again must not rebuild, because Rebuild resets the entries.
    if (columns != m_columns || rows != m_rows) {
        m_columns = columns;
        m_rows = rows;
        Rebuild();
    }
}

void CRowReductionDlg::Rebuild() {
    m_display.SetCellSize(m_columns < 6 ? 50 : 30, 0);
    const int entryWidth = m_entry.MeasureSize(m_columns, m_rows, false).cx;
    const int displayWidth = m_display.MeasureSize(m_columns, m_rows, true).cx;
    // The free width is split into left margin, gap and right margin. With a client width of 500
    // and grids of 200 and 240, space is 20 and the display grid starts at 2 x 20 + 200 = 240,
    // before the shift.
    const int space = (GetClientRect().Width() - entryWidth - displayWidth) / 3;
    // With five columns the space is under 5 pixels, and the entry grid's frame would begin
    // left of the client area.
    const int shift = GridRowShift(space);
    m_entry.SetOrigin(space + shift, 40);
    m_display.SetOrigin(2 * space + entryWidth + shift, 40);
    m_entry.Create(this, m_columns, m_rows, false);
    m_display.Create(this, m_columns, m_rows, false, LoadResString(m_displayTitleId));
    m_entry.ResetEntries();
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            m_display.SetText(c, r, "0");
        }
    }
    m_status.SetText(LoadResString(IDS_NEW_MATRIX));
    // From here on Step and Result do nothing until a cell edit calls Reset.
    m_engine.SetSize(m_columns, m_rows);
    m_entry.FocusCell(0, 0);
}

LRESULT CRowReductionDlg::OnCellChanged(WPARAM, LPARAM) {
    m_engine.Reset();
    return 0;
}

void CRowReductionDlg::OnStep() {
    ShowMessage(m_engine.Step());
}

void CRowReductionDlg::OnResult() {
    ShowMessage(m_engine.Result());
}

void CRowReductionDlg::ShowMessage(const std::optional<std::string>& message) {
    if (message) {
        m_status.SetText(*message);
    }
}

std::string CRowReductionDlg::StatusText() const {
    return m_status.GetText();
}

std::vector<CRect> CRowReductionDlg::ResultRects() const {
    std::vector<CRect> rects;
    const int frameId = m_display.Frame() ? m_display.Frame()->GetDlgCtrlID() : -1;
    for (const CControlInfo& control : ListChildControls(*this)) {
        if (control.id == frameId || control.id == IDC_MATRIX_STATUS) {
            rects.push_back(control.rect);
        }
    }
    return rects;
}

CCellTextTable::Rows CRowReductionDlg::TypedMatrix() const {
    const std::vector<std::string>& started = m_engine.RunStartTexts();
    // An Inverse run overwrites the entry cells, so once it has started the typed numbers are
    // found only in the engine's start texts. The size check keeps the slicing below inside that
    // vector.
    const bool fromRunStart = m_kind == RowReductionKind::Inverse && m_engine.RunStarted() &&
                              started.size() == static_cast<std::size_t>(m_rows * m_columns);
    if (!fromRunStart) {
        return CCellTextTable(m_entryCells, m_columns, m_rows).Texts();
    }
    CCellTextTable::Rows rows(static_cast<std::size_t>(m_rows));
    for (int r = 0; r < m_rows; ++r) {
        // The start texts lie row by row: with 3 columns, row 1 is items 3 to 5.
        const auto first = started.begin() + r * m_columns;
        rows[static_cast<std::size_t>(r)].assign(first, first + m_columns);
    }
    return rows;
}

void CRowReductionDlg::AppendContextMenuItems(CPopupMenu& menu) {
    menu.AppendMenu(MF_STRING, IDM_EXACT_RESULT, "Exact Result");
}

void CRowReductionDlg::OnContextMenuCommand(int id) {
    if (id != IDM_EXACT_RESULT) {
        return;
    }
    const CCellTextTable::Rows typed = TypedMatrix();
    // Nothing comes back for a matrix found not invertible; the report then gets an empty matrix
    // in its place.
    const auto run = TwoDecimalResult(m_kind, typed);
    m_exactResult.ShowReport(m_kind == RowReductionKind::Gaussian
                                 ? ExactReductionReport(typed, run.value_or(CCellTextTable::Rows{}))
                                 : ExactInverseReport(typed, run.value_or(CCellTextTable::Rows{})),
                             this);
}
