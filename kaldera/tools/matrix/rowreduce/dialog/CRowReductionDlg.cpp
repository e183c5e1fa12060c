/*
 * Connects the size lists, the two grids and the status line to the row-reduction engine, which
 * holds the state of the run. An edited cell resets the engine from the entry grid, and Step and
 * Result advance it; after each of these the engine's texts are written back to the grids, and
 * then the rounding notice and an open exact report are brought up to date. A new size goes
 * through Rebuild, which lays out the grids before it gives the engine the same size.
 */
#include "CRowReductionDlg.h"

#include "RowReductionIds.h"

#include "CFrameWnd.h"
#include "CMatrixGridRow.h"
#include "CPopupMenu.h"
#include "CWinThread.h"
#include "ExactReport.h"
#include "RoundingNotice.h"
#include "RunSettings.h"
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

CRowReductionDlg::CRowReductionDlg(int templateId, unsigned long helpContext, RowReductionKind kind,
                                   unsigned displayTitleId, std::vector<CSizeList> lists)
    : CToolDialog(templateId, helpContext), m_displayTitleId(displayTitleId),
      m_lists(std::move(lists)), m_engine(kind) {}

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
        // The first item has to be selected before SizeFromLists reads the lists below; it stands
        // for size 2.
        control->SetCurSel(0);
    }
    const CRect client = GetClientRect();
    m_status.CreateStatusLine(
        {client.left + 20, client.bottom - 70, client.right - 20, client.bottom - 50}, this,
        IDC_MATRIX_STATUS);
    SizeFromLists(m_columns, m_rows);
    Rebuild();
}

// A missing list or one without a selection (a negative index) counts as its first item, so the
// size is at least 2; index 3 gives 5.
int CRowReductionDlg::SelectedSize(int listId) const {
    const CWnd* list = GetDlgItem(listId);
    const int index = list ? list->GetCurSel() : 0;
    return (index < 0 ? 0 : index) + 2;
}

void CRowReductionDlg::OnSizeChanged() {
    int columns = m_columns;
    int rows = m_rows;
    SizeFromLists(columns, rows);
    // Choosing the same size again keeps the entries, because Rebuild would clear them.
    if (columns != m_columns || rows != m_rows) {
        m_columns = columns;
        m_rows = rows;
        Rebuild();
    }
}

// Starts over at the size in m_rows and m_columns. FollowChange comes after SetSize so that the
// notice and an open report are judged on the engine's new state, not on the old matrix.
void CRowReductionDlg::Rebuild() {
    m_display.SetCellSize(m_columns < 6 ? 50 : 30, 0);
    BuildGridRow(*this, 40,
                 {{&m_entry, m_rows, m_columns, std::nullopt},
                  {&m_display, m_rows, m_columns, std::string(LoadResString(m_displayTitleId))}},
                 EvenGridSpread);
    m_entry.ResetEntries();
    m_display.FillTexts("0");
    m_status.SetText(LoadResString(IDS_NEW_MATRIX));
    m_engine.SetSize(m_rows, m_columns);
    FollowChange();
    m_entry.FocusCell(0, 0);
}

void CRowReductionDlg::ShowCells() {
    // An inverse run reduces the matrix in the entry grid itself while the display grid shows the
    // companion; a Gaussian run leaves the entry grid alone.
    if (m_engine.Kind() == RowReductionKind::Inverse) {
        m_entry.SetTexts(m_engine.EntryTexts()); // the working matrix
    }
    m_display.SetTexts(m_engine.DisplayTexts());
}

LRESULT CRowReductionDlg::OnCellChanged(WPARAM, LPARAM) {
    EntryChanged();
    return 0;
}

void CRowReductionDlg::EntryChanged() {
    // The setting is read only here, so a run keeps the arithmetic it was started with through all
    // its steps.
    m_engine.Reset(m_entry.Texts(), RunSettings().ExactRowReduction ? RowArithmetic::Exact
                                                                    : RowArithmetic::TwoDecimals);
    ShowCells();
    FollowChange();
}

void CRowReductionDlg::OnStep() {
    const std::optional<std::string> message = m_engine.Step();
    ShowCells();
    ShowMessage(message);
    FollowChange();
}

void CRowReductionDlg::OnResult() {
    const std::optional<std::string> message = m_engine.Result();
    ShowCells();
    ShowMessage(message);
    FollowChange();
}

void CRowReductionDlg::FollowChange() {
    ShowRoundingNotice(RoundingChangedResult(m_engine));
    // A report takes a whole two-decimal run of its own, so it is built only for an open window.
    if (m_exactResult.IsOpen()) {
        m_exactResult.ShowReport(ExactReport(), this);
    }
}

void CRowReductionDlg::ShowRoundingNotice(bool show) {
    // Only a change of state touches the status bar, so repeated steps do not write over what the
    // main window shows there meanwhile.
    if (show == m_roundingNoticeShown) {
        return;
    }
    m_roundingNoticeShown = show;
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) {
        if (show) {
            frame->SetMessageText(kRoundingNotice);
        } else {
            frame->ShowIdlePrompt();
        }
    }
}

void CRowReductionDlg::OnDestroy() {
    ShowRoundingNotice(false);
    CToolDialog::OnDestroy();
}

void CRowReductionDlg::ShowMessage(const std::optional<std::string>& message) {
    // Without a message the status line keeps its last text.
    if (message) {
        m_status.SetText(*message);
    }
}

std::string CRowReductionDlg::StatusText() const {
    return m_status.GetText();
}

std::vector<CRect> CRowReductionDlg::ResultRects() const {
    return GridResultRects(*this, m_display, IDC_MATRIX_STATUS);
}

// Works from the matrix as typed, since an inverse run overwrites the entry grid. The two-decimal
// result comes from a separate engine, which leaves the dialog's run where it is; an empty matrix
// stands for an inverse that run did not find.
CExactReport CRowReductionDlg::ExactReport() const {
    const CTextMatrix& typed = m_engine.TypedMatrix();
    const CTextMatrix run = TwoDecimalResult(m_engine.Kind(), typed).value_or(CTextMatrix());
    return m_engine.Kind() == RowReductionKind::Gaussian ? ExactReductionReport(typed, run)
                                                         : ExactInverseReport(typed, run);
}

void CRowReductionDlg::AppendContextMenuItems(CPopupMenu& menu) {
    menu.AppendMenu(MF_STRING, IDM_EXACT_RESULT, "Exact Result");
    menu.AppendMenu(MF_STRING | (RunSettings().ExactRowReduction ? MF_CHECKED : MF_UNCHECKED),
                    IDM_EXACT_ROW_REDUCTION, "Exact Row Reduction");
}

void CRowReductionDlg::OnContextMenuCommand(int id) {
    switch (id) {
    case IDM_EXACT_RESULT: {
        // Asked before ShowReport, which opens the window: only one that was already open needs to
        // be activated.
        const bool wasOpen = m_exactResult.IsOpen();
        m_exactResult.ShowReport(ExactReport(), this);
        if (wasOpen) {
            m_exactResult.SetActiveWindow();
        }
        break;
    }
    case IDM_EXACT_ROW_REDUCTION:
        SelectExactRowReduction(RunSettings().ExactRowReduction ? 0 : 1);
        // The numbers behind the cells belong to the previous arithmetic, so the run has to start
        // again.
        EntryChanged();
        break;
    default:
        break;
    }
}
