#pragma once

#include <string>
#include <vector>

// Whether the square matrix of the given cell texts (size x size, row by row) is singular,
// decided in exact fractions rather than in floating point: each text is read as the decimal
// number atof reads from it. False when a text holds a number of another form (an exponent,
// "inf", hexadecimal), so that nothing is claimed that was not proven.
bool IsExactlySingular(const std::vector<std::string>& texts, int size);
