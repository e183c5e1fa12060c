/*
 * Attaches the OK picture button after the base class has set up the dialog.
 */
#include "CAboutDlg.h"

#include "AppDialogIds.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT) {}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_okButton.AutoLoad(IDOK, this);
    return true;
}
