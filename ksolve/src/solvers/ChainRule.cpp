/*
 * Tabulates a power of a two-term expression and its derivative over a range of whole x values.
 * RunChain fills one ChainFunction from the prompts, then walks the range twice from the top down,
 * first for f(x) and then for f'(x). Both passes get the bracket from Inner, so they work with the
 * same rounded value.
 */
#include "ChainRule.h"

#include "console/CSolverConsole.h"
#include "number/Arithmetic.h"

namespace ksolve {

namespace {

// The exponents are integers because they go to IntPower; the coefficients are stored reals.
struct ChainFunction {
    Real48 a, b, d, k;
    int c, e, n;

    // The inner value bx^c + dx^e + K, with both terms stored.
    Real48 Inner(long double x) const {
        const Real48 t1 = IntPower(x, c) * b;
        const Real48 t2 = IntPower(x, e) * d;
        return t1 + t2 + k;
    }
};

} // namespace

int RunChain(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Chain Rule solution, using the general form : f(x) = a(bx^c + dx^e + K)^n ");
    io.WriteLine("The f'(x) = an(bx^c + dx^e + K)^n * (bcx^(c-1) + dex(e-1)) ");
    io.WriteLine();
    io.WriteLine("Please enter the a,b,c,d,e, K and n values :");
    io.WriteLine(
        "If for example, a expression(ie. dx^e) is not in the eq. then enter 0 for d & e.");
    io.WriteLine(" The function will be calculated for f(x) and f'(x)");
    io.WriteLine();

    ChainFunction f{};
    io.Write("Enter a : ");
    f.a = io.ReadReal();
    if (f.a == 0.0L) {
        io.WriteLine("If a = 0, then the entire function (f(x)) = 0.");
        return 1;
    }
    io.Write("Enter b : ");
    f.b = io.ReadReal();
    io.Write("Enter c : ");
    f.c = io.ReadInteger();
    io.Write("Enter d : ");
    f.d = io.ReadReal();
    io.Write("Enter e : ");
    f.e = io.ReadInteger();
    io.Write("Enter K : ");
    f.k = io.ReadReal();
    io.Write("Enter n (n < 5) : ");
    f.n = io.ReadInteger();
    // Only values above 5 are read again, without a new prompt; zero and negative exponents pass.
    while (f.n > 5) {
        f.n = io.ReadInteger();
    }
    io.Write("Enter x(min) :");
    const int xMin = io.ReadInteger();
    io.Write("Enter x(max) :");
    const int xMax = io.ReadInteger();
    // An empty range of this kind ends the solver without a message; past both checks each table
    // has at least two rows.
    if (xMin == xMax) {
        return 1;
    }
    if (xMin > xMax) {
        io.WriteLine("The min x value is larger than the max x value...");
        return 1;
    }

    // x runs in an int, so that the last step below -32768 cannot wrap around.
    io.WriteLine();
    for (int x = xMax; x >= xMin; --x) {
        const Real48 u = f.Inner(x);
        const Real48 p = IntPower(u, f.n);
        const Real48 value = p * f.a;
        io.Write("For f(x) = ");
        io.WriteInteger(x);
        io.Write(" f(x) = ");
        io.WriteReal(value, 20, 4);
        io.WriteLine();
    }
    io.WriteLine();
    for (int x = xMax; x >= xMin; --x) {
        const Real48 u = f.Inner(x);
        const Real48 p = IntPower(u, f.n - 1);
        // The outer derivative a * n * u^(n-1). With a = b = k = 1, c = n = 2, d = 0, e = 1 and x
        // = 3: u = 10, outer = 10 * 2 = 20, inner = 3 * 2 = 6 and the slope is 120.
        const Real48 outer = p * f.a * f.n;
        // C++ leaves the order of the operands of + open. Storing this power in its own statement
        // fixes it, so an overflow here is raised before the second power is calculated.
        const Real48 powerC = IntPower(x, f.c - 1); // left power first, as written
        const Real48 inner = powerC * f.b * f.c + IntPower(x, f.e - 1) * f.d * f.e;
        const Real48 slope = outer * inner;
        io.Write("For x = ");
        io.WriteInteger(x);
        io.Write(" the f'(x) = ");
        io.WriteReal(slope, 20, 4);
        io.WriteLine();
    }
    io.WriteLine();
    return 1;
}

} // namespace ksolve
