/*
 * Holds the solvers that apply one formula to one or two entered values: polar and rectangular
 * coordinates, sine, cosine, tangent, temperatures and the natural logarithm. Sine and cosine
 * share one dialogue and the temperatures another, each taking the formula as a function pointer,
 * which a lambda without captures converts to. Inputs are rounded on entry, while the formulas run
 * in long double. The trigonometric solvers and the polar ones turn degrees into radians with
 * different factors, so their results for the same angle can differ in the printed digits.
 */
#include "Conversions.h"

#include "console/CSolverConsole.h"
#include "number/Arithmetic.h"

#include <cmath>
#include <numbers>

namespace ksolve {

namespace {

// Used by the two polar solvers; sine, cosine and tangent use DegreeFactor instead.
constexpr long double Pi = std::numbers::pi_v<long double>;
// The program's own degree factor, deliberately not pi / 180.
constexpr long double DegreeFactor = 0.01745L;

void WriteAngleSolverHead(CSolverConsole& io, const char* title) {
    io.ShowBanner();
    io.WriteLine(title);
    io.WriteLine();
    io.Write("Enter the angle(in degrees) : ");
}

// One of the sine and cosine solvers.
int RunTrigonometric(CSolverConsole& io, const char* title, const char* label,
                     long double (*function)(long double)) {
    WriteAngleSolverHead(io, title);
    const Real48 angle = io.ReadReal();
    // The angle in radians is not stored, so only the function's result is rounded. An entry of 30
    // becomes 0.5235 and its sine prints as 0.49991; with pi / 180 it would be 0.50000.
    const Real48 value = function(angle * DegreeFactor);
    io.Write(label);
    io.WriteReal(value, 12, 5);
    io.WriteLine();
    return 1;
}

// One temperature conversion: banner, title, prompt, result with the degree sign.
int RunTemperature(CSolverConsole& io, const char* title, const char* prompt, const char* label,
                   long double (*convert)(long double)) {
    io.ShowBanner();
    io.WriteLine(title);
    io.WriteLine();
    io.Write(prompt);
    const Real48 degrees = io.ReadReal();
    const Real48 result = convert(degrees);
    io.Write(label);
    io.WriteReal(result, 6, 3);
    io.WriteLine("°");
    return 1;
}

} // namespace

int RunRectangularToPolar(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Rectangular(x,y) to Polar(r,Θ°) coordinates.");
    io.WriteLine("You will need to enter the (x,y) points :");
    io.WriteLine();
    io.Write("Enter x : ");
    const Real48 x = io.ReadReal();
    io.Write("Enter y : ");
    const Real48 y = io.ReadReal();
    const Real48 x2 = IntPower(x, 2);
    const Real48 r = SquareRoot(x2 + IntPower(y, 2));
    Real48 theta;
    // The product of two stored reals is far from underflowing in long double, so it is 0 only if
    // x or y is 0. These points lie on an axis and get their angle directly, which also keeps x =
    // 0 away from the division y / x.
    if (x * y == 0.0L) {
        if (x == 0.0L && y > 0.0L) {
            theta = 90.0L;
        } else if (x == 0.0L && y < 0.0L) {
            theta = 270.0L;
        } else if (y == 0.0L && x > 0.0L) {
            theta = 0.0L;
        } else if (y == 0.0L && x < 0.0L) {
            theta = 180.0L;
        } else {
            // Only the origin arrives here, where no direction exists; it is reported as 45
            // degrees with r = 0.
            theta = 45.0L;
        }
    } else {
        // atan sees only the quotient and answers between -90 and 90 degrees, so the signs of x
        // and y must restore the quadrant. (-1,1) gives -45 + 180 = 135, (-1,-1) gives 45 + 180 =
        // 225 and (1,-1) gives -45 + 360 = 315. The first quadrant needs no correction.
        theta = std::atan(y / x) * 180 / Pi;
        if (x < 0.0L) {
            theta = theta + 180;
        }
        if (x > 0.0L && y < 0.0L) {
            theta = theta + 360;
        }
    }
    io.Write("The Rectangular to Polar conversion is (r,Θ) : ");
    io.WriteReal(r, 6, 2);
    io.Write(" , ");
    io.WriteReal(theta, 6, 3);
    io.WriteLine("°");
    io.WriteLine();
    return 1;
}

int RunPolarToRectangular(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for Polar(r,Θ°) to Rectangular(x,y) coordinates.");
    io.WriteLine("You will need to enter the (r,Θ°) values :");
    io.WriteLine();
    io.Write("Enter r : ");
    const Real48 r = io.ReadReal();
    io.Write("Enter Θ : ");
    const Real48 theta = io.ReadReal();
    // The angle may have any size or sign, and a negative r yields the opposite point. For r = 2
    // and 30 degrees the results are x = 1.73 and y = 1.000.
    const Real48 x = r * std::cos(theta * Pi / 180);
    const Real48 y = r * std::sin(theta * Pi / 180);
    io.Write("The Polar to Rectangular conversion is (x,y) : ");
    io.WriteReal(x, 6, 2);
    io.Write(" , ");
    io.WriteReal(y, 6, 3);
    io.WriteLine();
    io.WriteLine();
    return 1;
}

int RunSine(CSolverConsole& io) {
    return RunTrigonometric(io, "Find the Sine of an angle(given in degrees).", "The sine is : ",
                            [](long double radians) { return std::sin(radians); });
}

int RunCosine(CSolverConsole& io) {
    return RunTrigonometric(
        io, "Find the Cosine of an angle(given in degrees).",
        "The cosine is : ", [](long double radians) { return std::cos(radians); });
}

int RunTangent(CSolverConsole& io) {
    WriteAngleSolverHead(io, "Find the Tangent of an angle(given in degrees).");
    const Real48 angle = io.ReadReal();
    // Sine and cosine are stored before the division, so the quotient is taken from two rounded
    // values and the zero test sees exactly the divisor used. An entry of 45 becomes 0.78525 and
    // the tangent prints as 0.99970.
    const Real48 sine = std::sin(angle * DegreeFactor);
    const Real48 cosine = std::cos(angle * DegreeFactor);
    if (cosine == 0.0L) {
        io.WriteLine("The Tangent for this angle cannot be calculated.");
        return 1;
    }
    const Real48 tangent = sine / cosine;
    io.Write("The tangent is : ");
    io.WriteReal(tangent, 12, 5);
    io.WriteLine();
    return 1;
}

// The long double literals matter: 5 / 9 in integers would be 0. For 212 the result is 180 * 5 / 9
// = 100.
int RunFahrenheitToCelsius(CSolverConsole& io) {
    return RunTemperature(io, "Fahrenheit to Celsius degree conversion.",
                          "Please enter the degrees in Fahrenheit : ", "The F° -> C° is ",
                          [](long double f) { return (f - 32) * (5.0L / 9.0L); });
}

// Inverse of the Fahrenheit conversion: 100 gives 180 + 32 = 212.
int RunCelsiusToFahrenheit(CSolverConsole& io) {
    return RunTemperature(io, "Celsius to Fahrenheit degree conversion.",
                          "Please enter the degrees in Celsius : ", "The C° -> F° is ",
                          [](long double c) { return c * 1.8L + 32; });
}

int RunCelsiusToKelvin(CSolverConsole& io) {
    return RunTemperature(io, "Celsius to Kelvin degree conversion.",
                          "Please enter the degrees in Celsius : ", "The C° -> K° is ",
                          [](long double c) { return c + 273.1L; });
}

int RunNaturalLog(CSolverConsole& io) {
    io.ShowBanner();
    io.WriteLine("Solve for natural logarithm of a number.");
    io.WriteLine();
    io.Write("Please enter the value to solve for : ");
    const Real48 x = io.ReadReal();
    io.WriteLine();
    // The label is written before the logarithm is evaluated, so an error raised by NaturalLog
    // would appear after this text.
    io.Write("The natural log of this is ");
    io.WriteReal(NaturalLog(x), 12, 5);
    io.WriteLine();
    io.WriteLine();
    return 1;
}

} // namespace ksolve
