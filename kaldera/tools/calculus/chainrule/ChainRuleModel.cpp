#include "ChainRuleModel.h"

#include "EquationText.h"
#include "NumberText.h"
#include "StringIds.h"

namespace {

// A step's value: overflowed when the power it ended with gave up or the value itself is too
// big; an overflowed step is 0.
CValue Step(double value, const CValue& lastPower) {
    if (lastPower.OverflowFlag || CheckOverflow(value)) {
        return {0.0, true};
    }
    return {value};
}

// The inner sum BX^c + DX^e + F. The last power decides: only the second power's overflow and
// the check of the sum count.
CValue InnerSum(const CChainRuleInput& in, double x) {
    double s = in.b * SafePow(x, in.c).value;
    const CValue second = SafePow(x, in.e);
    s += in.d * second.value;
    return Step(s + in.f, second);
}

} // namespace

CValue ChainRuleValue(const CChainRuleInput& in, double x) {
    const CValue s = InnerSum(in, x);
    if (s.OverflowFlag) {
        return s;
    }
    const CValue power = SafePow(s.value, in.g);
    return Step(in.a * power.value, power);
}

CValue ChainRuleDerivative(const CChainRuleInput& in, double x) {
    const CValue s = InnerSum(in, x);
    if (s.OverflowFlag) {
        return s;
    }
    // Again the last power decides, the one of the D term.
    double u = in.b * in.c * SafePow(x, in.c - 1.0).value;
    const CValue second = SafePow(x, in.e - 1.0);
    u += in.d * in.e * second.value;
    const CValue inner = Step(u, second);
    if (inner.OverflowFlag) {
        return inner;
    }
    const CValue power = SafePow(s.value, in.g - 1.0);
    return Step(power.value * (in.a * in.g) * inner.value, power);
}

CValue ChainRuleCurveValue(const CChainRuleInput& in, double x, ChainRuleCurve which) {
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
