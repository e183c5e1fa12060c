#pragma once

#include "QuadraticModel.h"

#include "CNumEdit.h"
#include "CPlotDescription.h"
#include "CToolDialog.h"

#include <array>
#include <string>

// Misc > Quadratic Equation (template 135, help context 2011): the fields A, B and C of
// F(X) = AX^2 + BX + C; every edit shows the discriminant lines and the two solutions again;
// Plot draws F.
class CQuadraticDlg : public CToolDialog {
public:
    static constexpr int kTemplateId = 135;
    static constexpr unsigned long kHelpContext = 2011;
    static constexpr std::array<int, 3> kFieldIds{107, 108, 109};
    static constexpr int kMessage1Id = 132;
    static constexpr int kMessage2Id = 133;
    static constexpr int kX1Id = 135;
    static constexpr int kX2Id = 136;

    CQuadraticDlg();

    const std::string& EquationText() const { return m_equation; }

    bool OnInitDialog() override;
    void OnOK() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;

private:
    void Recompute();

    std::string m_equation;
    CQuadraticInput m_input;
    CQuadraticResult m_result;
    std::array<CNumEdit, 3> m_fields;
};
