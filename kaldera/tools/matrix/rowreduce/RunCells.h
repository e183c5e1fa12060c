#pragma once

#include "Matrix.h"

#include <memory>
#include <string>

// What a row-reduction run computes with.
enum class RowArithmetic {
    // The tools' own way: a cell is its text, rounded to two decimals after every operation.
    TwoDecimals,
    // Exact fractions behind the texts, which only show them rounded.
    Exact,
};

// The cells a run works on (the working matrix and, for Matrix Inverse, its companion) with
// the number behind each text, and the elementary row operations on them. In two decimals the
// number is the text's own value (atof), so the rounding after each operation is part of the
// result; in exact arithmetic it is an exact fraction and the text shows FormatResult of the
// nearest double. Every cell an operation writes gets a new text and number together.
class CRunCells {
public:
    virtual ~CRunCells() = default;

    // Whether working cell (row, column) holds exactly 0 or 1.
    virtual bool IsZero(int row, int column) const = 0;
    virtual bool IsOne(int row, int column) const = 0;
    // Swaps two rows of the working matrix and of the companion, texts with numbers.
    virtual void SwapRows(int first, int second) = 0;
    // Divides row `row` by its entry v in `column`, which becomes "1" (the number 1): the
    // working cells right of `column` and every companion cell of the row.
    virtual void DivideRow(int row, int column) = 0;
    // Adds g times row `source` to row `target`, g being minus the target's working entry in
    // factorColumn (taken before anything changes): the working cells from firstColumn on
    // and every companion cell of the row. Returns g as the nearest double.
    virtual double AddMultipleOfRow(int source, int target, int factorColumn, int firstColumn) = 0;
    // The start of a Gaussian run: working cell (row, column) from the typed text, cut to 30
    // characters where that keeps its number; a text whose cut would read as another number
    // starts from that number itself (its FormatResult text in two decimals).
    virtual void StartFromTyped(int row, int column, const std::string& typed) = 0;
};

// The cells of a run over working (and companion, for Matrix Inverse; nullptr otherwise),
// whose numbers are read from their texts now. Both matrices stay the caller's and must
// outlive the result.
std::unique_ptr<CRunCells> MakeRunCells(RowArithmetic arithmetic, CTextMatrix& working,
                                        CTextMatrix* companion);

// The longest text a Gaussian run copies from an entry cell.
constexpr std::size_t kStartTextLimit = 30;
