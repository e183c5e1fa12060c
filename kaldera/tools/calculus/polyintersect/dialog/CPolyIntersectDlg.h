#pragma once

#include "PolyIntersectModel.h"

#include "CNumEdit.h"
#include "CPlotDescription.h"
#include "CToolDialog.h"

#include <array>
#include <string>

// Calculus > Polynomial Intersection (template 153, help context 2010): the coefficients of
// two cubics, the first X and its increment; every edit fills the table of three points
// again; Plot draws both cubics.
class CPolyIntersectDlg : public CToolDialog {
public:
    static constexpr int kTemplateId = 153;
    static constexpr unsigned long kHelpContext = 2010;
    // a1 .. d1, a2 .. d2, then Initial X and Increment.
    static constexpr std::array<int, 10> kFieldIds{165, 166, 167, 168, 169,
                                                   170, 171, 172, 117, 118};
    // The table: row r (0 .. 2), column k (X, F1, F2, comment) is kFirstCellId + 4 r + k.
    static constexpr int kFirstCellId = 137;

    CPolyIntersectDlg();

    const std::string& EquationText() const { return m_equation; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;

private:
    void Recompute();

    std::string m_equation;
    CPolyIntersectInput m_input;
    std::array<CNumEdit, 10> m_fields;
};
