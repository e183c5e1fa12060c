#include "CGraphSetupDlg.h"

#include "GraphSettings.h"

#include <cmath>

namespace {

constexpr double kMinimumScale = 1;
constexpr double kMaximumScale = 100;

} // namespace

const MessageMap CGraphSetupDlg::s_messageMap{
    &CToolDialog::s_messageMap,
    {
        OnBnClicked(kZoomInId, &CGraphSetupDlg::OnZoomIn),
        OnBnClicked(kZoomOutId, &CGraphSetupDlg::OnZoomOut),
        OnEnChange(kZoomFieldId, &CGraphSetupDlg::GridCheck),
        OnEnChange(kGridFieldId, &CGraphSetupDlg::GridCheck),
        OnBnClicked(kDrawGridId, &CGraphSetupDlg::GridCheck),
    }};

CGraphSetupDlg::CGraphSetupDlg() : CToolDialog(kTemplateId, kHelpContext) {}

bool CGraphSetupDlg::OnInitDialog() {
    AutoLoadButtons({IDOK, IDC_TOOL_HELP, IDCANCEL});
    // Each attachment sets its field's text, which runs the grid check.
    m_zoomField.AttachField(kZoomFieldId, this, NE_DECIMAL, kMinimumScale, kMaximumScale,
                            m_state.zoom, false);
    m_gridField.AttachField(kGridFieldId, this, NE_DECIMAL, kMinimumScale, kMaximumScale,
                            m_state.gridStep, false);
    if (m_state.zoomIn == 1) {
        OnZoomIn();
    } else {
        OnZoomOut();
    }
    CheckDlgButton(kDrawGridId, m_state.drawGrid ? BST_CHECKED : BST_UNCHECKED);
    GridCheck();
    return true;
}

void CGraphSetupDlg::OnZoomIn() {
    m_state.zoomIn = 1;
    CheckRadioButton(kZoomInId, kZoomOutId, kZoomInId);
}

void CGraphSetupDlg::OnZoomOut() {
    m_state.zoomIn = 0;
    CheckRadioButton(kZoomInId, kZoomOutId, kZoomOutId);
}

void CGraphSetupDlg::GridCheck() {
    if (ApplyGridCheck(m_state) && IsWindow()) {
        CheckDlgButton(kDrawGridId, BST_UNCHECKED);
    }
}

void CGraphSetupDlg::OnOK() {
    m_state.drawGrid = IsDlgButtonChecked(kDrawGridId) == BST_CHECKED ? 1 : 0;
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
