#pragma once

#include "Matrix.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

using CFraction = mpq_class;

// A matrix of exact fractions, addressed At(row, column) from 0.
using CExactMatrix = CMatrix<CFraction>;

// The exact value of a cell text, read as the tools read cells (atof): leading blanks, an
// optional sign, digits with at most one point ("1.5", "-.25", "3."), the rest ignored; a
// text without digits is 0. No value for the forms atof reads otherwise: an exponent
// ("1e5"), "inf", "nan", hexadecimal.
std::optional<CFraction> ParseExactDecimal(std::string_view text);

// The value a run in exact arithmetic gives a cell text: ParseExactDecimal's, or for a text
// of another form the double atof reads from it, taken exactly. No value for a text atof
// reads as an infinity or NaN.
std::optional<CFraction> ExactOrDoubleValue(std::string_view text);

// The matrix of the cell texts; nullopt when a text has no value (ParseExactDecimal).
std::optional<CExactMatrix> ExactMatrixFromTexts(const CTextMatrix& texts);

// The double nearest to the fraction (halfway cases to the even one), where GMP's own
// conversion cuts toward zero.
double NearestDouble(const CFraction& value);

// A fraction in lowest terms: "2", "-1/3".
std::string FractionText(const CFraction& value);

// The same fraction as a screen reader should say it: "2", "minus 3", "1 over 9",
// "minus 1 over 9".
std::string FractionInWords(const CFraction& value);

// A fraction of whole hundredths as two-decimal text without a trailing ".00": "0.33", "-2".
std::string HundredthsText(const CFraction& hundredths);

// The fraction rounded to two decimals, halves away from zero, as an exact fraction.
CFraction RoundToHundredths(const CFraction& value);
