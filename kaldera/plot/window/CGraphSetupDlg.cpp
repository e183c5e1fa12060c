/*
 * Runs a modal dialog over the run's shared plot settings, filling its controls on opening and
 * writing back at two different moments. A radio button changes the zoom direction as soon as it
 * is clicked, while both numbers wait for OnOK. The grid check works on the stored settings, so a
 * number being typed triggers it but does not feed it.
 */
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
                            State().zoom, false);
    m_gridField.AttachField(IDC_GRAPH_GRID_SCALE, this, NE_DECIMAL, kMinimumScale, kMaximumScale,
                            State().gridStep, false);
    // Going through the click handlers sets the radio button and also rewrites the setting: a
    // zoomIn other than 1 becomes 0.
    if (State().zoomIn == 1) {
        OnZoomIn();
    } else {
        OnZoomOut();
    }
    CheckDlgButton(IDC_GRAPH_DRAW_GRID, State().drawGrid ? BST_CHECKED : BST_UNCHECKED);
    // Comes after the box is filled and the direction settled, because GridCheck can clear the box
    // but never ticks it.
    GridCheck();
    return true;
}

void CGraphSetupDlg::OnZoomIn() {
    State().zoomIn = 1;
    CheckRadioButton(IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT, IDC_GRAPH_ZOOM_IN);
}

void CGraphSetupDlg::OnZoomOut() {
    State().zoomIn = 0;
    CheckRadioButton(IDC_GRAPH_ZOOM_IN, IDC_GRAPH_ZOOM_OUT, IDC_GRAPH_ZOOM_OUT);
}

void CGraphSetupDlg::GridCheck() {
    // The settings are adjusted first, even without a window; IsWindow guards the check box alone.
    if (ApplyGridCheck(State()) && IsWindow()) {
        CheckDlgButton(IDC_GRAPH_DRAW_GRID, BST_UNCHECKED);
    }
}

void CGraphSetupDlg::OnOK() {
    State().drawGrid = IsDlgButtonChecked(IDC_GRAPH_DRAW_GRID) == BST_CHECKED ? 1 : 0;
    // The fields accept decimals but the settings hold whole numbers: 2.9 is stored as 2.
    State().zoom = static_cast<int>(std::trunc(m_zoomField.GetValue()));
    State().gridStep = static_cast<int>(std::trunc(m_gridField.GetValue()));
    EndDialog(IDOK);
}

CGraphSetupDlg& GraphSetupDlg() {
    // Lives for the whole run: the settings are kept until the program ends.
    static CGraphSetupDlg* dialog = new CGraphSetupDlg;
    return *dialog;
}

void OpenGraphSetup() {
    GraphSetupDlg().DoModal();
}

namespace {
// Misc > Graph Setup opens the one dialog object of the run.
const CToolRow kGraphSetupRow{ID_MISC_GRAPH_SETUP, &OpenGraphSetup};
} // namespace
