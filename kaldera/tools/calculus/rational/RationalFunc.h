#pragma once

#include "Overflow.h"

#include <array>
#include <cstddef>
#include <string>

// F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n), with its first and second
// derivatives taken analytically (power rule, quotient rule). Every power is SafePow, so
// exponents act as whole numbers and a power that gives up contributes 0. The evaluators keep
// a fixed order of powers, and the last power taken decides the OverflowFlag of the result:
// whether FormatResult reports it "Overflowed!".

// The two groups of three (coefficient, exponent) terms and a constant.
enum class RationalGroup { Numerator, Denominator };

// Indices of the fourteen numbers a .. n, in the order of their entry fields 165 .. 178.
enum RationalNumber : std::size_t {
    RationalA,
    RationalB,
    RationalC,
    RationalD,
    RationalE,
    RationalF,
    RationalG,
    RationalH,
    RationalI,
    RationalJ,
    RationalK,
    RationalL,
    RationalM,
    RationalN,
    RationalNumberCount
};

// The longest equation text of numbers in the fields' ranges: "F(X) = [", three pieces of at most
// 10 characters ("-999.00X^4"), a constant of at most 7 ("-999.00"), "] / [", the same again
// and "]".
constexpr std::size_t MaxRationalEquationText = 88;

class RationalFunc {
public:
    using Numbers = std::array<double, RationalNumberCount>;

    RationalFunc() = default;
    explicit RationalFunc(const Numbers& numbers) : m_numbers(numbers) {}

    void SetNumbers(const Numbers& numbers) { m_numbers = numbers; }
    const Numbers& GetNumbers() const { return m_numbers; }

    // N(x) and D(x): the three terms in order, then the constant. All three powers are
    // taken, also for a zero coefficient, so the flag tells about the third one.
    CValue Numerator(double x) const;
    CValue Denominator(double x) const;
    // D(x) to the whole power p (1, 2 or 4); 0 and Undefined when D(x) is exactly 0 (the flag
    // then tells about D's third power).
    CValue DenominatorPower(double x, double p) const;
    // First and second derivative of a group's three terms (its constant drops out); the
    // flag tells about the last power taken, clear when the terms take none.
    CValue TermsDerivative(RationalGroup group, double x) const;
    CValue TermsSecondDerivative(RationalGroup group, double x) const;

    // F, F' and F'': Undefined (and 0) where the denominator or a required power of it is 0.
    CValue Value(double x) const;
    CValue FirstDerivative(double x) const;
    CValue SecondDerivative(double x) const;

    // «F(X) = [+3X^2-X+5] / [X]», tidied; at most MaxRationalEquationText characters while
    // the numbers stay in their fields' ranges (longer numbers make a longer text, never an
    // overrun).
    std::string BuildEquationText() const;

private:
    class CLastPower;
    double Sum(RationalGroup group, double x, CLastPower& last) const;
    double Power(double x, double p, CLastPower& last) const;
    double TermsDerivative(RationalGroup group, double x, CLastPower& last) const;
    double TermsSecondDerivative(RationalGroup group, double x, CLastPower& last) const;

    Numbers m_numbers{};
};

// The text of a result cell: "Undefined!" where the function is undefined, otherwise
// FormatResult ("Overflowed!" for an overflowed value).
std::string RationalResultText(const CValue& value);
