#pragma once

#include "ExactMatrix.h"

// Two-decimal entries near the fields' limits, row by row, so the fractions grow as large as
// they can: the inverse of the 5 x 5 matrix has fractions of some 48 characters. The same
// entries every time, for the exact-result benchmark and the window's tests alike.
inline CTextMatrix LargeEntries(int rows, int columns) {
    CTextMatrix texts(rows, columns);
    unsigned state = 12345;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            state = state * 1103515245u + 12345u;
            CFraction value(static_cast<long>((state >> 8) % 199999) - 99999, 100);
            value.canonicalize();
            texts.At(row, column) = HundredthsText(value);
        }
    }
    return texts;
}
