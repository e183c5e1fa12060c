#pragma once

#include "Overflow.h"
#include "PlotFacts.h"

#include <string>
#include <vector>

// The Quadratic Equation tool: F(X) = AX^2 + BX + C, its discriminant and its two solutions.

struct CQuadraticInput {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

struct CQuadraticResult {
    std::string discriminant; // the discriminant as a result text, «25», «-3.50»
    std::string message1;     // line 132: the discriminant's sign, or "No Solutions!"
    std::string message2;     // line 133: real or imaginary solutions, or empty
    std::string x1;           // X1 (135), also printed with the plot
    std::string x2;           // X2 (136), also printed with the plot
};

// The recompute of every change of A, B or C.
CQuadraticResult SolveQuadratic(const CQuadraticInput& input);

// The tidied equation text of the plot caption and the printout, «F(X) = X^2-3X+2».
std::string QuadraticEquationText(const CQuadraticInput& input);

// F(x) for the plot: 0.0 with OverflowFlag set when the value overflows.
CValue QuadraticValue(const CQuadraticInput& input, double x);

// The lines printed below the title and the equation.
std::vector<std::string> QuadraticPrintedLines(const CQuadraticResult& result);

// Title, one curve (F), no legend; the Plot button only gives an open window the focus.
CPlotFacts QuadraticPlotFacts();
