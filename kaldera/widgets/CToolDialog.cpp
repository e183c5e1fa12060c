/*
 * Runs a modal tool dialog from set-up to closing. OnInitDialog builds the buttons and fields;
 * after that a field's change notice reaches OnCommand, which calls the virtual Recompute, with
 * FieldValue and WriteResultTable there to read input and write results. m_fieldTable and m_fields
 * share one index. m_plot may still hold a window the user has closed, so IsAlive is tested before
 * the plot is used.
 */
#include "CToolDialog.h"

#include "CBitmapButton.h"
#include "CWinApp.h"
#include "DialogBackground.h"
#include "RunSettings.h"

unsigned HelpMessageId = 0;

// The help entry keeps the address of HelpMessageId, because the number is set only after this
// table is built.
const MessageMap CToolDialog::s_messageMap{
    &CDialog::s_messageMap,
    {
        OnBnClicked(IDC_TOOL_PLOT, &CToolDialog::OnPlot),
        OnBnClicked(IDC_TOOL_HELP, &CToolDialog::OnHelpButton),
        OnRegisteredMessage(&HelpMessageId, &CToolDialog::OnHelpMessage),
    }};

// The rows are copied, but each name is a string_view, so its characters must still exist whenever
// AttachFields runs.
CToolDialog::CToolDialog(int templateId, unsigned long helpContext,
                         std::span<const CToolField> fields, CWnd* parent)
    : CDialog(templateId, parent), m_helpContext(helpContext),
      m_fieldTable(fields.begin(), fields.end()) {}

CToolDialog::~CToolDialog() {
    ClosePlotWindow();
}

CToolPlot* CToolDialog::PlotWindow() const {
    return m_plot && m_plot->IsAlive() ? m_plot.get() : nullptr;
}

void CToolDialog::OnPaint(CDC& dc) {
    PaintDialogBackground(dc, GetClientRect(), RunSettings().BackgroundStyle);
}

bool CToolDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    LoadTemplateButtons();
    // Each attachment sets its field's text; the results wait until every field shows its
    // initial value.
    m_settingUp = true;
    AttachFields();
    InitControls();
    m_settingUp = false;
    Recompute();
    if (m_fields.empty()) {
        return true;
    }
    // Returning false afterwards tells the dialog that the focus has already been set; true leaves
    // the default choice.
    m_fields.front()->SelectAllAndFocus();
    return false;
}

bool CToolDialog::OnCommand(unsigned code, int id) {
    if (CDialog::OnCommand(code, id)) {
        return true;
    }
    if (code == EN_CHANGE && FieldIndex(id) >= 0) {
        // A refused edit comes through here with the rejected text and again once CNumEdit has
        // restored the old one, so Recompute must cope with values outside the field's range.
        if (!m_settingUp) {
            Recompute();
        }
        return true;
    }
    return false;
}

void CToolDialog::LoadTemplateButtons() {
    const DialogTemplate* tpl = FindDialogTemplate(GetTemplateId());
    if (!tpl) {
        return;
    }
    for (const DialogControl& control : tpl->controls) {
        // The button type is a number in the low style bits, not a set of flags, so it is masked
        // and compared whole.
        if (control.className == "button" && (control.style & BS_TYPEMASK) == BS_OWNERDRAW) {
            AutoLoadButtons({control.id});
        }
    }
}

void CToolDialog::AttachFields() {
    // A dialog object that runs again gets new field objects for its new window. All exist
    // before the first is attached, so handlers that run meanwhile find each one.
    m_fields.clear();
    for (std::size_t i = 0; i < m_fieldTable.size(); ++i) {
        m_fields.push_back(std::make_unique<CNumEdit>());
    }
    for (std::size_t i = 0; i < m_fieldTable.size(); ++i) {
        const CToolField& row = m_fieldTable[i];
        m_fields[i]->AttachField(row.id, this, row.type, row.minimum, row.maximum, row.initial,
                                 false);
        m_fields[i]->SetAccessibleName(row.name);
    }
}

int CToolDialog::FieldIndex(int id) const {
    for (std::size_t i = 0; i < m_fieldTable.size(); ++i) {
        if (m_fieldTable[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CNumEdit& CToolDialog::Field(int id) {
    // An id outside the table gives -1, which converts to a huge index, and at() throws
    // std::out_of_range.
    return *m_fields.at(static_cast<std::size_t>(FieldIndex(id)));
}

double CToolDialog::FieldValue(int id) const {
    const int index = FieldIndex(id);
    // Unlike Field, this yields 0 for an unknown id or while the field objects do not exist yet.
    if (index < 0 || static_cast<std::size_t>(index) >= m_fields.size()) {
        return 0.0;
    }
    return m_fields[static_cast<std::size_t>(index)]->GetValue();
}

void CToolDialog::WriteResultTable(const CResultTable& table) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        const CResultRow& cells = table[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // The row's own length is the stride, so rows must be equally long to keep ids apart.
            // With four columns, row 2, column 1 is 2 * 4 + 1 = 9 past the first id.
            SetDlgItemText(IDC_RESULT_TABLE + static_cast<int>(row * cells.size() + column),
                           cells[column]);
        }
    }
}

void CToolDialog::AutoLoadButtons(std::initializer_list<int> ids) {
    for (int id : ids) {
        auto button = std::make_unique<CBitmapButton>();
        if (button->AutoLoad(id, this)) {
            m_buttons[id] = std::move(button);
        } else {
            // A failed load also drops the button kept from an earlier run.
            m_buttons.erase(id);
        }
    }
}

void CToolDialog::OnPlot() {
    if (m_plot && m_plot->IsAlive()) {
        m_plot->Activate();
        return;
    }
    // A plot window the user closed is dropped, and Plot opens a new one at once.
    m_plot.reset();
    m_plot = CreatePlotWindow();
}

void CToolDialog::RedrawPlot() {
    if (m_plot && m_plot->IsAlive()) {
        m_plot->Redraw();
    }
}

// Harmless to repeat, since m_plot is null afterwards; OnOK and the destructor rely on this.
void CToolDialog::ClosePlotWindow() {
    if (m_plot) {
        if (m_plot->IsAlive()) {
            m_plot->Destroy();
        }
        m_plot.reset();
    }
}

void CToolDialog::OnHelpButton() {
    if (CWinApp* app = AfxGetApp()) {
        // The application's WinHelp takes the topic before the command, the window's own takes
        // them the other way round.
        app->WinHelp(m_helpContext, HELP_CONTEXT);
    } else {
        WinHelp(HELP_CONTEXT, m_helpContext);
    }
}

LRESULT CToolDialog::OnHelpMessage(WPARAM, LPARAM) {
    OnHelpButton();
    return 1;
}

void CToolDialog::OnOK() {
    if (ClosesPlotBeforeEnding()) {
        ClosePlotWindow();
    }
    EndDialog(IDOK);
    ClosePlotWindow();
}

// ClosesPlotBeforeEnding is not asked here: on Cancel the dialog ends before the plot window goes.
void CToolDialog::OnCancel() {
    EndDialog(IDCANCEL);
    ClosePlotWindow();
}
