#pragma once

#include "CRowReductionDlg.h"

// Matrix > Gaussian Elimination (template 147, help context 2005): a matrix of 2 to 5 rows
// and 2 to 6 columns, the last column the right-hand side, reduced in the "Result" grid one
// row operation per Step.
class CGaussDlg : public CRowReductionDlg {
public:
    CGaussDlg();

protected:
    void SizeFromLists(int& columns, int& rows) const override;
};
