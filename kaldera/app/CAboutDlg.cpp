#include "CAboutDlg.h"

CAboutDlg::CAboutDlg() : CDialog(100) {}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_okButton.AutoLoad(IDOK, this);
    return true;
}
