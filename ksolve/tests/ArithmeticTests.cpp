/*
 * Checks integer powers and the checked division, root and logarithm, above all where 40-bit
 * rounding, overflow and underflow become visible. Results are compared exactly, without a
 * tolerance, because the rounding of the intermediate steps is part of what is tested. PowerError
 * turns a thrown error into its code, so that failures can be compared like ordinary values.
 */
#include "number/Arithmetic.h"
#include "number/CRuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

using ksolve::CRuntimeError;
using ksolve::IntPower;
using ksolve::Real48;

namespace {

// Gives 0 when the power succeeds; an exception of another type is not caught and fails the
// calling test.
int PowerError(long double x, int n) {
    try {
        (void)IntPower(x, n);
    } catch (const CRuntimeError& error) {
        return error.Code();
    }
    return 0;
}

TEST(IntPower, FollowsTheRecursiveDefinition) {
    EXPECT_EQ(IntPower(0, 0), 0.0L) << "a zero base gives 0 even for power 0";
    EXPECT_EQ(IntPower(0, -3), 0.0L) << "and no division by zero for a negative power";
    EXPECT_EQ(IntPower(2, -2), 0.25L);
    EXPECT_EQ(IntPower(-3, 3), -27.0L);
    EXPECT_EQ(IntPower(-3, 0), 1.0L);
    EXPECT_EQ(IntPower(2, 126), std::ldexp(1.0L, 126));
    EXPECT_EQ(IntPower(-1, 32767), -1.0L);
    EXPECT_EQ(IntPower(-1, -32768), 1.0L) << "the magnitude of -32768 does not wrap";
    EXPECT_EQ(IntPower(0.5L, -3), 8.0L);
}

TEST(IntPower, RoundsAtEveryStep) {
    const long double x = 1.0L + std::ldexp(1.0L, -39);
    // x^2 = 1 + 2^-38 + 2^-78 exactly; the stored square drops the last term.
    EXPECT_EQ(IntPower(x, 2), 1.0L + std::ldexp(1.0L, -38));
    // 3^27 needs 43 bits; each stored step loses what does not fit into 40.
    long double stepwise = 1.0L;
    // Builds the expected value with the same 27 rounded multiplications, so that it carries the
    // same accumulated error as the tested power.
    for (int i = 0; i < 27; ++i) {
        stepwise = ksolve::RoundToReal48(3.0L * stepwise);
    }
    EXPECT_EQ(IntPower(3, 27), stepwise);
    EXPECT_NE(IntPower(3, 27), 7625597484987.0L);
}

TEST(IntPower, OverflowsAndUnderflowsLiterally) {
    EXPECT_EQ(PowerError(2, 127), CRuntimeError::Overflow);
    EXPECT_EQ(PowerError(1e30L, -2), CRuntimeError::Overflow)
        << "the positive power overflows before its reciprocal is taken";
    EXPECT_EQ(PowerError(1e-30L, -2), CRuntimeError::DivisionByZero)
        << "the positive power underflows to 0, then 1/0";
    EXPECT_EQ(IntPower(1e-30L, 2), 0.0L);
    // 2^-127 itself would fit, the smallest value being 2^-128, but 2^127 is formed first and does
    // not.
    EXPECT_EQ(PowerError(2, -127), CRuntimeError::Overflow);
}

TEST(CheckedOperations, ReportTheirRunTimeErrors) {
    EXPECT_EQ(ksolve::Divide(1, 4), 0.25L);
    EXPECT_THROW(ksolve::Divide(1, 0), CRuntimeError);
    EXPECT_THROW(ksolve::SquareRoot(-1), CRuntimeError);
    EXPECT_EQ(ksolve::SquareRoot(0), 0.0L);
    EXPECT_THROW(ksolve::NaturalLog(0), CRuntimeError);
    EXPECT_THROW(ksolve::NaturalLog(-2), CRuntimeError);
    try {
        ksolve::SquareRoot(-4);
    } catch (const CRuntimeError& error) {
        EXPECT_EQ(error.Code(), CRuntimeError::InvalidOperation);
    }
}

} // namespace
