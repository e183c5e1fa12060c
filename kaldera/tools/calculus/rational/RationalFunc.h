#pragma once

#include <array>
#include <cstddef>
#include <string>

// F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n), with its first and second
// derivatives taken analytically (power rule, quotient rule). Every power is SafePow, so
// exponents act as whole numbers and a power that gives up contributes 0 with OverflowFlag
// set. The evaluators keep a fixed order of powers: which power ran last decides whether
// FormatResult afterwards reports "Overflowed!".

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

    // 1 when the last Value, FirstDerivative or SecondDerivative met a vanishing denominator
    // (or a denominator power that gave up); the result was then 0.
    int Undefined() const { return m_undefined; }

    // N(x) and D(x): the three terms in order, then the constant. All three powers are
    // taken, also for a zero coefficient, so the flag tells about the third one.
    double Numerator(double x) const;
    double Denominator(double x) const;
    // D(x) to the whole power p (1, 2 or 4); 0 with Undefined set when D(x) is exactly 0.
    double DenominatorPower(double x, double p);
    // First and second derivative of a group's three terms (its constant drops out).
    double TermsDerivative(RationalGroup group, double x) const;
    double TermsSecondDerivative(RationalGroup group, double x) const;

    double Value(double x);
    double FirstDerivative(double x);
    double SecondDerivative(double x);

    // «F(X) = [+3X^2-X+5] / [X]», tidied; at most MaxRationalEquationText characters while
    // the numbers stay in their fields' ranges (longer numbers make a longer text, never an
    // overrun).
    std::string BuildEquationText() const;

private:
    double Sum(RationalGroup group, double x) const;

    Numbers m_numbers{};
    int m_undefined = 0;
};

// The text of a result cell, taken right after the evaluation that gave value: "Undefined!"
// while the function is undefined there, otherwise FormatResult ("Overflowed!" while the
// flag is set).
std::string RationalResultText(const RationalFunc& function, double value);
