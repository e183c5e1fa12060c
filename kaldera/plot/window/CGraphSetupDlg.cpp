#include "CGraphSetupDlg.h"

#include "CommandIds.h"
#include "GraphSettings.h"
#include "ToolTable.h"

#include <cmath>

namespace {

constexpr double kMinimumScale = 1;
constexpr double kMaximumScale = 100;

} // namespace

const MessageMap CGraphSetupDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnBnClicked(IDC_GRAPH_ZOOM_IN, &CGraphSetupDlg::OnZoomIn),
        OnBnClicked(IDC_GRAPH_ZOOM_OUT, &CGraphSetupDlg::OnZoomOut),
        OnEnChange(IDC_GRAPH_ZOOM_SCALE, &CGraphSetupDlg::GridCheck),
        OnEnChange(IDC_GRAPH_GRID_SCALE, &CGraphSetupDlg::GridCheck),
        OnBnClicked(IDC_GRAPH_DRAW_GRID, &CGraphSetupDlg::GridCheck),
    }};

CGraphSetupDlg::CGraphSetupDlg() : CToolDialog(IDD_GRAPH_SETUP, HELP_GRAPH_SETUP) {}

bool CGraphSetupDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDCANCEL});
    // Each attachment sets its field's text, which runs the grid check.
    m_zoomField.AttachField(IDC_GRAPH_ZOOM_SCALE, this, NE_DECIMAL, kMinimumScale, kMaximumScale,
                            m_state.zoom, false);
    m_gridField.AttachField(IDC_GRAPH_GRID_SCALE, this, NE_DECIMAL, kMinimumScale, kMaximumScale,
                            m_state.gridStep, false);
    if (m_state.zoomIn == 1) {
        OnZoomIn();
    } else {
        OnZoomOut();
    }
    CheckDlgButton(IDC_GRAPH_DRAW_GRID, m_state.drawGrid ? BST_CHECKED : BST_UNCHECKED);
    GridCheck();
    return true;
}

void CGraphSetupDlg::OnZoomIn() {
    m_state.zoomIn = 1;
    CheckRadioButton(IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT, IDC_GRAPH_ZOOM_IN);
}

void CGraphSetupDlg::OnZoomOut() {
    m_state.zoomIn = 0;
    CheckRadioButton(IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT, IDC_GRAPH_ZOOM_OUT);
}

void CGraphSetupDlg::GridCheck() {
    if (ApplyGridCheck(m_state) && IsWindow()) {
        CheckDlgButton(IDC_GRAPH_DRAW_GRID, BST_UNCHECKED);
    }
}

void CGraphSetupDlg::OnOK() {
    m_state.drawGrid = IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID) == BST_CHECKED ? 1 : 0;
    m_state.zoom = static_cast<int>(std::trunc(m_zoomField.GetValue()));
    m_state.gridStep = static_cast<int>(std::trunc(m_gridField.GetValue()));
    EndDialog(IDOK);
}

CGraphSetupDlg& GraphSetupDlg() {
    // Lives for the whole run: the settings are kept until the program ends.
    static CGraphSetupDlg* dialog = new CGraphSetupDlg;
    return *dialog;
}

CGraphState& GraphState() {
    return GraphSetupDlg().State();
}

void OpenGraphSetup() {
    GraphSetupDlg().DoModal();
}

namespace {
// Misc > Graph Setup opens the one dialog object of the run.
const CToolRow kGraphSetupRow{ID_MISC_GRAPH_SETUP, &OpenGraphSetup};
} // namespace
