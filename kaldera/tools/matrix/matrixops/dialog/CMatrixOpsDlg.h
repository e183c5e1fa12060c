#pragma once

#include "MatrixOpsModel.h"

#include "CFrameStatic.h"
#include "CMatrixDisplay.h"
#include "CMatrixGrid.h"
#include "CToolDialog.h"
#include "MatrixOpsIds.h"

// Matrix > Matrix Operations: matrices A and B of 2 to 5 rows and columns, sized by four
// drop-down lists and typed into two entry grids; the sum, the difference B - A or the product
// in the result grid titled "Solution", recomputed on every edit, and a status line that names
// the operation or says that the sizes do not fit it.
class CMatrixOpsDlg : public CToolDialog {
public:
    CMatrixOpsDlg();

    CMatrixGrid& GridA() { return m_a; }
    CMatrixGrid& GridB() { return m_b; }
    CMatrixDisplay& Result() { return m_result; }
    CFrameStatic& Status() { return m_status; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    void InitControls() override;
    void Recompute() override;
    // Copy Results takes the result grid and the status line.
    std::vector<CRect> ResultRects() const override;

private:
    void OnSizeChange();
    void OnAddition() { ChooseOperation(MatrixOperation::Addition); }
    void OnSubtraction() { ChooseOperation(MatrixOperation::Subtraction); }
    void OnMultiplication() { ChooseOperation(MatrixOperation::Multiplication); }
    void ChooseOperation(MatrixOperation op);
    LRESULT OnCellChanged(WPARAM, LPARAM);

    // Makes the three grids for the current sizes and operation; with keepEntries the texts
    // of A and B stay, else every entry is 0 again.
    void Rebuild(bool keepEntries);
    // The status line, and "E" in every result cell when the sizes do not fit.
    void Check();

    CMatrixShape m_shapeA;
    CMatrixShape m_shapeB;
    CMatrixShape m_resultShape;
    MatrixOperation m_op = MatrixOperation::Addition;
    bool m_fit = true;
    CMatrixGrid m_a;
    CMatrixGrid m_b;
    CMatrixDisplay m_result;
    CFrameStatic m_status;
};
