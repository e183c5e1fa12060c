#include "RationalFunc.h"

#include "EquationText.h"
#include "NumberText.h"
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

// The overflow state the powers of one evaluation leave behind: every power replaces it, so
// the last power taken decides, and a step that takes no power leaves it as it was.
class RationalFunc::CLastPower {
public:
    double Take(const CValue& power) {
        m_overflow = power.OverflowFlag;
        return power.value;
    }
    bool Overflowed() const { return m_overflow; }

private:
    bool m_overflow = false;
};

double RationalFunc::Sum(RationalGroup group, double x, CLastPower& last) const {
    const CGroupNumbers g = GroupOf(m_numbers, group);
    double s = g.terms[0].coefficient * last.Take(SafePow(x, g.terms[0].exponent));
    s += g.terms[1].coefficient * last.Take(SafePow(x, g.terms[1].exponent));
    s += g.terms[2].coefficient * last.Take(SafePow(x, g.terms[2].exponent));
    return s + g.constant;
}

// D(x) to the power p; 0 when D(x) is exactly 0 (no power taken) or the power gave up.
double RationalFunc::Power(double x, double p, CLastPower& last) const {
    const double d = Sum(RationalGroup::Denominator, x, last);
    if (d == 0.0) {
        return 0.0;
    }
    return last.Take(SafePow(d, p));
}

double RationalFunc::TermsDerivative(RationalGroup group, double x, CLastPower& last) const {
    double s = 0.0;
    for (const CTerm& t : GroupOf(m_numbers, group).terms) {
        if (t.exponent == 1.0) {
            s += t.coefficient;
        } else if (t.exponent != 0.0) {
            s += t.coefficient * t.exponent * last.Take(SafePow(x, t.exponent - 1.0));
        }
    }
    return s;
}

double RationalFunc::TermsSecondDerivative(RationalGroup group, double x, CLastPower& last) const {
    double s = 0.0;
    for (const CTerm& t : GroupOf(m_numbers, group).terms) {
        if (t.exponent == 0.0) {
            continue;
        }
        double factor = t.coefficient * t.exponent;
        if (t.exponent > 1.0) {
            factor *= t.exponent - 1.0;
        }
        const double rest = t.exponent - 2.0;
        if (rest == 0.0) {
            s += factor;
        } else if (rest > 0.0) {
            s += factor * last.Take(SafePow(x, rest));
        }
    }
    return s;
}

CValue RationalFunc::Numerator(double x) const {
    CLastPower last;
    const double n = Sum(RationalGroup::Numerator, x, last);
    return {n, last.Overflowed()};
}

CValue RationalFunc::Denominator(double x) const {
    CLastPower last;
    const double d = Sum(RationalGroup::Denominator, x, last);
    return {d, last.Overflowed()};
}

CValue RationalFunc::DenominatorPower(double x, double p) const {
    const CValue d = Denominator(x);
    if (d.value == 0.0) {
        return {0.0, d.OverflowFlag, true};
    }
    return SafePow(d.value, p);
}

CValue RationalFunc::TermsDerivative(RationalGroup group, double x) const {
    CLastPower last;
    const double s = TermsDerivative(group, x, last);
    return {s, last.Overflowed()};
}

CValue RationalFunc::TermsSecondDerivative(RationalGroup group, double x) const {
    CLastPower last;
    const double s = TermsSecondDerivative(group, x, last);
    return {s, last.Overflowed()};
}

CValue RationalFunc::Value(double x) const {
    CLastPower last;
    // The denominator first: the numerator's last power then decides the flag.
    const double q = Power(x, 1.0, last);
    if (q == 0.0) {
        return {0.0, last.Overflowed(), true};
    }
    const double n = Sum(RationalGroup::Numerator, x, last);
    return {n / q, last.Overflowed()};
}

CValue RationalFunc::FirstDerivative(double x) const {
    // The flag is cleared at the start; then the last power taken decides it, inside D' when
    // D' takes one, else the numerator's third.
    CLastPower last;
    const double q = Power(x, 2.0, last);
    if (q == 0.0) {
        return {0.0, last.Overflowed(), true};
    }
    const double dn = TermsDerivative(RationalGroup::Numerator, x, last);
    const double d = Power(x, 1.0, last);
    const double n = Sum(RationalGroup::Numerator, x, last);
    const double dd = TermsDerivative(RationalGroup::Denominator, x, last);
    return {(dn * d - n * dd) / q, last.Overflowed()};
}

CValue RationalFunc::SecondDerivative(double x) const {
    // The flag is cleared at the start, and the last power taken decides it.
    CLastPower last;
    const double q4 = Power(x, 4.0, last);
    if (q4 == 0.0) {
        return {0.0, last.Overflowed(), true};
    }
    constexpr RationalGroup Num = RationalGroup::Numerator;
    constexpr RationalGroup Den = RationalGroup::Denominator;
    // Every factor is taken afresh where the formula names it; the D of the last product
    // comes last, so the flag is always clear on return.
    const double ddn1 = TermsSecondDerivative(Num, x, last);
    const double d1 = Power(x, 1.0, last);
    const double dn1 = TermsDerivative(Num, x, last);
    const double dd1 = TermsDerivative(Den, x, last);
    const double n1 = Sum(Num, x, last);
    const double ddd1 = TermsSecondDerivative(Den, x, last);
    const double dn2 = TermsDerivative(Num, x, last);
    const double dd2 = TermsDerivative(Den, x, last);
    const double q2 = Power(x, 2.0, last);
    const double d2 = Power(x, 1.0, last);
    const double dd3 = TermsDerivative(Den, x, last);
    const double dn3 = TermsDerivative(Num, x, last);
    const double n2 = Sum(Num, x, last);
    const double dd4 = TermsDerivative(Den, x, last);
    const double d3 = Power(x, 1.0, last);
    return {(((ddn1 * d1 + dn1 * dd1) - (n1 * ddd1 + dn2 * dd2)) * q2 -
             2.0 * d2 * dd3 * (d3 * dn3 - n2 * dd4)) /
                q4,
            last.Overflowed()};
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

std::string RationalResultText(const CValue& value) {
    if (value.Undefined) {
        return LoadResString(IDS_UNDEFINED);
    }
    return FormatResult(value);
}
