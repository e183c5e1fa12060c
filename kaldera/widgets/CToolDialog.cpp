#include "CToolDialog.h"

#include "AppSettings.h"
#include "CBitmapButton.h"
#include "CWinApp.h"
#include "DialogBackground.h"

unsigned HelpMessageId = 0;

const MessageMap CToolDialog::s_messageMap{
    &CDialog::s_messageMap,
    {
        OnBnClicked(IDC_TOOL_PLOT, &CToolDialog::OnPlot),
        OnBnClicked(IDC_TOOL_HELP, &CToolDialog::OnHelpButton),
        OnRegisteredMessage(&HelpMessageId, &CToolDialog::OnHelpMessage),
    }};

CToolDialog::CToolDialog(int templateId, unsigned long helpContext, CWnd* parent)
    : CDialog(templateId, parent), m_helpContext(helpContext) {}

CToolDialog::~CToolDialog() {
    ClosePlotWindow();
}

CToolPlot* CToolDialog::PlotWindow() const {
    return m_plot && m_plot->IsAlive() ? m_plot.get() : nullptr;
}

void CToolDialog::OnPaint(CDC& dc) {
    PaintDialogBackground(dc, GetClientRect(), BackgroundStyle);
}

void CToolDialog::AutoLoadButtons(std::initializer_list<int> ids) {
    for (int id : ids) {
        auto button = std::make_unique<CBitmapButton>();
        if (button->AutoLoad(id, this)) {
            m_buttons[id] = std::move(button);
        } else {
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
    EndDialog(IDOK);
    ClosePlotWindow();
}

void CToolDialog::OnCancel() {
    EndDialog(IDCANCEL);
    ClosePlotWindow();
}
