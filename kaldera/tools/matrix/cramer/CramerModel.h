#pragma once

#include "GdiTypes.h"
#include "Matrix.h"
#include "Overflow.h"
#include "PlotFacts.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// The Cramer's Rule tool: n = 2, 3 or 4 linear equations in as many variables, typed into a
// grid of n rows and n + 1 columns (the coefficients of X1 .. Xn, then the constant), solved
// by the determinants D and DX1 .. DXn.

constexpr int CramerMaxVariables = 4;

// The typed grid: cell (row, column) as its text and the text's value (the field's atof). Row
// i is equation i; columns 0 .. n - 1 hold its coefficients, column n its constant.
class CCramerSystem {
public:
    explicit CCramerSystem(int variables = 2);
    // The grid of the typed texts, n rows of n + 1 (n = rows, 2 to 4); texts beyond that
    // shape are left out, missing ones are empty.
    explicit CCramerSystem(const CTextMatrix& typed);

    int Variables() const { return m_n; }
    // The text and value of cell (row, column); empty and 0 outside the grid.
    std::string Text(int row, int column) const { return m_texts.Get(row, column); }
    double Value(int row, int column) const { return m_values.Get(row, column); }
    const CTextMatrix& Texts() const { return m_texts; }

private:
    int m_n;
    CTextMatrix m_texts;
    CValueMatrix m_values;
};

// The determinant of the n x n matrix made of the given grid columns (in that order) and the
// rows 0 .. n - 1, n = columns.size() (2, 3 or 4). A 2 x 2 determinant is returned as computed
// with OverflowFlag telling whether it overflowed. A 3 x 3 or 4 x 4 determinant checks every
// partial sum: at the first one of 999999999 or more in size the result is 0, overflowed.
CValue CramerDeterminant(const CCramerSystem& system, std::span<const int> columns);

// The texts of the result statics 137 - 145: D, DX1 .. DX4, X1 .. X4. Variables beyond n read
// "Undefined!", and so does every solution while D is 0.
std::array<std::string, 9> SolveCramer(const CCramerSystem& system);

// Which grid column the determinant matrix `matrix` (0 for D, j for DXj) shows in its column k.
int DeterminantMatrixColumn(int variables, int matrix, int k);

// Where the Determinant Matrix window puts its n + 1 display grids of n x n cells (D first,
// then DX1 .. DXn) and how large its client area is. D starts at the top (centred when n is
// even), the others follow two to a row, each 5 pixels right of the grid before it in its row
// and 5 pixels below the row above; the window is as high as the grids with a margin of 10
// below them.
struct CDeterminantGridPlace {
    int left = 0;
    int top = 0;
    bool centred = false;
};
struct CDeterminantWindowLayout {
    CSize window;                             // the client area's size
    std::vector<CDeterminantGridPlace> grids; // D, DX1 .. DXn
};
// cellWidth: a width every cell's text fits in (at least that of "1234" in the system font);
// titleHeight: the grids' title bar.
CDeterminantWindowLayout DeterminantWindowLayout(int variables, int cellWidth, int titleHeight);

// Line i (0 or 1) of a 2 x 2 system for the plot: (C - A x) / B, or C - A x when B is 0, with
// A, B and C the cells (0, i), (1, i), (2, i); never overflowed.
CValue CramerLineValue(const CCramerSystem& system, int equation, double x);

// The plot caption: "@ F1: " + equation 0 + " @ F2: " + equation 1, tidied; '!' lowers the
// variable numbers, «@ F1: 2X!1+3X!2 = 6 @ F2: X!1-X!2 = 1».
std::string CramerPlotCaption(const CCramerSystem& system);

// The lines printed below the title and the caption: D, the DXi and the Xi of the first n
// variables, from the texts of statics 137 - 145.
std::vector<std::string> CramerPrintedLines(int variables, const std::array<std::string, 9>& texts);

// Title, F1 navy and F2 maroon, legend "F1(x)", "F2(x)"; Plot only brings the window forward.
CPlotFacts CramerPlotFacts();
