#pragma once

#include "Matrix.h"

#include <string>

// The Matrix Operations tool: A + B, B - A or A x B for matrices A and B of 2 to 5 rows and 2 to
// 5 columns each, with a status line that names the operation or says that the sizes do not
// fit it.

enum class MatrixOperation { Addition = 0, Subtraction = 1, Multiplication = 2 };

constexpr int MatrixOpsMinSize = 2;
constexpr int MatrixOpsMaxSize = 5;

struct CMatrixShape {
    int rows = 2;
    int columns = 2;
    friend bool operator==(const CMatrixShape&, const CMatrixShape&) = default;
};

// The shape of a matrix of values.
CMatrixShape ShapeOf(const CValueMatrix& matrix);

// The shape of the result grid: rows A x columns B for a product, rows A x columns A else.
CMatrixShape MatrixResultShape(MatrixOperation op, CMatrixShape a, CMatrixShape b);

// Whether the sizes allow the operation: columns A = rows B for a product, equal shapes else.
bool MatrixSizesFit(MatrixOperation op, CMatrixShape a, CMatrixShape b);

// The status line: "Matrix A is added to Matrix B", "Matrix A is subtracted from Matrix B",
// "Matrix A multiplies Matrix B", or, when the sizes do not fit, "The matrices cannot be
// performed with selected operation".
std::string MatrixOpsStatus(MatrixOperation op, CMatrixShape a, CMatrixShape b);

// The texts of the result cells in the result shape: "E" in every cell when the sizes do not
// fit, else the result values as result texts. Subtraction computes B - A, the result the
// status line names. No result is tested against a range: every cell shows a number.
CTextMatrix MatrixOpsResultTexts(MatrixOperation op, const CValueMatrix& a, const CValueMatrix& b);

// The result values when the sizes fit (sums and products accumulated from 0, k increasing).
CValueMatrix ComputeMatrixOperation(MatrixOperation op, const CValueMatrix& a,
                                    const CValueMatrix& b);

// The width of a result cell: 50 pixels for results of fewer than 5 columns, 40 for 5.
int MatrixResultCellWidth(CMatrixShape result);

// The left edges of the grids A, B and the result (each given by its outer width) spread over
// a client width with equal space s between them and the client's edges: s, 2s + wA,
// 3s + wA + wB, with s = (client width - wA - wB - wR) / 4, and 1 when that is not positive.
struct CMatrixOpsOrigins {
    int a = 0;
    int b = 0;
    int result = 0;
};
CMatrixOpsOrigins MatrixOpsOrigins(int clientWidth, int widthA, int widthB, int widthResult);
