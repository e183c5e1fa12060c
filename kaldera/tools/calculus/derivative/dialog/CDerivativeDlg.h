#pragma once

#include "DerivativeModel.h"

#include "CNumEdit.h"
#include "CToolDialog.h"

#include <array>
#include <string>

// Calculus > Derivatives (template 154, help context 2001): the fourteen numbers of the
// rational function F, the first X and its increment; every edit shows X, F(X), F'(X) and
// F''(X) at three points again; Plot draws F, F' and F''.
class CDerivativeDlg : public CToolDialog {
public:
    static constexpr int kTemplateId = 154;
    static constexpr unsigned long kHelpContext = 2001;
    static constexpr int kInitialXId = 117;
    static constexpr int kIncrementId = 118;
    static constexpr int kFirstResultId = 137; // row r, column c: 137 + 4 r + c

    CDerivativeDlg();

    const std::string& EquationText() const { return m_equation; }

    bool OnInitDialog() override;

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;

private:
    void Recompute();

    std::string m_equation;
    RationalFunc m_function;
    std::array<CNumEdit, RationalNumberCount> m_functionFields;
    CNumEdit m_initialX;
    CNumEdit m_increment;
};
