/*
 * Reduces matrices of exact fractions by row operations; as nothing is rounded, a zero test is
 * exact and the first non-zero entry will do as pivot, however small. ForwardEliminate produces
 * the echelon form and its pivot columns, from which ExactRowReduction goes on to clear upward and
 * ExactRank takes the count. ExactInverse applies the same helpers to the matrix with the identity
 * beside it. The comparison functions then hold an exact result against the cell texts of a
 * two-decimal run.
 */
#include "ExactReduction.h"

namespace {

// Scales row `row` so that its entry in `column` becomes 1 and clears that column in every
// row listed by [firstTarget, lastTarget) other than `row`.
void ClearColumn(CExactMatrix& m, int row, int column, int firstTarget, int lastTarget) {
    // A copy, because the loop also divides the pivot entry itself; a reference would turn into 1
    // midway and leave later columns unscaled. The entry must not be 0.
    const CFraction pivot = m.At(row, column);
    for (int j = 0; j < m.Columns(); ++j) {
        m.At(row, j) /= pivot;
    }
    for (int target = firstTarget; target < lastTarget; ++target) {
        // Copied for the same reason: this entry becomes 0 during the loop below, while the
        // columns after it still need the factor.
        const CFraction factor = m.At(target, column);
        if (target == row || sgn(factor) == 0) {
            continue;
        }
        for (int j = 0; j < m.Columns(); ++j) {
            m.At(target, j) -= factor * m.At(row, j);
        }
    }
}

// The first row from `fromRow` down with a non-zero entry in `column`, or -1.
int RowWithEntry(const CExactMatrix& m, int column, int fromRow) {
    for (int row = fromRow; row < m.Rows(); ++row) {
        if (sgn(m.At(row, column)) != 0) {
            return row;
        }
    }
    return -1;
}

// Forward elimination over the first `columns` columns: leading 1s, zeros below them.
// Returns the pivot column of each pivot row, top to bottom.
std::vector<int> ForwardEliminate(CExactMatrix& m, int columns) {
    std::vector<int> pivotColumns;
    int row = 0;
    for (int column = 0; column < columns && row < m.Rows(); ++column) {
        const int found = RowWithEntry(m, column, row);
        // A column without a pivot does not use up a row. For the rows 0 0 2 and 0 3 1, column 0
        // is passed over and the pivot columns are 1 and 2.
        if (found < 0) {
            continue;
        }
        m.SwapRows(row, found);
        ClearColumn(m, row, column, row + 1, m.Rows());
        pivotColumns.push_back(column);
        ++row;
    }
    return pivotColumns;
}

// The run's text of cell (row, column), or nullptr when the run has no such cell.
const std::string* RunText(const CTextMatrix& run, int row, int column) {
    return run.Contains(row, column) ? &run.At(row, column) : nullptr;
}

} // namespace

CExactMatrix ExactRowReduction(CExactMatrix matrix) {
    const std::vector<int> pivots = ForwardEliminate(matrix, matrix.Columns());
    // Row 0 has nothing above it to clear. The pivots are already 1, so the scaling in ClearColumn
    // changes nothing here.
    for (int row = static_cast<int>(pivots.size()) - 1; row > 0; --row) {
        const int column = pivots[static_cast<std::size_t>(row)];
        // Entries above a pivot in the last column are left standing: the rows 1 2 3 and 0 0 1
        // come back unchanged.
        if (column == matrix.Columns() - 1) {
            continue;
        }
        ClearColumn(matrix, row, column, 0, row);
    }
    return matrix;
}

int ExactRank(const CExactMatrix& matrix, int columns) {
    // Elimination works in place, hence the copy. Limiting the columns gives the rank of the left
    // part alone: the rows 1 2 3 and 2 4 7 have rank 1 over two columns and 2 over three.
    CExactMatrix copy = matrix;
    return static_cast<int>(ForwardEliminate(copy, columns).size());
}

std::optional<CExactMatrix> ExactInverse(const CExactMatrix& matrix) {
    const int n = matrix.Rows();
    if (n != matrix.Columns()) {
        return std::nullopt;
    }
    CExactMatrix augmented(n, 2 * n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            augmented.At(row, column) = matrix.At(row, column);
        }
        // Only the diagonal of the right half is written; the rest of the identity relies on new
        // entries being 0.
        augmented.At(row, n + row) = 1;
    }
    for (int column = 0; column < n; ++column) {
        const int found = RowWithEntry(augmented, column, column);
        // No pivot from this row down means the matrix is singular: for the rows 1 2 and 2 4 the
        // second becomes 0 0 after the first step.
        if (found < 0) {
            return std::nullopt;
        }
        augmented.SwapRows(column, found);
        // Clears above and below the pivot, so the left half ends as the identity and the right
        // half as the inverse.
        ClearColumn(augmented, column, column, 0, n);
    }
    CExactMatrix inverse(n, n);
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            inverse.At(row, column) = augmented.At(row, n + column);
        }
    }
    return inverse;
}

std::optional<CRoundedDifference> FirstRoundedDifference(const CExactMatrix& exact,
                                                         const CTextMatrix& run) {
    for (int row = 0; row < exact.Rows(); ++row) {
        for (int column = 0; column < exact.Columns(); ++column) {
            const std::string* text = RunText(run, row, column);
            const auto shown = text ? ParseExactDecimal(*text) : std::nullopt;
            // A cell the run lacks, or a text with no exact value, counts as a difference. The
            // shown text is not rounded itself: for 1/3, "0.33" matches and "0.333" does not.
            if (!shown || *shown != RoundToHundredths(exact.At(row, column))) {
                return CRoundedDifference{row, column};
            }
        }
    }
    return std::nullopt;
}

std::string RoundedComparisonLine(const CExactMatrix& exact, const CTextMatrix& run) {
    const auto difference = FirstRoundedDifference(exact, run);
    if (!difference) {
        return "The two-decimal run reached the same matrix, rounded to two decimals.";
    }
    // Looked up again because the difference carries only the position; it is null when the run
    // has no such cell.
    const std::string* text = RunText(run, difference->row, difference->column);
    const std::string shown = text ? *text : std::string("nothing");
    const CFraction& value = exact.At(difference->row, difference->column);
    return "The two-decimal run differs first at row " + std::to_string(difference->row) +
           ", column " + std::to_string(difference->column) + ": it shows " + shown +
           " where the exact value " + FractionText(value) + " rounds to " +
           HundredthsText(RoundToHundredths(value)) + ".";
}
