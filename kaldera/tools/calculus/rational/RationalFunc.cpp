/*
 * Evaluates a quotient of two three-term power sums with its first two derivatives, and writes its
 * equation. Both groups go through the same helpers, which pick their seven numbers out of one
 * array of fourteen. An evaluator takes its denominator power first and returns 0 with m_undefined
 * set if that power is 0. The outcome is held in m_undefined and the shared OverflowFlag, so
 * RationalResultText must run before the next evaluation changes them.
 */
#include "RationalFunc.h"

#include "EquationText.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringIds.h"
#include "StringTable.h"

namespace {

struct CTerm {
    double coefficient;
    double exponent;
};

// The three terms of a group and its constant, in processing order.
struct CGroupNumbers {
    std::array<CTerm, 3> terms;
    double constant;
};

// A group is seven consecutive numbers, so this depends on the order of RationalNumber: the
// numerator starts at index 0 with its constant at 6, the denominator at 7 with its constant at
// 13.
CGroupNumbers GroupOf(const RationalFunc::Numbers& v, RationalGroup group) {
    const std::size_t first = group == RationalGroup::Numerator ? RationalA : RationalH;
    return {
        {{{v[first], v[first + 1]}, {v[first + 2], v[first + 3]}, {v[first + 4], v[first + 5]}}},
        v[first + 6]};
}

// The piece of one term in the equation text. A unit term that follows another piece of
// its bracket gets its plus sign, so that 3X^2 + X does not read «3X^2X».
std::string TermPiece(const CTerm& term, bool follows) {
    if (term.coefficient == 0.0) {
        return {};
    }
    std::string piece;
    if (term.coefficient == 1.0) {
        if (term.exponent == 1.0) {
            return follows ? "+X" : "X";
        }
        piece = "+X";
    } else {
        // A coefficient of -1 also comes this way, as -1.00X; tidying the finished text turns it
        // into -X.
        piece = FormatSignedFixed(term.coefficient, 2);
        piece += 'X';
    }
    if (term.exponent != 1.0) {
        piece += '^';
        piece += FormatFixed(term.exponent, 0);
    }
    return piece;
}

std::string GroupText(const CGroupNumbers& group) {
    std::string text;
    for (const CTerm& term : group.terms) {
        // Leading zero terms leave the text empty, so an X after them still counts as the first
        // piece and gets no plus sign.
        text += TermPiece(term, !text.empty());
    }
    if (group.constant != 0.0) {
        text += FormatSignedFixed(group.constant, 2);
    }
    return text;
}

} // namespace

double RationalFunc::Sum(RationalGroup group, double x) const {
    const CGroupNumbers g = GroupOf(m_numbers, group);
    // One statement per power fixes their order. In a single expression C++ would leave the order
    // of the calls open, and with it the power that sets the flag last.
    double s = g.terms[0].coefficient * SafePow(x, g.terms[0].exponent);
    s += g.terms[1].coefficient * SafePow(x, g.terms[1].exponent);
    s += g.terms[2].coefficient * SafePow(x, g.terms[2].exponent);
    return s + g.constant;
}

double RationalFunc::Numerator(double x) const {
    return Sum(RationalGroup::Numerator, x);
}

double RationalFunc::Denominator(double x) const {
    return Sum(RationalGroup::Denominator, x);
}

double RationalFunc::DenominatorPower(double x, double p) {
    const double d = Denominator(x);
    // Callers get 0 both for a zero denominator and for a power that gave up. Only the first is
    // marked here; the evaluators test the result for 0 and mark the second.
    if (d == 0.0) {
        m_undefined = 1;
        return 0.0;
    }
    return SafePow(d, p);
}

double RationalFunc::TermsDerivative(RationalGroup group, double x) const {
    double s = 0.0;
    for (const CTerm& t : GroupOf(m_numbers, group).terms) {
        // An exponent of 1 adds its bare coefficient and one of 0 adds nothing. Neither takes a
        // power, so such terms leave OverflowFlag as it was.
        if (t.exponent == 1.0) {
            s += t.coefficient;
        } else if (t.exponent != 0.0) {
            s += t.coefficient * t.exponent * SafePow(x, t.exponent - 1.0);
        }
    }
    return s;
}

double RationalFunc::TermsSecondDerivative(RationalGroup group, double x) const {
    double s = 0.0;
    for (const CTerm& t : GroupOf(m_numbers, group).terms) {
        if (t.exponent == 0.0) {
            continue;
        }
        double factor = t.coefficient * t.exponent;
        // For 2X^3 at X = 2 the factor is 2 * 3 * 2 = 12 and the remaining exponent 1, which gives
        // 24. An exponent of 1 leaves a remainder of -1 and so adds nothing.
        if (t.exponent > 1.0) {
            factor *= t.exponent - 1.0;
        }
        const double rest = t.exponent - 2.0;
        if (rest == 0.0) {
            s += factor;
        } else if (rest > 0.0) {
            s += factor * SafePow(x, rest);
        }
    }
    return s;
}

double RationalFunc::Value(double x) {
    // The denominator first: the numerator's last power then decides the flag.
    const double q = DenominatorPower(x, 1.0);
    if (q == 0.0) {
        m_undefined = 1;
        return 0.0;
    }
    // DenominatorPower sets the mark but does not clear it, so one left by an earlier point has to
    // be removed here.
    m_undefined = 0;
    return Numerator(x) / q;
}

double RationalFunc::FirstDerivative(double x) {
    m_undefined = 0;
    OverflowFlag = 0;
    const double q = DenominatorPower(x, 2.0);
    if (q == 0.0) {
        m_undefined = 1;
        return 0.0;
    }
    const double dn = TermsDerivative(RationalGroup::Numerator, x);
    const double d = DenominatorPower(x, 1.0);
    const double n = Numerator(x);
    const double dd = TermsDerivative(RationalGroup::Denominator, x);
    // For 2X^3/(X+1) at 1 this is (6 * 2 - 2 * 1) / 4 = 2.5.
    return (dn * d - n * dd) / q;
}

double RationalFunc::SecondDerivative(double x) {
    m_undefined = 0;
    OverflowFlag = 0;
    // D^4 can give up where D and D^2 do not: with D = 1998 the second derivative is undefined
    // although the first is not.
    const double q4 = DenominatorPower(x, 4.0);
    if (q4 == 0.0) {
        m_undefined = 1;
        return 0.0;
    }
    constexpr RationalGroup Num = RationalGroup::Numerator;
    constexpr RationalGroup Den = RationalGroup::Denominator;
    // Every factor is taken afresh where the formula names it; the D of the last product
    // comes last, so the flag is always clear on return.
    const double ddn1 = TermsSecondDerivative(Num, x);
    const double d1 = DenominatorPower(x, 1.0);
    const double dn1 = TermsDerivative(Num, x);
    const double dd1 = TermsDerivative(Den, x);
    const double n1 = Numerator(x);
    const double ddd1 = TermsSecondDerivative(Den, x);
    const double dn2 = TermsDerivative(Num, x);
    const double dd2 = TermsDerivative(Den, x);
    const double q2 = DenominatorPower(x, 2.0);
    const double d2 = DenominatorPower(x, 1.0);
    const double dd3 = TermsDerivative(Den, x);
    const double dn3 = TermsDerivative(Num, x);
    const double n2 = Numerator(x);
    const double dd4 = TermsDerivative(Den, x);
    const double d3 = DenominatorPower(x, 1.0);
    // For 1/(X^2+1) at 1, N = 1 and D = D' = D'' = 2, so this is (-2 * 4 - 2 * 2 * 2 * (0 - 2)) /
    // 16 = 0.5.
    return (((ddn1 * d1 + dn1 * dd1) - (n1 * ddd1 + dn2 * dd2)) * q2 -
            2.0 * d2 * dd3 * (d3 * dn3 - n2 * dd4)) /
           q4;
}

std::string RationalFunc::BuildEquationText() const {
    std::string text = "F(X) = [";
    text += GroupText(GroupOf(m_numbers, RationalGroup::Numerator));
    text += "] / [";
    text += GroupText(GroupOf(m_numbers, RationalGroup::Denominator));
    text += "]";
    TidyEquationText(text);
    return text;
}

std::string RationalResultText(const RationalFunc& function, double value) {
    // This test goes first because the value is then 0 and would otherwise read as a genuine
    // result.
    if (function.Undefined()) {
        return LoadResString(IDS_UNDEFINED);
    }
    return FormatResult(value);
}
