#include "ChainRuleModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringIds.h"

namespace {

// Whether a step overflowed: either the last power gave up or the step's value is too big.
// The flag is tested first so that a power's overflow is never cleared by the check.
bool Overflowed(double value) {
    return OverflowFlag != 0 || CheckOverflow(value) != 0;
}

// The inner sum BX^c + DX^e + F. Each power clears the flag on entry, so only the second
// power's overflow and the check of the sum count.
double InnerSum(const CChainRuleInput& in, double x) {
    double s = in.b * SafePow(x, in.c);
    s += in.d * SafePow(x, in.e);
    return s + in.f;
}

} // namespace

double ChainRuleValue(const CChainRuleInput& in, double x) {
    OverflowFlag = 0;
    const double s = InnerSum(in, x);
    if (Overflowed(s)) {
        return 0.0;
    }
    const double r = in.a * SafePow(s, in.g);
    return Overflowed(r) ? 0.0 : r;
}

double ChainRuleDerivative(const CChainRuleInput& in, double x) {
    OverflowFlag = 0;
    const double s = InnerSum(in, x);
    if (Overflowed(s)) {
        return 0.0;
    }
    double u = in.b * in.c * SafePow(x, in.c - 1.0);
    u += in.d * in.e * SafePow(x, in.e - 1.0);
    if (Overflowed(u)) {
        return 0.0;
    }
    const double r = SafePow(s, in.g - 1.0) * (in.a * in.g) * u;
    return Overflowed(r) ? 0.0 : r;
}

double ChainRuleCurveValue(const CChainRuleInput& in, double x, ChainRuleCurve which) {
    return which == ChainDerivative ? ChainRuleDerivative(in, x) : ChainRuleValue(in, x);
}

CChainRuleResult EvaluateChainRule(const CChainRuleInput& in) {
    CChainRuleResult out;
    double x = in.initialX;
    out.value = FormatResult(ChainRuleValue(in, x));
    out.derivative = FormatResult(ChainRuleDerivative(in, x));
    x += in.increment;
    out.nextValue = FormatResult(ChainRuleValue(in, x));
    out.nextDerivative = FormatResult(ChainRuleDerivative(in, x));
    return out;
}

std::string ChainRuleEquationText(const CChainRuleInput& in) {
    std::string text = "F(X) = ";
    if (in.a == 0.0) {
        return text + "0";
    }
    text += in.a == 1.0 ? "(" : FormatFixed(in.a, 2) + "(";

    if (in.b == 1.0) {
        text += "X";
    } else if (in.b != 0.0) {
        text += FormatFixed(in.b, 2) + "X";
    }
    if (in.c != 1.0 && in.b != 0.0) {
        text += '^';
        text += FormatFixed(in.c, 2);
    }

    if (in.d == 1.0) {
        text += in.b != 0.0 ? "+X" : "X";
    } else if (in.d != 0.0) {
        text += FormatSignedFixed(in.d, 2) + "X";
    }
    if (in.e != 1.0 && in.d != 0.0) {
        text += '^';
        text += FormatFixed(in.e, 2);
    }

    if (in.f != 0.0) {
        text += FormatSignedFixed(in.f, 2);
    }
    text += ")^" + FormatFixed(in.g, 2);
    TidyEquationText(text);
    return text;
}

CPlotFacts ChainRulePlotFacts() {
    CPlotFacts facts;
    facts.titleId = IDS_CHAIN_RULE_TITLE;
    facts.curves = {
        {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}},
        {{PS_SOLID, RGB(128, 0, 0)}, {PS_DOT, RGB(128, 0, 0)}},
    };
    facts.legend = {"F(x)", "F'(x)"};
    return facts;
}
