#pragma once

#include "Matrix.h"

// Whether the square matrix of the given cell texts is singular, decided in exact fractions
// rather than in floating point: each text is read as the decimal number atof reads from it.
// False when the matrix is not square or a text holds a number of another form (an
// exponent, "inf", hexadecimal), so that nothing is claimed that was not proven.
bool IsExactlySingular(const CTextMatrix& texts);
