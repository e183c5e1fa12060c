/*
 * Solves the algebra and statistics problems as console dialogues: each solver shows the banner,
 * and those that calculate read their inputs into Real48 values, compute and print the results.
 * They share no state beyond the console passed in, so every call starts afresh. Cases that would
 * divide by zero are turned away before the division, by asking again or by returning early.
 * Intermediate results are stored at chosen points, and regrouping an expression or dropping a
 * store can change the last printed digits.
 */
#include "AlgebraSolvers.h"

#include "console/CSolverConsole.h"
#include "number/Arithmetic.h"

#include <array>

namespace ksolve {

// Every Real48 assignment below is a store: the value is rounded to the 48-bit real there
// and nowhere else; the expressions themselves run in long double.

int RunQuad(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Quadratic Equation solving.");
    io.WriteLine();
    io.WriteLine("Given a quadratic Equation as ax² + bx + c = 0, enter a,b and c:");
    io.WriteLine();
    Real48 a;
    // Every formula below divides by 2a or 4a, so a must not be 0. The test looks at the stored
    // value, so an entry that rounds to 0 in the 48-bit format is asked for again too.
    do {
        io.Write("Enter a(Note:a <> 0): ");
        a = io.ReadReal();
    } while (a == 0.0L);
    io.Write("Enter b: ");
    const Real48 b = io.ReadReal();
    io.Write("Enter c: ");
    const Real48 c = io.ReadReal();

    // The sign of the stored discriminant picks the branch. With a = 1, b = -3, c = 2 it is 9 - 8
    // = 1 and the roots are (3 + 1) / 2 = 2 and (3 - 1) / 2 = 1. A discriminant of 0 takes the
    // real branch and prints the same root twice.
    const Real48 discriminant = b * b - 4 * a * c;
    io.Write("The Discriminant is : ");
    io.WriteReal(discriminant, 8, 3);
    io.WriteLine();
    if (discriminant >= 0.0L) {
        const Real48 x1 = (-b + SquareRoot(discriminant)) / (2 * a);
        const Real48 x2 = (-b - SquareRoot(discriminant)) / (2 * a);
        io.Write("The roots of the equation are : x = ");
        io.WriteReal(x1, 8, 3);
        io.Write(" and x = ");
        io.WriteReal(x2, 8, 3);
        io.WriteLine();
    } else {
        // A conjugate pair: a = 1, b = 2, c = 5 gives the discriminant -16, real part -1 and
        // imaginary part 4 / 2 = 2. Negating the discriminant keeps the argument of the root
        // positive here.
        const Real48 realPart = -b / (2 * a);
        const Real48 imaginaryPart = SquareRoot(-discriminant) / (2 * a);
        for (const char* sign : {" + ", " - "}) {
            io.Write("The roots of the equation are : x = ");
            io.WriteReal(realPart, 8, 3);
            io.Write(sign);
            io.WriteReal(imaginaryPart, 8, 3);
            io.WriteLine("i");
        }
    }
    if (a > 0.0L) {
        io.WriteLine("The parabola will open upwards, due to a > 0.");
    }
    if (a < 0.0L) {
        io.WriteLine("The parabola will open downwards, due to a < 0. ");
    }
    // The vertex lies midway between the roots, at x = -b / 2a, and k is the function value there.
    // For 1, -3, 2 that is h = 1.5 and k = (8 - 9) / 4 = -0.25.
    const Real48 h = -b / (2 * a);
    const Real48 k = (4 * a * c - b * b) / (4 * a);
    io.Write("The VERTEX(h,k) of the parabola curve, for this equation, is (");
    io.WriteReal(h, 5, 2);
    io.Write(", ");
    io.WriteReal(k, 5, 2);
    io.WriteLine(")");
    io.WriteLine();
    return 1;
}

int RunLinear(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Linear Equation Function solving.");
    io.WriteLine();
    io.WriteLine("Given the slope intercept form of a line as y = mx + b,");
    io.WriteLine("please enter any two points ((x1,y1), (x2,y2)) of the line :");
    io.WriteLine();
    io.Write("Enter x1: ");
    const Real48 x1 = io.ReadReal();
    io.Write("Enter y1: ");
    const Real48 y1 = io.ReadReal();
    io.Write("Enter x2: ");
    const Real48 x2 = io.ReadReal();
    io.Write("Enter y2: ");
    const Real48 y2 = io.ReadReal();
    // This test has to come before the one for equal x values: identical points would satisfy that
    // one as well and be reported as a vertical line instead.
    if (x1 == x2 && y1 == y2) {
        io.WriteLine("The two points are the same point and the solution cannot be solved.");
        return 1;
    }
    if (x2 - x1 == 0.0L) {
        io.WriteLine("The slope of the line cannot be calculated, as the two x values are ");
        io.WriteLine("causing a division by zero(0).");
        return 1;
    }
    // For (1,2) and (4,6) the slope is 4 / 3 and the distance below is the root of 9 + 16, which
    // is 5. A vertical line has already returned, so neither figure is printed for it.
    const Real48 slope = (y2 - y1) / (x2 - x1);
    io.Write("The slope(m) of the line is ");
    io.WriteReal(slope, 8, 4);
    io.WriteLine();
    const Real48 distance = SquareRoot((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    io.Write("The distance is ");
    io.WriteReal(distance, 12, 4);
    io.WriteLine();
    return 1;
}

int RunPoly(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Polynomial Solving.");
    io.WriteLine();
    io.WriteLine("Given the general form f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + k, enter");
    io.WriteLine("the \"a\",\"b\",\"c\",\"d\",\"e\" and \"k\" values :");
    io.WriteLine("(Note: Enter a \"0\" if the value is not present in the function.)");
    io.WriteLine();
    std::array<Real48, 6> coefficients;
    const char* const prompts[] = {
        "Enter a: ", "Enter b: ", "Enter c: ", "Enter d: ", "Enter e: ", "Enter k: "};
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        io.Write(prompts[i]);
        coefficients[i] = io.ReadReal();
    }
    // These are copies in prompt order; e is the coefficient of x and k the constant term.
    const auto [a, b, c, d, e, k] = coefficients;
    io.Write("Test at x = ");
    const Real48 x = io.ReadReal();

    // The powers are stored values of their own, so taking them first changes nothing.
    const Real48 x5 = IntPower(x, 5);
    const Real48 x4 = IntPower(x, 4);
    const Real48 x3 = IntPower(x, 3);
    // The sum is stored after the three highest terms and again after the rest, so it is rounded
    // twice. With a = 1, k = 1, the others 0 and x = 2, the first store holds 32 and the second
    // 33.
    Real48 f = a * x5 + b * x4 + c * x3;
    const Real48 x2 = IntPower(x, 2);
    f = f + d * x2 + e * x + k;
    io.Write("The function f(x), at x = ");
    io.WriteReal(x, 8, 3);
    io.Write(" would be : ");
    io.WriteReal(f, 12, 4);
    io.WriteLine();

    const Real48 dx4 = IntPower(x, 4);
    const Real48 dx3 = IntPower(x, 3);
    // Term by term derivative, built up in three stores: 5ax^4 + 4bx^3, then 3cx^2 + 2dx, then e.
    // The constant k drops out. For a = 1, the others 0 and x = 2 it is 5 * 16 = 80.
    Real48 derivative = 5 * a * dx4 + 4 * b * dx3;
    const Real48 dx2 = IntPower(x, 2);
    derivative = derivative + 3 * c * dx2 + 2 * d * x;
    derivative = derivative + e;
    io.Write("The first derative(f'(x)) of the function, is ");
    io.WriteReal(derivative, 12, 4);
    io.WriteLine();
    return 1;
}

int RunCramer2(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Second-Order Cramer's rule, given a1x + b1y = c1 and");
    io.WriteLine("a2x + b2y = c2.");
    io.WriteLine("You will need to enter the a1,b1,c1,a2,b2 and c2 values.");
    io.WriteLine();
    io.Write("Enter a1 : ");
    const Real48 a1 = io.ReadReal();
    io.Write("Enter b1 : ");
    const Real48 b1 = io.ReadReal();
    io.Write("Enter c1 : ");
    const Real48 c1 = io.ReadReal();
    io.WriteLine();
    io.Write("Enter a2 : ");
    const Real48 a2 = io.ReadReal();
    io.Write("Enter b2 : ");
    const Real48 b2 = io.ReadReal();
    io.Write("Enter c2 : ");
    const Real48 c2 = io.ReadReal();

    // Dx and Dy are D with the x or y column replaced by the right-hand sides. For x + y = 3 and x
    // - y = 1: D = -1 - 1 = -2, Dx = -3 - 1 = -4, Dy = 1 - 3 = -2, hence x = 2 and y = 1.
    const Real48 det = a1 * b2 - b1 * a2;
    const Real48 detX = c1 * b2 - b1 * c2;
    const Real48 detY = a1 * c2 - c1 * a2;
    io.WriteLine();
    const auto writeValue = [&io](const char* label, Real48 value) {
        io.Write(label);
        io.WriteReal(value, 12, 4);
        io.WriteLine();
    };
    writeValue("D = ", det);
    writeValue("Dx = ", detX);
    writeValue("Dy = ", detY);
    io.WriteLine();
    // The determinants are already on the screen when this returns; only an exact 0 in the stored
    // D stops the divisions.
    if (det == 0.0L) {
        io.WriteLine("The x and y values cannot be solved, because D is 0.");
        return 1;
    }
    const Real48 x = detX / det;
    const Real48 y = detY / det;
    writeValue("x = ", x);
    writeValue("y = ", y);
    io.WriteLine();
    return 1;
}

int RunCramer3(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Third-Order Cramer's rule, given a1x + b1y + c1z = d1,");
    io.WriteLine("a2x + b2y + c2z = d2 and a3x + b3y + c3z = d3.");
    io.WriteLine("You will need to enter the a1,b1,c1,d1,a2,b2,c2,d2,a3,b3,c3 and d3 values.");
    io.WriteLine();
    // rows[r] = {a, b, c, d} of equation r + 1
    std::array<std::array<Real48, 4>, 3> rows;
    // The prompt is put together from the column letter and the equation number, running from a1
    // to d1, then a2 to d2 and a3 to d3. The bindings after the loop depend on this order.
    for (int r = 0; r < 3; ++r) {
        for (int column = 0; column < 4; ++column) {
            io.Write("Enter ");
            io.Write(std::string_view("abcd").substr(column, 1));
            io.WriteInteger(r + 1);
            io.Write(" : ");
            rows[r][column] = io.ReadReal();
        }
        io.WriteLine();
    }
    const auto [a1, b1, c1, d1] = rows[0];
    const auto [a2, b2, c2, d2] = rows[1];
    const auto [a3, b3, c3, d3] = rows[2];

    // Each determinant is written out as three products added and three subtracted, summed in long
    // double and rounded once by its store. The other three replace the a, b or c column with d.
    // For 2x = 2, 3y = 6, 4z = 12: D = 24, Dx = 24, Dy = 2 * 6 * 4 = 48, Dz = 2 * 3 * 12 = 72, so
    // x = 1, y = 2, z = 3.
    const Real48 det =
        a1 * b2 * c3 + a2 * b3 * c1 + a3 * b1 * c2 - a1 * b3 * c2 - a2 * b1 * c3 - a3 * b2 * c1;
    const Real48 detX =
        d1 * b2 * c3 + d2 * b3 * c1 + d3 * b1 * c2 - d1 * b3 * c2 - d2 * b1 * c3 - d3 * b2 * c1;
    const Real48 detY =
        a1 * d2 * c3 + a2 * d3 * c1 + a3 * d1 * c2 - a1 * d3 * c2 - a2 * d1 * c3 - a3 * d2 * c1;
    const Real48 detZ =
        a1 * b2 * d3 + a2 * b3 * d1 + a3 * b1 * d2 - a1 * b3 * d2 - a2 * b1 * d3 - a3 * b2 * d1;
    const auto writeValue = [&io](const char* label, Real48 value) {
        io.Write(label);
        io.WriteReal(value, 13, 4);
        io.WriteLine();
    };
    writeValue("D = ", det);
    writeValue("Dx = ", detX);
    writeValue("Dy = ", detY);
    writeValue("Dz = ", detZ);
    if (det == 0.0L) {
        io.WriteLine("The x,y and z values cannot be calculated, because D is 0.");
        io.WriteLine();
        return 1;
    }
    const Real48 x = detX / det;
    const Real48 y = detY / det;
    const Real48 z = detZ / det;
    writeValue("x = ", x);
    writeValue("y = ", y);
    writeValue("z = ", z);
    io.WriteLine();
    return 1;
}

int RunStat(CSolverConsole& io) {
    constexpr int MaxValues = 500;
    io.ShowBanner();
    io.WriteLine("Statistical functions. ");
    io.WriteLine("Please enter the system of numbers, and the sum, mean, variance and standard");
    io.WriteLine("deviation will be calculated.");
    io.WriteLine();
    io.Write("Enter the number of values in the system(500 = MAX) : ");
    int count = io.ReadInteger();
    // A count above the limit is read again without a new prompt. The bound also keeps the index
    // inside the array below.
    while (count > MaxValues) {
        count = io.ReadInteger();
    }
    // Zero or a negative count ends the solver here without a message, which keeps count from
    // being a zero divisor further down.
    if (count <= 0) {
        return 1;
    }
    std::array<Real48, MaxValues + 1> values; // indices 1..500
    for (int i = 1; i <= count; ++i) {
        io.Write("Enter ");
        io.WriteInteger(i);
        io.Write(" : ");
        values[i] = io.ReadReal();
    }
    // The values are kept in the array because the squared deviations need the mean, which is
    // known only after a full pass. Each addition is a store, so the sum is rounded after every
    // value.
    Real48 sum = 0.0L;
    for (int i = 1; i <= count; ++i) {
        sum = sum + values[i];
    }
    const Real48 mean = sum / count;
    Real48 squares = 0.0L;
    for (int i = 1; i <= count; ++i) {
        const Real48 term = (values[i] - mean) * (values[i] - mean);
        squares = squares + term;
    }
    // Dividing by count, not count - 1, gives the population variance. For 2, 4, 6: sum 12, mean
    // 4, squares 4 + 0 + 4 = 8, variance 2.667 and deviation 1.633.
    const Real48 variance = squares / count;
    const Real48 deviation = SquareRoot(variance);
    const auto writeValue = [&io](const char* label, Real48 value) {
        io.Write(label);
        io.WriteReal(value, 12, 3);
        io.WriteLine();
    };
    writeValue("The sum of the values is ", sum);
    writeValue("The mean is ", mean);
    writeValue("The variance is ", variance);
    writeValue("The standard deviation is ", deviation);
    io.WriteLine();
    return 0;
}

int RunAmort(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Ammortization solving.");
    io.WriteLine("Not implemented in this version...");
    return 1;
}

} // namespace ksolve
