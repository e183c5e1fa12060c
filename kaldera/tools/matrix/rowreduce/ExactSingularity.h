#pragma once

#include "Matrix.h"

// Whether the square matrix of the given cell texts is singular, decided in exact fractions
// rather than in floating point: each text is read as an exact run reads it
// (ExactOrDoubleValue): a plain decimal exactly, a number of another form ("3e0",
// hexadecimal) as the double atof gives. False when the matrix is not square or a text reads
// as an infinity or NaN, so that nothing is claimed that was not proven.
bool IsExactlySingular(const CTextMatrix& texts);
