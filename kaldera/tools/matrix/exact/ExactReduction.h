#pragma once

#include "ExactMatrix.h"

#include <optional>
#include <string>

// The row reduction of an augmented matrix carried out exactly: every pivot row scaled to a
// leading 1, every entry below and above a pivot cleared, except that a pivot standing in the
// last column (the right-hand side of a row whose coefficients are all zero) clears nothing
// above it, as the two-decimal reduction leaves it.
CExactMatrix ExactRowReduction(CExactMatrix matrix);

// The rank of the matrix formed by its first `columns` columns.
int ExactRank(const CExactMatrix& matrix, int columns);

// The inverse of a square matrix; nullopt when it is singular.
std::optional<CExactMatrix> ExactInverse(const CExactMatrix& matrix);

// Where a matrix of two-decimal cell texts first differs from the exact matrix rounded to two
// decimals, searched row by row.
struct CRoundedDifference {
    int row = 0;
    int column = 0;
};
std::optional<CRoundedDifference> FirstRoundedDifference(const CExactMatrix& exact,
                                                         const CTextMatrix& run);

// The line that says whether the two-decimal run reached the exact matrix when rounded:
// "The two-decimal run reached the same matrix, rounded to two decimals." or where it differs.
std::string RoundedComparisonLine(const CExactMatrix& exact, const CTextMatrix& run);
