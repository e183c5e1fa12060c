#pragma once

#include "Overflow.h"
#include "PlotFacts.h"

#include <string>

// The Chain Rule tool: F(X) = A(BX^c + DX^e + F)^g and its derivative
// F'(X) = A·g·(BX^c + DX^e + F)^(g-1)·(B·c·X^(c-1) + D·e·X^(e-1)), at an initial X and at
// the initial X plus an increment. Exponents are used as whole numbers by the power rule.

enum ChainRuleCurve { ChainValue = 0, ChainDerivative = 1 };

struct CChainRuleInput {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    double e = 0.0;
    double f = 0.0;
    double g = 1.0;
    double initialX = 1.0;
    double increment = 2.0;
};

struct CChainRuleResult {
    std::string value;          // F at initial X (111)
    std::string derivative;     // F' at initial X (119)
    std::string nextValue;      // F at initial X + increment (120)
    std::string nextDerivative; // F' at initial X + increment (121)
};

// F(x) and F'(x): 0.0 with OverflowFlag set when a step overflows, so that the result text
// reads "Overflowed!" and the plot lifts its pen.
CValue ChainRuleValue(const CChainRuleInput& input, double x);
CValue ChainRuleDerivative(const CChainRuleInput& input, double x);
CValue ChainRuleCurveValue(const CChainRuleInput& input, double x, ChainRuleCurve which);

// The recompute of every change of a field.
CChainRuleResult EvaluateChainRule(const CChainRuleInput& input);

// The equation text of the plot caption and the printout, «F(X) = 2(3X^2+1)^2».
std::string ChainRuleEquationText(const CChainRuleInput& input);

// Title, the curves F and F', legend "F(x)", "F'(x)".
CPlotFacts ChainRulePlotFacts();
