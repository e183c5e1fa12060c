#pragma once

#include "CramerModel.h"

#include "CMatrixGrid.h"
#include "CPlotDescription.h"
#include "CToolDialog.h"
#include "CramerIds.h"

#include <array>
#include <string>

class CDeterminantMatrixDlg;

// Matrix > Crammer's Rule: 2, 3 or 4 equations typed into an entry grid of n rows and n + 1
// columns (the coefficients, then the constant); every edit shows the determinants and the
// solutions again. Matrix shows the matrices of the determinants; Plot (two variables only)
// draws both equations as lines.
class CCramerDlg : public CToolDialog {
public:
    CCramerDlg();

    int Variables() const { return m_n; }
    CMatrixGrid& Grid() { return m_grid; }
    // The Determinant Matrix window while it is open, else nullptr.
    CDeterminantMatrixDlg* MatrixWindow() const { return m_matrixWindow; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    // OK closes the plot window first, then ends the dialog.
    bool ClosesPlotBeforeEnding() const override { return true; }
    void InitControls() override;
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    std::vector<DialogRect> ResultAreas() const override;

private:
    void OnTwoVariables() { ChooseVariables(2); }
    void OnThreeVariables() { ChooseVariables(3); }
    void OnFourVariables() { ChooseVariables(4); }
    void ChooseVariables(int n);
    LRESULT OnCellChanged(WPARAM, LPARAM);
    void OnMatrix();
    void BuildGrid();

    int m_n = 2;
    CMatrixGrid m_grid;
    CCramerSystem m_system;
    std::array<std::string, 9> m_texts;
    CDeterminantMatrixDlg* m_matrixWindow = nullptr;
};
