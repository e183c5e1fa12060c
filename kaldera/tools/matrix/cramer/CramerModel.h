#pragma once

#include "PlotFacts.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The Cramer's Rule tool: n = 2, 3 or 4 linear equations in as many variables, typed into a
// grid of n rows and n + 1 columns (the coefficients of X1 .. Xn, then the constant), solved
// by the determinants D and DX1 .. DXn.

constexpr int CramerMaxVariables = 4;

// The typed grid: cell (column, row) as its text and the text's value (the field's atof).
class CCramerSystem {
public:
    explicit CCramerSystem(int variables = 2);

    int Variables() const { return m_n; }
    // Sets the text of cell (column, row) and its value; cells outside the grid are ignored.
    void SetCell(int column, int row, std::string_view text);
    const std::string& Text(int column, int row) const;
    double Value(int column, int row) const;

private:
    int m_n;
    std::array<std::array<std::string, CramerMaxVariables>, CramerMaxVariables + 1> m_text{};
    std::array<std::array<double, CramerMaxVariables>, CramerMaxVariables + 1> m_value{};
};

// The determinant of the n x n matrix made of the given grid columns (in that order) and the
// rows 0 .. n - 1, n = columns.size() (2, 3 or 4). A 2 x 2 determinant is returned as computed
// with OverflowFlag telling whether it overflowed. A 3 x 3 or 4 x 4 determinant checks every
// partial sum: at the first one of 999999999 or more in size the result is 0 and the flag
// stays set.
double CramerDeterminant(const CCramerSystem& system, std::span<const int> columns);

// The texts of the result statics 137 - 145: D, DX1 .. DX4, X1 .. X4. Variables beyond n read
// "Undefined!", and so does every solution while D is 0.
std::array<std::string, 9> SolveCramer(const CCramerSystem& system);

// Which grid column the determinant matrix `matrix` (0 for D, j for DXj) shows in its column k.
int DeterminantMatrixColumn(int variables, int matrix, int k);

// Line i (0 or 1) of a 2 x 2 system for the plot: (C - A x) / B, or C - A x when B is 0, with
// A, B and C the cells (0, i), (1, i), (2, i). Clears OverflowFlag first.
double CramerLineValue(const CCramerSystem& system, int equation, double x);

// The plot caption: "@ F1: " + equation 0 + " @ F2: " + equation 1, tidied; '!' lowers the
// variable numbers, «@ F1: 2X!1+3X!2 = 6 @ F2: X!1-X!2 = 1».
std::string CramerPlotCaption(const CCramerSystem& system);

// The lines printed below the title and the caption: D, the DXi and the Xi of the first n
// variables, from the texts of statics 137 - 145.
std::vector<std::string> CramerPrintedLines(int variables, const std::array<std::string, 9>& texts);

// Title, F1 navy and F2 maroon, legend "F1(x)", "F2(x)"; Plot only brings the window forward.
CPlotFacts CramerPlotFacts();
