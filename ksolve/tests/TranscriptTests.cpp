// Runs the built program in plain mode (pipes) and compares whole transcripts: the echo of
// each line read makes the transcript read like the screen.
#include "support/ProcessRunner.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using ksolve::test::ProcessOptions;
using ksolve::test::RunProcess;
using ksolve::test::TOutput;

// Both listings and each solver transcript are compared from their first byte, so this text must
// match exactly, including its two line ends. A keyword the program does not know gets no output
// at all, not even these lines.
const std::string Banner =
    "KALDERA IVc  Copyright (c) 2026 The Kaldera developers. MIT licence.\n"
    "Command Line Version. 80x87 coprocessor not found. Will emulate 80x87.\n";

// What each solver writes after the banner and before its first prompt.
const std::map<std::string, std::string> Introductions = {
    {"QUAD", "Quadratic Equation solving.\n\n"
             "Given a quadratic Equation as ax\u00B2 + bx + c = 0, enter a,b and c:\n\n"},
    {"LINEAR", "Linear Equation Function solving.\n\n"
               "Given the slope intercept form of a line as y = mx + b,\n"
               "please enter any two points ((x1,y1), (x2,y2)) of the line :\n\n"},
    {"POLY", "Polynomial Solving.\n\n"
             "Given the general form f(x) = ax^5 + bx^4 + cx^3 + dx^2 + ex + k, enter\n"
             "the \"a\",\"b\",\"c\",\"d\",\"e\" and \"k\" values :\n"
             "(Note: Enter a \"0\" if the value is not present in the function.)\n\n"},
    {"CRAMER2", "Solve for Second-Order Cramer's rule, given a1x + b1y = c1 and\n"
                "a2x + b2y = c2.\n"
                "You will need to enter the a1,b1,c1,a2,b2 and c2 values.\n\n"},
    {"CRAMER3", "Solve for Third-Order Cramer's rule, given a1x + b1y + c1z = d1,\n"
                "a2x + b2y + c2z = d2 and a3x + b3y + c3z = d3.\n"
                "You will need to enter the a1,b1,c1,d1,a2,b2,c2,d2,a3,b3,c3 and d3 values.\n\n"},
    {"STAT", "Statistical functions. \n"
             "Please enter the system of numbers, and the sum, mean, variance and standard\n"
             "deviation will be calculated.\n\n"},
    {"AMORT", "Ammortization solving.\nNot implemented in this version...\n"},
    {"CHAIN", "Chain Rule solution, using the general form : f(x) = a(bx^c + dx^e + K)^n \n"
              "The f'(x) = an(bx^c + dx^e + K)^n * (bcx^(c-1) + dex(e-1)) \n\n"
              "Please enter the a,b,c,d,e, K and n values :\n"
              "If for example, a expression(ie. dx^e) is not in the eq. then enter 0 for d & e.\n"
              " The function will be calculated for f(x) and f'(x)\n\n"},
    {"RTOP", "Solve for Rectangular(x,y) to Polar(r,\u0398\u00B0) coordinates.\n"
             "You will need to enter the (x,y) points :\n\n"},
    {"PTOR", "Solve for Polar(r,\u0398\u00B0) to Rectangular(x,y) coordinates.\n"
             "You will need to enter the (r,\u0398\u00B0) values :\n\n"},
    {"SIN", "Find the Sine of an angle(given in degrees).\n\n"},
    {"COS", "Find the Cosine of an angle(given in degrees).\n\n"},
    {"TAN", "Find the Tangent of an angle(given in degrees).\n\n"},
    {"FTOC", "Fahrenheit to Celsius degree conversion.\n\n"},
    {"CTOF", "Celsius to Fahrenheit degree conversion.\n\n"},
    {"CTOK", "Celsius to Kelvin degree conversion.\n\n"},
    {"LOG", "Solve for natural logarithm of a number.\n\n"},
    {"ECPARAL", "Solve for Total Capacitance (Parallel) in a circuit(in farads).\n\n"},
    {"ECSERIES", "Solve for Total Capacitance(Series) in a circuit(in farads).\n\n"},
    {"EES", "Solve for energy stored in a capacitor, using : \n"
            "W(energy) = (capacitance(farads)) * (applied voltage)\u00B2 / 2 \n\n"
            "You will need to enter the capacitance(C) and applied voltage(E)(in volts).\n\n"},
    {"ERESON", "Solve for resonant frequency(in Hz), given the formula :\n"
               " resonant freq = 1 / ((2 * pi * (\u221A(L * C))), where \n"
               "L = inductance(henries), C = capacitance(farads) and pi = 3.1415\n"
               "You will be asked to enter the L and C values.\n\n"},
};

// Plain pointers to literals and an int, so the table needs no constructors. Because input is a C
// string it ends at its first zero byte, so a case that must send zero bytes cannot live in the
// table; the Input tests further down build a std::string with an explicit length instead.
struct TranscriptCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique within the
    // table and made of letters and digits.
    const char* name;
    // Serves twice: as the program's single argument and as the key into Introductions. It must
    // therefore be spelled exactly as the map has it, in capitals, although the program itself
    // also accepts "quad" or "help".
    const char* keyword;
    const char* input;
    // Empty for AMORT, whose introduction is its whole output. Where a runtime error strikes while
    // a line is still unfinished, the expected text has a line end before the message, as after
    // "Test at x = " in PolyOverflowEndsWithRuntimeError. Where the echo has already ended the
    // line, as in QuadDiscriminantOverflows, there is no extra one.
    const char* transcript; // after the banner and the introduction
    // In this table 1 is the ordinary end of a solver, also when the input runs out or a count of
    // 0 stops STAT. A completed STAT run ends with 0. A runtime error ends with its own number:
    // 200, 205 or 207.
    int status;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TranscriptCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state: each case starts its own process, so cases can run in any order or alone.
class Transcript : public testing::TestWithParam<TranscriptCase> {};

// Compares the complete output rather than searching in it, so a missing blank line, a doubled
// prompt or a changed field width fails the case.
TEST_P(Transcript, MatchesTheScreen) {
    const TranscriptCase& c = GetParam();
    // The locale is fixed because the expected texts hold UTF-8 for the degree, theta, square and
    // root signs. Under LC_ALL=C the program writes single bytes for them, and the comparison
    // would fail for reasons unrelated to the solver.
    const auto result = RunProcess(KSOLVE_BINARY, {c.keyword}, c.input, {"LC_ALL=C.UTF-8"});
    // Stops here on a timeout, since output and status of a run that was cut short would only add
    // misleading failures.
    ASSERT_FALSE(result.timedOut);
    // A keyword without an introduction makes at() throw, which fails the case instead of
    // comparing against an empty text. A new solver therefore needs its map entry before its first
    // case.
    EXPECT_EQ(result.output, Banner + Introductions.at(c.keyword) + c.transcript);
    EXPECT_EQ(result.status, c.status);
}

constexpr char Runtime205[] = "Runtime error 205 at 0001:0D2E.\n";

// Input is consumed value by value, but echoed line by line. With "1 2 5" the line appears after
// the first prompt, and "Enter b: Enter c: " then follow without an echo because values are still
// waiting. A rejected word costs only itself: "x y" gives two messages, and the prompt is not
// repeated. Expected numbers are those of the program's own constants, not of exact mathematics:
// 30 degrees times 0.01745 is 0.5235 radians, whose sine is 0.49991, and 0 degrees Celsius gives
// 273.100 Kelvin.
const TranscriptCase Cases[] = {
    // QUAD
    {"QuadRealRoots", "QUAD", "1\n-3\n2\n",
     "Enter a(Note:a <> 0): 1\nEnter b: -3\nEnter c: 2\n"
     "The Discriminant is :    1.000\n"
     "The roots of the equation are : x =    2.000 and x =    1.000\n"
     "The parabola will open upwards, due to a > 0.\n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is ( 1.50, -0.25)\n\n",
     1},
    {"QuadComplexRootsOnOneLine", "QUAD", "1 2 5\n",
     "Enter a(Note:a <> 0): 1 2 5\nEnter b: Enter c: "
     "The Discriminant is :  -16.000\n"
     "The roots of the equation are : x =   -1.000 +    2.000i\n"
     "The roots of the equation are : x =   -1.000 -    2.000i\n"
     "The parabola will open upwards, due to a > 0.\n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is (-1.00,  4.00)\n\n",
     1},
    {"QuadZeroAAsksAgainDownwards", "QUAD", "0\n-1\n0\n4\n",
     "Enter a(Note:a <> 0): 0\nEnter a(Note:a <> 0): -1\nEnter b: 0\nEnter c: 4\n"
     "The Discriminant is :   16.000\n"
     "The roots of the equation are : x =   -2.000 and x =    2.000\n"
     "The parabola will open downwards, due to a < 0. \n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is ( 0.00,  4.00)\n\n",
     1},
    {"QuadNegativeAImaginaryPartKeepsItsSign", "QUAD", "-1\n0\n-4\n",
     "Enter a(Note:a <> 0): -1\nEnter b: 0\nEnter c: -4\n"
     "The Discriminant is :  -16.000\n"
     "The roots of the equation are : x =    0.000 +   -2.000i\n"
     "The roots of the equation are : x =    0.000 -   -2.000i\n"
     "The parabola will open downwards, due to a < 0. \n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is ( 0.00, -4.00)\n\n",
     1},
    {"QuadNegativesRoundingToZeroKeepTheirSign", "QUAD", "1000\n2\n0\n",
     "Enter a(Note:a <> 0): 1000\nEnter b: 2\nEnter c: 0\n"
     "The Discriminant is :    4.000\n"
     "The roots of the equation are : x =    0.000 and x =   -0.002\n"
     "The parabola will open upwards, due to a > 0.\n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is (-0.00, -0.00)\n\n",
     1},
    {"QuadRejectsTextAndRetries", "QUAD", "abc\n1\n-3 2\n",
     "Enter a(Note:a <> 0): abc\nPlease enter a real number.\n1\nEnter b: -3 2\nEnter c: "
     "The Discriminant is :    1.000\n"
     "The roots of the equation are : x =    2.000 and x =    1.000\n"
     "The parabola will open upwards, due to a > 0.\n"
     "The VERTEX(h,k) of the parabola curve, for this equation, is ( 1.50, -0.25)\n\n",
     1},
    {"QuadDiscriminantOverflows", "QUAD", "1e30\n1e30\n1\n",
     "Enter a(Note:a <> 0): 1e30\nEnter b: 1e30\nEnter c: 1\nRuntime error 205 at 0001:0D2E.\n",
     205},
    {"QuadEntryBeyondTheRange", "QUAD", "1e39\n",
     "Enter a(Note:a <> 0): 1e39\nRuntime error 205 at 0001:0D2E.\n", 205},
    {"QuadEndOfInput", "QUAD", "1\n2", "Enter a(Note:a <> 0): 1\nEnter b: 2\nEnter c: ", 1},
    {"QuadEndOfInputWhileAskingForA", "QUAD", "0\n0\n",
     "Enter a(Note:a <> 0): 0\nEnter a(Note:a <> 0): 0\nEnter a(Note:a <> 0): ", 1},
    {"QuadEndOfInputAfterRejections", "QUAD", "x y\n",
     "Enter a(Note:a <> 0): x y\nPlease enter a real number.\nPlease enter a real number.\n", 1},
    // LINEAR
    {"LinearSamePoint", "LINEAR", "1\n1\n1\n1\n",
     "Enter x1: 1\nEnter y1: 1\nEnter x2: 1\nEnter y2: 1\n"
     "The two points are the same point and the solution cannot be solved.\n",
     1},
    {"LinearVerticalLine", "LINEAR", "1\n1\n1\n5\n",
     "Enter x1: 1\nEnter y1: 1\nEnter x2: 1\nEnter y2: 5\n"
     "The slope of the line cannot be calculated, as the two x values are \n"
     "causing a division by zero(0).\n",
     1},
    {"LinearSlopeAndDistance", "LINEAR", "0\n0\n3\n4\n",
     "Enter x1: 0\nEnter y1: 0\nEnter x2: 3\nEnter y2: 4\n"
     "The slope(m) of the line is   1.3333\nThe distance is       5.0000\n",
     1},
    // POLY
    {"PolyAllOnesAtOne", "POLY", "1\n1\n1\n1\n1\n1\n1\n",
     "Enter a: 1\nEnter b: 1\nEnter c: 1\nEnter d: 1\nEnter e: 1\nEnter k: 1\nTest at x = 1\n"
     "The function f(x), at x =    1.000 would be :       6.0000\n"
     "The first derative(f'(x)) of the function, is      15.0000\n",
     1},
    {"PolyAtZeroGivesKAndE", "POLY", "1 2 3 4 5 6 0\n",
     "Enter a: 1 2 3 4 5 6 0\nEnter b: Enter c: Enter d: Enter e: Enter k: Test at x = "
     "The function f(x), at x =    0.000 would be :       6.0000\n"
     "The first derative(f'(x)) of the function, is       5.0000\n",
     1},
    {"PolyOverflowEndsWithRuntimeError", "POLY", "1e30 0 0 0 0 0 1e10\n",
     "Enter a: 1e30 0 0 0 0 0 1e10\nEnter b: Enter c: Enter d: Enter e: Enter k: Test at x = \n"
     "Runtime error 205 at 0001:0D2E.\n",
     205},
    // CRAMER2
    {"Cramer2Solves", "CRAMER2", "2\n3\n8\n1\n-1\n-1\n",
     "Enter a1 : 2\nEnter b1 : 3\nEnter c1 : 8\n\nEnter a2 : 1\nEnter b2 : -1\nEnter c2 : -1\n\n"
     "D =      -5.0000\nDx =      -5.0000\nDy =     -10.0000\n\n"
     "x =       1.0000\ny =       2.0000\n\n",
     1},
    {"Cramer2Singular", "CRAMER2", "1\n1\n2\n2\n2\n4\n",
     "Enter a1 : 1\nEnter b1 : 1\nEnter c1 : 2\n\nEnter a2 : 2\nEnter b2 : 2\nEnter c2 : 4\n\n"
     "D =       0.0000\nDx =       0.0000\nDy =       0.0000\n\n"
     "The x and y values cannot be solved, because D is 0.\n",
     1},
    // CRAMER3
    {"Cramer3Solves", "CRAMER3", "1\n1\n1\n6\n2\n-1\n1\n3\n1\n2\n-1\n2\n",
     "Enter a1 : 1\nEnter b1 : 1\nEnter c1 : 1\nEnter d1 : 6\n\n"
     "Enter a2 : 2\nEnter b2 : -1\nEnter c2 : 1\nEnter d2 : 3\n\n"
     "Enter a3 : 1\nEnter b3 : 2\nEnter c3 : -1\nEnter d3 : 2\n\n"
     "D =        7.0000\nDx =        7.0000\nDy =       14.0000\nDz =       21.0000\n"
     "x =        1.0000\ny =        2.0000\nz =        3.0000\n\n",
     1},
    {"Cramer3Singular", "CRAMER3", "1 1 1 1\n2 2 2 2\n3 3 3 3\n",
     "Enter a1 : 1 1 1 1\nEnter b1 : Enter c1 : Enter d1 : \n"
     "Enter a2 : 2 2 2 2\nEnter b2 : Enter c2 : Enter d2 : \n"
     "Enter a3 : 3 3 3 3\nEnter b3 : Enter c3 : Enter d3 : \n"
     "D =        0.0000\nDx =        0.0000\nDy =        0.0000\nDz =        0.0000\n"
     "The x,y and z values cannot be calculated, because D is 0.\n\n",
     1},
    // STAT
    {"StatFullRunEndsWithZero", "STAT", "501\n8\n2\n4\n4\n4\n5\n5\n7\n9\n",
     "Enter the number of values in the system(500 = MAX) : 501\n8\n"
     "Enter 1 : 2\nEnter 2 : 4\nEnter 3 : 4\nEnter 4 : 4\nEnter 5 : 5\nEnter 6 : 5\n"
     "Enter 7 : 7\nEnter 8 : 9\n"
     "The sum of the values is       40.000\nThe mean is        5.000\n"
     "The variance is        4.000\nThe standard deviation is        2.000\n\n",
     0},
    {"StatZeroCountStopsSilently", "STAT", "0\n",
     "Enter the number of values in the system(500 = MAX) : 0\n", 1},
    {"StatNegativeCountStopsSilently", "STAT", "-3\n",
     "Enter the number of values in the system(500 = MAX) : -3\n", 1},
    {"StatRejectsFractionalCount", "STAT", "2.5\n1\n3\n",
     "Enter the number of values in the system(500 = MAX) : 2.5\n"
     "Please enter a integer number.\n1\nEnter 1 : 3\n"
     "The sum of the values is        3.000\nThe mean is        3.000\n"
     "The variance is        0.000\nThe standard deviation is        0.000\n\n",
     0},
    {"StatRejectsCountBeyondSixteenBits", "STAT", "70000\n0\n",
     "Enter the number of values in the system(500 = MAX) : 70000\n"
     "Please enter a integer number.\n0\n",
     1},
    // AMORT
    {"AmortIsNotAvailable", "AMORT", "", "", 1},
    // CHAIN
    {"ChainSquares", "CHAIN", "1\n1\n2\n0\n0\n0\n1\n1\n3\n",
     "Enter a : 1\nEnter b : 1\nEnter c : 2\nEnter d : 0\nEnter e : 0\nEnter K : 0\n"
     "Enter n (n < 5) : 1\nEnter x(min) :1\nEnter x(max) :3\n\n"
     "For f(x) = 3 f(x) =               9.0000\n"
     "For f(x) = 2 f(x) =               4.0000\n"
     "For f(x) = 1 f(x) =               1.0000\n\n"
     "For x = 3 the f'(x) =               6.0000\n"
     "For x = 2 the f'(x) =               4.0000\n"
     "For x = 1 the f'(x) =               2.0000\n\n",
     1},
    {"ChainZeroBaseGivesZeroDerivative", "CHAIN", "2 1 1 0 0 1 6 2 0 1\n",
     "Enter a : 2 1 1 0 0 1 6 2 0 1\nEnter b : Enter c : Enter d : Enter e : Enter K : "
     "Enter n (n < 5) : Enter x(min) :Enter x(max) :\n"
     "For f(x) = 1 f(x) =               8.0000\n"
     "For f(x) = 0 f(x) =               2.0000\n\n"
     "For x = 1 the f'(x) =               8.0000\n"
     "For x = 0 the f'(x) =               0.0000\n\n",
     1},
    {"ChainAcceptsNFiveAfterSix", "CHAIN", "1\n1\n1\n0\n0\n0\n6\n5\n-1\n0\n",
     "Enter a : 1\nEnter b : 1\nEnter c : 1\nEnter d : 0\nEnter e : 0\nEnter K : 0\n"
     "Enter n (n < 5) : 6\n5\nEnter x(min) :-1\nEnter x(max) :0\n\n"
     "For f(x) = 0 f(x) =               0.0000\n"
     "For f(x) = -1 f(x) =              -1.0000\n\n"
     "For x = 0 the f'(x) =               0.0000\n"
     "For x = -1 the f'(x) =               5.0000\n\n",
     1},
    {"ChainEqualLimitsStopSilently", "CHAIN", "1 1 1 1 1 1 1 2 2\n",
     "Enter a : 1 1 1 1 1 1 1 2 2\nEnter b : Enter c : Enter d : Enter e : Enter K : "
     "Enter n (n < 5) : Enter x(min) :Enter x(max) :",
     1},
    {"ChainReversedLimits", "CHAIN", "1 1 1 1 1 1 1 3 2\n",
     "Enter a : 1 1 1 1 1 1 1 3 2\nEnter b : Enter c : Enter d : Enter e : Enter K : "
     "Enter n (n < 5) : Enter x(min) :Enter x(max) :"
     "The min x value is larger than the max x value...\n",
     1},
    {"ChainZeroA", "CHAIN", "0\n", "Enter a : 0\nIf a = 0, then the entire function (f(x)) = 0.\n",
     1},
    {"ChainPowerOverflow", "CHAIN", "1 1 200 0 0 0 1 1 2\n",
     "Enter a : 1 1 200 0 0 0 1 1 2\nEnter b : Enter c : Enter d : Enter e : Enter K : "
     "Enter n (n < 5) : Enter x(min) :Enter x(max) :\n"
     "Runtime error 205 at 0001:0D2E.\n",
     205},
    {"ChainRejectsRealExponent", "CHAIN", "1 1 2.5 2 0 0 0 1 0 1\n",
     "Enter a : 1 1 2.5 2 0 0 0 1 0 1\nEnter b : Enter c : Please enter a integer number.\n"
     "Enter d : Enter e : Enter K : Enter n (n < 5) : Enter x(min) :Enter x(max) :\n"
     "For f(x) = 1 f(x) =               1.0000\n"
     "For f(x) = 0 f(x) =               0.0000\n\n"
     "For x = 1 the f'(x) =               2.0000\n"
     "For x = 0 the f'(x) =               0.0000\n\n",
     1},
    // RTOP
    {"RtopFirstQuadrant", "RTOP", "3\n4\n",
     "Enter x : 3\nEnter y : 4\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 53.130\u00B0\n\n",
     1},
    {"RtopSecondQuadrant", "RTOP", "-3\n4\n",
     "Enter x : -3\nEnter y : 4\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 126.870\u00B0\n\n",
     1},
    {"RtopThirdQuadrant", "RTOP", "-3\n-4\n",
     "Enter x : -3\nEnter y : -4\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 233.130\u00B0\n\n",
     1},
    {"RtopFourthQuadrant", "RTOP", "3\n-4\n",
     "Enter x : 3\nEnter y : -4\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 306.870\u00B0\n\n",
     1},
    {"RtopPositiveYAxis", "RTOP", "0\n5\n",
     "Enter x : 0\nEnter y : 5\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 90.000\u00B0\n\n",
     1},
    {"RtopNegativeYAxis", "RTOP", "0\n-5\n",
     "Enter x : 0\nEnter y : -5\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 270.000\u00B0\n\n",
     1},
    {"RtopPositiveXAxis", "RTOP", "5\n0\n",
     "Enter x : 5\nEnter y : 0\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 ,  0.000\u00B0\n\n",
     1},
    {"RtopNegativeXAxis", "RTOP", "-5\n0\n",
     "Enter x : -5\nEnter y : 0\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   5.00 , 180.000\u00B0\n\n",
     1},
    {"RtopOrigin", "RTOP", "0\n0\n",
     "Enter x : 0\nEnter y : 0\n"
     "The Rectangular to Polar conversion is (r,\u0398) :   0.00 , 45.000\u00B0\n\n",
     1},
    {"RtopSquareOverflows", "RTOP", "1e20\n1\n",
     "Enter x : 1e20\nEnter y : 1\n"
     "Runtime error 205 at 0001:0D2E.\n",
     205},
    // PTOR
    {"PtorThirtyDegrees", "PTOR", "2\n30\n",
     "Enter r : 2\nEnter \u0398 : 30\n"
     "The Polar to Rectangular conversion is (x,y) :   1.73 ,  1.000\n\n",
     1},
    // SIN, COS, TAN
    {"SinUsesTheProgramsDegreeFactor", "SIN", "30\n",
     "Enter the angle(in degrees) : 30\nThe sine is :      0.49991\n", 1},
    {"CosSixty", "COS", "60\n", "Enter the angle(in degrees) : 60\nThe cosine is :      0.50017\n",
     1},
    {"TanFortyFive", "TAN", "45\n",
     "Enter the angle(in degrees) : 45\nThe tangent is :      0.99970\n", 1},
    {"TanNinetyIsANumber", "TAN", "90\n",
     "Enter the angle(in degrees) : 90\nThe tangent is :   3374.65254\n", 1},
    // Temperatures
    {"FtocBoiling", "FTOC", "212\n",
     "Please enter the degrees in Fahrenheit : 212\nThe F\u00B0 -> C\u00B0 is 100.000\u00B0\n", 1},
    {"FtocEchoesControlBytesVisibly", "FTOC", "\x1b]0;x\a\n\xc2\x9bH\x9bK\n\x7f\x01 212\r\n",
     "Please enter the degrees in Fahrenheit : ^[]0;x^G\nPlease enter a real number.\n"
     "M-^[HM-^[K\nPlease enter a real number.\n"
     "^?^A 212\nPlease enter a real number.\nThe F\u00B0 -> C\u00B0 is 100.000\u00B0\n",
     1},
    {"FtocJustBelowFreezingKeepsMinus", "FTOC", "31.9999\n",
     "Please enter the degrees in Fahrenheit : 31.9999\nThe F\u00B0 -> C\u00B0 is -0.000\u00B0\n",
     1},
    {"CtofBoiling", "CTOF", "100\n",
     "Please enter the degrees in Celsius : 100\nThe C\u00B0 -> F\u00B0 is 212.000\u00B0\n", 1},
    {"CtokZero", "CTOK", "0\n",
     "Please enter the degrees in Celsius : 0\nThe C\u00B0 -> K\u00B0 is 273.100\u00B0\n", 1},
    // LOG
    {"LogTen", "LOG", "10\n",
     "Please enter the value to solve for : 10\n\nThe natural log of this is      2.30259\n\n", 1},
    {"LogNegativeIsInvalid", "LOG", "-1\n",
     "Please enter the value to solve for : -1\n\nThe natural log of this is \n"
     "Runtime error 207 at 0001:0F9A.\n",
     207},
    {"LogZeroIsInvalid", "LOG", "0\n",
     "Please enter the value to solve for : 0\n\nThe natural log of this is \n"
     "Runtime error 207 at 0001:0F9A.\n",
     207},
    // ECPARAL
    {"EcparalSum", "ECPARAL", "3\n2\n3\n5\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 3\n\n"
     "Enter capacitor 1 (in farads) : 2\nEnter capacitor 2 (in farads) : 3\n"
     "Enter capacitor 3 (in farads) : 5\n\nThe total capacitance is    10.0000 farads.\n",
     1},
    {"EcparalMicrofaradsShowAsZero", "ECPARAL", "3\n1E-6\n2E-6\n3E-6\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 3\n\n"
     "Enter capacitor 1 (in farads) : 1E-6\nEnter capacitor 2 (in farads) : 2E-6\n"
     "Enter capacitor 3 (in farads) : 3E-6\n\nThe total capacitance is     0.0000 farads.\n",
     1},
    {"EcparalCountAboveLimitThenZero", "ECPARAL", "101\n0\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 101\n0\n\n\n"
     "The total capacitance is     0.0000 farads.\n",
     1},
    // ECSERIES
    {"EcseriesTwoAndTwo", "ECSERIES", "2\n2\n2\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 2\n\n"
     "Enter capacitor 1 (in farads) : 2\nEnter capacitor 2 (in farads) : 2\n\n"
     "The total capacitance is     1.0000 farads.\n",
     1},
    {"EcseriesThreeSixAndTwo", "ECSERIES", "3 2 3 6\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 3 2 3 6\n\n"
     "Enter capacitor 1 (in farads) : Enter capacitor 2 (in farads) : "
     "Enter capacitor 3 (in farads) : \nThe total capacitance is     1.0000 farads.\n",
     1},
    {"EcseriesZeroIsReadAgainSilently", "ECSERIES", "1\n0\n5\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 1\n\n"
     "Enter capacitor 1 (in farads) : 0\n5\n\nThe total capacitance is     5.0000 farads.\n",
     1},
    {"EcseriesNoCapacitors", "ECSERIES", "0\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 0\n\n\n"
     "The total capacitance is     0.0000 farads.\n",
     1},
    {"EcseriesOppositeValuesDivideByZero", "ECSERIES", "2\n1\n-1\n",
     "Enter the total number of capacitors in the circuit(100 = max) : 2\n\n"
     "Enter capacitor 1 (in farads) : 1\nEnter capacitor 2 (in farads) : -1\n"
     "Runtime error 200 at 0001:0E44.\n",
     200},
    // EES
    {"EesTwoAndThree", "EES", "2\n3\n",
     "Enter capacitance(farads): 2\nEnter applied voltage(volts): 3\n\n"
     "The stored energy in joules(watt-seconds) is :        9.000\n\n",
     1},
    {"EesMicrofarad", "EES", "1E-6\n100\n",
     "Enter capacitance(farads): 1E-6\nEnter applied voltage(volts): 100\n\n"
     "The stored energy in joules(watt-seconds) is :        0.005\n\n",
     1},
    // ERESON
    {"EresonUnit", "ERESON", "1\n1\n",
     "Enter L(henries) : 1\nEnter C(farads) : 1\n\nThe resonant frequency is       0.1592Hz\n\n",
     1},
    {"EresonMillihenryMicrofarad", "ERESON", "0\n0.001\n0\n1E-6\n",
     "Enter L(henries) : 0\n0.001\nEnter C(farads) : 0\n1E-6\n\n"
     "The resonant frequency is    5032.9212Hz\n\n",
     1},
    {"EresonNegativeProductIsInvalid", "ERESON", "-1\n1\n",
     "Enter L(henries) : -1\nEnter C(farads) : 1\nRuntime error 207 at 0001:0F12.\n", 207},
};

// Turns each table row into a separate test, so one failing transcript does not hide the others
// and a single one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Solvers, Transcript, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TranscriptCase>& param) {
                             // Without this function GoogleTest would number the cases, and
                             // inserting a row would rename those after it. With it the first row
                             // runs as Solvers/Transcript.MatchesTheScreen/QuadRealRoots.
                             return std::string(param.param.name);
                         });

// The first twelve lines of the listing, shared by the run without a parameter and by HELP. The
// space before the comma after QUAD is part of the expected output; the other lines have none.
const std::string ListingPart1 =
    "Enter KSOLVE QUAD , to solve quadratic equations.\n"
    "Enter KSOLVE STAT, to solve statistical function.\n"
    "Enter KSOLVE LINEAR, to solve linear functions.\n"
    "Enter KSOLVE CHAIN, to solve Chain Rule functions.\n"
    "Enter KSOLVE POLY, to solve polynomial functions.\n"
    "Enter KSOLVE RTOP, to solve Rectangular to Polar conversions.\n"
    "Enter KSOLVE PTOR, to solve Polar to Rectangular conversions.\n"
    "Enter KSOLVE SIN, to solve for the sine of an angle(in degrees).\n"
    "Enter KSOLVE COS, to solve for the cosine of an angle(in degrees).\n"
    "Enter KSOLVE TAN, to solve for the tangent of an angle(in degrees).\n"
    "Enter KSOLVE FTOC, to solve for Fahrenheit to Celsius degree conversion.\n"
    "Enter KSOLVE CTOF, to solve for Celsius to Fahrenheit degree conversion.\n";
// Both listings put this line between the two parts, so the three pieces must be joined in the
// order in which they are declared.
const std::string ListingLine13 =
    "Enter KSOLVE CTOK, to solve for Celsius to Kelvin degree conversion.\n";
const std::string ListingPart2 =
    "Enter KSOLVE CRAMER2, to solve for 2nd order Cramer's rule.\n"
    "Enter KSOLVE CRAMER3, to solve for 3rd order Cramer's rule.\n"
    "Enter KSOLVE ECPARAL, to solve for Electronic capacitance in parallel.\n"
    "Enter KSOLVE ECSERIES, to solve for Electronic capacitance in series.\n"
    "Enter KSOLVE EES, to solve for energy stored by a capacitor(in joules).\n"
    "Enter KSOLVE ERESON, to solve for resonance(resonant) frequency(in Hz).\n"
    "Enter KSOLVE LOG, to solve for the natural logarithm of a number.\n"
    "Enter KSOLVE HELP, to get this.\n";

// The argument vector is empty here, which differs from passing one empty argument: that counts as
// an unknown keyword, writes nothing and ends with 0, as the Dispatch test below expects.
TEST(Listings, WithoutParameterTheListingEndsWithStatusOne) {
    const auto result = RunProcess(KSOLVE_BINARY, {}, "", {"LC_ALL=C.UTF-8"});
    // The last "\n" adds a blank line after the HELP line, which already has its own line end.
    EXPECT_EQ(result.output,
              Banner + "\nNo Parameters found. Please select from one of the following:\n\n" +
                  ListingPart1 + ListingLine13 + ListingPart2 + "\n");
    EXPECT_EQ(result.status, 1);
}

// The listing is checked word for word, but the contact lines after it only for their shape, so
// their wording can change without touching this test.
TEST(Listings, HelpInAnyCaseShowsTheHelpListing) {
    for (const char* keyword : {"HELP", "help", "Help"}) {
        const auto result = RunProcess(KSOLVE_BINARY, {keyword}, "", {"LC_ALL=C.UTF-8"});
        // Only one line end stands between banner and listing, and the support sentence follows
        // the HELP line directly. The sentence about missing parameters must not appear here.
        const std::string head = Banner + "\n" + ListingPart1 + ListingLine13 + ListingPart2 +
                                 "For technical support, questions or comments, please contact:\n";
        // This has to stop the test: if the output were shorter than head, the substr(head.size())
        // that follows would start beyond its end and throw.
        ASSERT_EQ(result.output.substr(0, head.size()), head) << keyword;
        const std::string contact = result.output.substr(head.size());
        // Three indented lines, then two blank lines.
        int lines = 0;
        // Index of the first character of the contact line under examination; after the loop it
        // points just behind the third line.
        std::size_t start = 0;
        for (; lines < 3; ++lines) {
            const std::size_t end = contact.find('\n', start);
            // Must be fatal. With npos the later end + 1 would wrap round to 0, and the loop would
            // check the first line again as if it were the next one.
            ASSERT_NE(end, std::string::npos);
            EXPECT_EQ(contact.substr(start, 3), "   ");
            // A length above 3 means that something follows the indent, so a line of just three
            // spaces fails.
            EXPECT_GT(end - start, 3u);
            start = end + 1;
        }
        // The third line's own line end was already passed, so these two are the blank lines.
        // Comparing the whole rest also shows that nothing comes after them.
        EXPECT_EQ(contact.substr(start), "\n\n");
        EXPECT_EQ(result.status, 1);
    }
}

// Each word is a near miss of its own kind: HELPX and quad2 rule out matching by prefix, "QUAD "
// rules out trimming, and the empty string is not treated like a missing parameter.
TEST(Dispatch, UnknownKeywordsWriteNothingAndEndWithZero) {
    for (const char* keyword : {"HELPX", "7", "", "quad2", "QUAD ", "--VERSION", "-version"}) {
        // The input line is there to be ignored. Had a solver started to read, its echo would show
        // up in the output.
        const auto result = RunProcess(KSOLVE_BINARY, {keyword}, "1\n", {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(result.output, "") << keyword;
        EXPECT_EQ(result.status, 0) << keyword;
    }
}

// Uses lower case as well, so it also shows that a solver's keyword is matched without regard to
// case.
TEST(Dispatch, FurtherParametersAreIgnored) {
    const auto result =
        RunProcess(KSOLVE_BINARY, {"quad", "extra", "words"}, "1 -3 2\n", {"LC_ALL=C.UTF-8"});
    // Searching in the output is enough here, because QuadRealRoots already compares the complete
    // transcript for the same three numbers.
    EXPECT_EQ(result.output.substr(0, Banner.size()), Banner);
    // b * b - 4 * a * c is 9 - 8 = 1, which shows that the values came from the input and not from
    // the extra words.
    EXPECT_NE(result.output.find("The Discriminant is :    1.000\n"), std::string::npos);
    EXPECT_EQ(result.status, 1);
}

// In code page 437 the bytes are E9 for theta, F8 for the degree sign, FD for the square and FB
// for the root. A hex escape in a C++ literal swallows each hex digit that follows it, so these
// texts work only because a bracket, a space or another escape comes next. A following digit or
// letter from a to f would need a separate literal.
TEST(Encoding, OtherCharacterSetsGetCodePage437Bytes) {
    const auto rtop = RunProcess(KSOLVE_BINARY, {"RTOP"}, "3 4\n", {"LC_ALL=C"});
    EXPECT_NE(rtop.output.find("Polar(r,\xE9\xF8) coordinates."), std::string::npos);
    EXPECT_NE(rtop.output.find("(r,\xE9) :   5.00 , 53.130\xF8\n"), std::string::npos);
    // No input is needed: the introduction with the square sign is written before the first value
    // is read.
    const auto quad = RunProcess(KSOLVE_BINARY, {"QUAD"}, "", {"LC_ALL=C"});
    EXPECT_NE(quad.output.find("ax\xFD + bx"), std::string::npos);
    const auto ereson = RunProcess(KSOLVE_BINARY, {"ERESON"}, "", {"LC_ALL=C"});
    EXPECT_NE(ereson.output.find("(\xFB(L * C)"), std::string::npos);
    // The square sign is C2 B2 in UTF-8, so a C2 here would mean that it went out unconverted.
    EXPECT_EQ(quad.output.find('\xC2'), std::string::npos) << "no UTF-8 left";
    // A byte that would be a continuation in UTF-8 is a control to a single-byte terminal.
    const auto echo = RunProcess(KSOLVE_BINARY, {"FTOC"}, "\xdb\x9bH 212\n", {"LC_ALL=C"});
    // DB 9B would form one valid two-byte character in UTF-8, which makes the pair a good probe.
    // Read as single bytes, DB is printable and passes through, while 9B is shown as a control: M-
    // stands for the high bit, and ^[ for the remaining 1B.
    EXPECT_NE(echo.output.find(" : \xdbM-^[H 212\n"), std::string::npos);
}

// The values give a = b = c = n = 1 and d = e = K = 0, so f(x) is x and f'(x) is 1, and each row
// is easy to predict. Rows run downwards from x(max) to x(min). The last x is -32768, below which
// a 16-bit counter has no further value, so a loop that steps before it tests would wrap and not
// end properly.
TEST(Chain, RunsOverTheWholeSixteenBitRange) {
    const auto result =
        RunProcess(KSOLVE_BINARY, {"CHAIN"}, "1 1 1 0 0 0 1 -32768 32767\n", {"LC_ALL=C.UTF-8"});
    // Fatal, so that the output of a run that ended some other way is not searched.
    ASSERT_EQ(result.status, 1);
    const std::string& out = result.output;
    // The leading colon belongs to the "Enter x(max) :" prompt, so this also pins 32767 as the
    // very first row.
    EXPECT_NE(out.find(":\nFor f(x) = 32767 f(x) =           32767.0000\n"), std::string::npos);
    // One search text across the boundary: the row for -32768 must be followed by the blank line
    // and then by the first derivative row, with nothing in between.
    EXPECT_NE(out.find("For f(x) = -32768 f(x) =          -32768.0000\n\nFor x = 32767 the"),
              std::string::npos);
    EXPECT_NE(out.find("For x = -32768 the f'(x) =               1.0000\n\n"), std::string::npos);
    std::size_t rows = 0;
    // The capital F matters. The introduction contains "for" in lower case several times, and only
    // the result rows contain "For ", once each.
    for (std::size_t at = out.find("For "); at != std::string::npos;
         at = out.find("For ", at + 1)) {
        ++rows;
    }
    // From -32768 to 32767 there are 65536 values, and each has one row for f(x) and one for
    // f'(x): 2 * 65536 = 131072. A skipped or repeated x changes this count even when the end rows
    // are right.
    EXPECT_EQ(rows, 131072u);
}

// Two inputs that begin with something unusable and end with a good number on the same line. The
// number must still be found after the rejection.
TEST(Input, MegabyteLinesAndBinaryBytesAreRejectedOrUsed) {
    // One single word of 1048576 letters, followed by a blank and the 9. The expected result is 9
    // + 273.1 = 282.1.
    std::string input(1 << 20, 'z');
    input += " 9\n";
    const auto big = RunProcess(KSOLVE_BINARY, {"CTOK"}, input, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(big.status, 1);
    EXPECT_NE(big.output.find("\nPlease enter a real number.\nThe C\u00B0 -> K\u00B0 is 282.100"),
              std::string::npos);

    std::string binary;
    // 37 is odd, so i * 37 + 11 runs through each remainder of 256 before it repeats. Setting the
    // high bit afterwards leaves only bytes from 80 to FF, the first being 8B. No ASCII blank,
    // digit or line end can occur, so the good number comes only from the tail.
    for (int i = 0; i < 4096; ++i) {
        binary.push_back(static_cast<char>((i * 37 + 11) % 256 | 0x80));
    }
    // An array rather than a pointer, so that sizeof gives its true length despite the zero byte
    // at the start.
    const char tail[] = "\0\x01\x1b[2J 4\n";
    // The length is passed because append(tail) would stop at the leading zero byte and add
    // nothing; the - 1 leaves out the terminator.
    binary.append(tail, sizeof tail - 1);
    const auto bytes = RunProcess(KSOLVE_BINARY, {"CTOK"}, binary, {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(bytes.status, 1);
    // 4 + 273.1 = 277.1. The digit in "[2J" is glued to other characters and must not be taken as
    // the number.
    EXPECT_NE(bytes.output.find("The C\u00B0 -> K\u00B0 is 277.100"), std::string::npos);
}

// Runs five command lines against three kinds of unusable standard output, fifteen runs in total,
// and expects the error where there was something to write.
TEST(Output, AFailedWriteEndsWithTheRuntimeErrorOnStandardError) {
    struct Case {
        const char* name;
        // Empty means a run without a parameter, which writes the listing.
        std::vector<std::string> arguments;
        const char* input;
        int status;
    };
    // STAT normally ends with 0 and the other writing cases with 1, so 101 shows that the failed
    // write overrides both. HELPX has nothing to write, so nothing can fail and it keeps its 0.
    const Case cases[] = {
        {"STAT", {"STAT"}, "3 1 2 3\n", 101},
        {"the listing", {}, "", 101},
        {"HELP", {"HELP"}, "", 101},
        {"QUAD", {"QUAD"}, "1 -3 2\n", 101},
        {"a keyword that writes nothing", {"HELPX"}, "", 0},
    };
    // Writing to /dev/full fails for lack of space, a closed descriptor is invalid, and a pipe
    // without a reader by default raises SIGPIPE, which would end the process. Expecting 101 in
    // the last case also requires the program to report the failure itself instead of being ended
    // by the signal.
    for (const TOutput output : {TOutput::DevFull, TOutput::Closed, TOutput::ClosedPipe}) {
        for (const Case& c : cases) {
            ProcessOptions options;
            options.environment = {"LC_ALL=C.UTF-8"};
            options.output = output;
            const auto result = RunProcess(KSOLVE_BINARY, c.arguments, c.input, options);
            // Only for the failure message: case name and place together tell which of the fifteen
            // runs went wrong.
            const std::string where = output == TOutput::DevFull  ? " on /dev/full"
                                      : output == TOutput::Closed ? " closed"
                                                                  : " on a pipe nobody reads";
            EXPECT_EQ(result.status, c.status) << c.name << where;
            // A run that wrote nothing must also stay silent on standard error, and the checks on
            // the message below do not apply to it.
            if (c.status == 0) {
                EXPECT_EQ(result.errors, "") << c.name << where;
                continue;
            }
            // rfind with position 0 can match only at the very start, so this is a test for a
            // prefix. The offset after "0001:" is left open, unlike in the table, where the
            // complete address is compared.
            EXPECT_EQ(result.errors.rfind("Runtime error 101 at 0001:", 0), 0u)
                << c.name << where << ": " << result.errors;
            EXPECT_EQ(result.errors.substr(result.errors.size() - 2), ".\n") << c.name << where;
        }
    }
}

// The input has no line end and no number, so the program meets the end of input while it still
// waits for the first coefficient.
TEST(Input, EndlessBytesWithoutLineEndsKeepMemoryBounded) {
    // 256 MiB of zero bytes: kept whole, they would take at least as much memory.
    ProcessOptions options;
    options.environment = {"LC_ALL=C.UTF-8"};
    // The one-mebibyte block is sent 256 times, so the large volume does not have to be built as
    // one string in the test.
    options.inputRepeats = 256;
    options.timeoutMs = 60000;
    // Count and character are given separately because a literal of zero bytes would be taken as
    // an empty C string.
    const auto result = RunProcess(KSOLVE_BINARY, {"QUAD"}, std::string(1 << 20, '\0'), options);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 1) << "the input ended before a number came";
    // The value is in KiB, so the limit is 128 MiB, half of what was sent. Keeping the whole line
    // in memory could not pass, while ordinary process overhead leaves ample room.
    EXPECT_LT(result.peakResidentKb, 128 * 1024);
}

// 500 is the largest count that STAT accepts, and the count stands on the same line as the values.
TEST(Input, FiveHundredValuesOnOneLongLineAreAllRead) {
    std::string line = "500";
    for (int i = 0; i < 500; ++i) {
        // Gives 250 ones and 250 tens, with the sum 250 + 2500 = 2750 and the mean 5.5. A "10" cut
        // in two while reading would count as 1 and 0, so a split word shows up in the sum.
        line += i % 2 == 0 ? " 1" : " 10";
    }
    // The line has 3 + 250 * 2 + 250 * 3 = 1253 characters. The check keeps a later change of the
    // values from quietly making the line short.
    ASSERT_GT(line.size(), 1200u);
    const auto result = RunProcess(KSOLVE_BINARY, {"STAT"}, line + "\n", {"LC_ALL=C.UTF-8"});
    EXPECT_EQ(result.status, 0);
    // The last prompt runs straight into the result, because the only line was echoed at the very
    // beginning. An echo or a further read before the 500th value would break this text.
    EXPECT_NE(result.output.find("Enter 500 : The sum of the values is     2750.000\n"
                                 "The mean is        5.500\n"),
              std::string::npos)
        << result.output.substr(result.output.size() - 300);
}

} // namespace
