#pragma once

#include "CRowReductionDlg.h"

// Matrix > Inverse of Matrix (template 101, help context 2006): a square matrix of 2 to 5
// rows inverted by Gauss-Jordan elimination one row operation per Step; the entry grid is the
// working matrix and the "Inverse" grid, starting as the identity, ends as its inverse.
class CInverseDlg : public CRowReductionDlg {
public:
    CInverseDlg();

protected:
    void SizeFromLists(int& columns, int& rows) const override;
};
