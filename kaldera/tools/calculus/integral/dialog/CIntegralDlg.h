#pragma once

#include "IntegralModel.h"
#include "RationalFunc.h"

#include "CFractionToolDialog.h"
#include "CFrameStatic.h"
#include "CPlotDescription.h"
#include "IntegralIds.h"

#include <string>
#include <vector>

// Calculus > Trapezoidal Rule and Calculus > Simpson Rule: the integrand F(X) as a fraction
// of power terms, the limits a and b and the number of partitions n. The partition points
// fill a drop-down list; the selected point shows F and its weighted value, and every change
// shows the solution again (and, for the trapezoidal rule, the error bound in a strip along
// the bottom). The two tools are this dialog with the other rule.
class CIntegralDlg : public CFractionToolDialog {
public:
    explicit CIntegralDlg(IntegralRule rule);

    // The error strip (trapezoidal rule; never created for Simpson's).
    const CFrameStatic& ErrorStrip() const { return m_errorStrip; }

    static const MessageMap s_messageMap;
    const MessageMap* GetMessageMap() const override { return &s_messageMap; }

protected:
    void InitControls() override;
    void Recompute() override;
    std::unique_ptr<CToolPlot> CreatePlotWindow() override;
    // The table at the top (with n and the selected point) and the error strip.
    std::vector<DialogRect> ResultAreas() const override;
    bool ResultsIncludeFields() const override { return true; }
    bool ResultsIncludeLists() const override { return true; }
    std::string ResultsEquation() const override;

private:
    void OnLimitsChange();
    void RebuildPartition();
    void OnSelectionChange();
    CIntegralLimits Limits() const;
    std::vector<std::string> Points() const;

    IntegralRule m_rule;
    RationalFunc m_function;
    bool m_totals = true; // false while a selection change shows the selected point only
    std::string m_errorText;
    CFrameStatic m_errorStrip;
};

class CTrapezoidDlg : public CIntegralDlg {
public:
    CTrapezoidDlg() : CIntegralDlg(IntegralRule::Trapezoid) {}
};

class CSimpsonDlg : public CIntegralDlg {
public:
    CSimpsonDlg() : CIntegralDlg(IntegralRule::Simpson) {}
};
