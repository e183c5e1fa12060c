#pragma once

#include "CBitmapButton.h"
#include "CDialog.h"

// The About box (template 100): the icon, the version and copyright lines, and an OK picture
// button. Plain light-gray background; OK or Escape closes it.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    bool OnInitDialog() override;

private:
    CBitmapButton m_okButton;
};
