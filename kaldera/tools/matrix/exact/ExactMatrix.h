#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CFraction = mpq_class;

// A matrix of exact fractions, addressed (row, column) from 0.
class CExactMatrix {
public:
    CExactMatrix(int rows, int columns);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    CFraction& At(int row, int column) { return m_cells[Index(row, column)]; }
    const CFraction& At(int row, int column) const { return m_cells[Index(row, column)]; }
    void SwapRows(int first, int second);

    bool operator==(const CExactMatrix&) const = default;

private:
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
               static_cast<std::size_t>(column);
    }

    int m_rows;
    int m_columns;
    std::vector<CFraction> m_cells; // row by row
};

// The exact value of a cell text, read as the tools read cells (atof): leading blanks, an
// optional sign, digits with at most one point ("1.5", "-.25", "3."), the rest ignored; a
// text without digits is 0. No value for the forms atof reads otherwise: an exponent
// ("1e5"), "inf", "nan", hexadecimal.
std::optional<CFraction> ParseExactDecimal(std::string_view text);

// The matrix of cell texts given row by row; nullopt when a text has no value.
std::optional<CExactMatrix> ExactMatrixFromTexts(const std::vector<std::vector<std::string>>& rows);

// A fraction in lowest terms: "2", "-1/3".
std::string FractionText(const CFraction& value);

// The same fraction as a screen reader should say it: "2", "minus 3", "1 over 9",
// "minus 1 over 9".
std::string FractionInWords(const CFraction& value);

// A fraction of whole hundredths as two-decimal text without a trailing ".00": "0.33", "-2".
std::string HundredthsText(const CFraction& hundredths);

// The fraction rounded to two decimals, halves away from zero, as an exact fraction.
CFraction RoundToHundredths(const CFraction& value);
