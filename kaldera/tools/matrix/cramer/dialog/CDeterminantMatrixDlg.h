#pragma once

#include "CramerModel.h"

#include "CDialog.h"
#include "CMatrixDisplay.h"

#include <memory>
#include <vector>

// The Determinant Matrix window of the Cramer's Rule tool: a snapshot of the n + 1 matrices
// whose determinants the tool takes (D, DX1 .. DXn), each in a display grid titled "Det",
// "Det X1" ...; it does not follow later edits. Modal, beside the tool in the work area, as
// high as its grids and with cells wide enough for every text; its grids go when it closes.
class CDeterminantMatrixDlg : public CDialog {
public:
    CDeterminantMatrixDlg(const CCramerSystem& system, CWnd* parent);

    bool OnInitDialog() override;
    // The display grid of D (0) or of DXj (j); nullptr outside 0 .. n or while closed.
    const CMatrixDisplay* Grid(int matrix) const;

private:
    // The width of "1234" in the system font, or more where a text needs it.
    int CellWidth() const;

    CCramerSystem m_system;
    CWnd* m_tool;
    std::vector<std::unique_ptr<CMatrixDisplay>> m_grids;
};
