/*
 * Turns typed cell texts into the report of an exact calculation. Both report builders take the
 * same path: the texts are read as fractions, reduced or inverted, written back as fraction texts
 * with their descriptions, and followed by lines of conclusions. A cell that cannot be read, or a
 * singular matrix, ends that path early with a line in place of the cells. The report is plain
 * data, so flattening it to text needs no further arithmetic.
 */
#include "ExactReport.h"

#include "ExactReduction.h"

namespace {

// The report's cells and their descriptions for the matrix.
void ShowCells(const CExactMatrix& matrix, CExactReport& report) {
    report.cells = CTextMatrix(matrix.Rows(), matrix.Columns());
    report.cellDescriptions = CTextMatrix(matrix.Rows(), matrix.Columns());
    for (int row = 0; row < matrix.Rows(); ++row) {
        for (int column = 0; column < matrix.Columns(); ++column) {
            const CFraction& value = matrix.At(row, column);
            report.cells.At(row, column) = FractionText(value);
            report.cellDescriptions.At(row, column) = "row " + std::to_string(row) + ", column " +
                                                      std::to_string(column) + ": " +
                                                      FractionInWords(value);
        }
    }
}

// The rank of the first `columns` columns of a matrix in row echelon form: its rows with a
// non-zero entry among them.
int EchelonRank(const CExactMatrix& echelon, int columns) {
    int rank = 0;
    for (int row = 0; row < echelon.Rows(); ++row) {
        for (int column = 0; column < columns; ++column) {
            // The fractions are exact, so the sign test needs no tolerance, and one non-zero entry
            // is enough to count the row.
            if (sgn(echelon.At(row, column)) != 0) {
                ++rank;
                break;
            }
        }
    }
    return rank;
}

// Whether the system has one solution, infinitely many or none, read off its row-reduced
// augmented matrix.
std::string SolutionLine(const CExactMatrix& reduced) {
    const int unknowns = reduced.Columns() - 1;
    const int rank = EchelonRank(reduced, unknowns);
    // This test has to come before the next one. {{1, 1}, {1, 2}} reduces to {{1, 1}, {0, 1}}:
    // rank 1 equals its one unknown, yet the second row says 0 = 1, which shows only in the rank
    // over all columns, 2.
    if (EchelonRank(reduced, reduced.Columns()) > rank) {
        return "The equations contradict each other: the system has no solution.";
    }
    if (rank == unknowns) {
        return "The system has a unique solution.";
    }
    // Fewer pivots than unknowns leave an unknown free. Singular is a word for square matrices, so
    // two equations in three unknowns get the plain wording.
    return reduced.Rows() == unknowns
               ? "The coefficient matrix is singular: the system has infinitely many solutions."
               : "The system has infinitely many solutions.";
}

const char* const kUnreadable = "A cell holds a number that cannot be read exactly.";

} // namespace

CExactReport ExactReductionReport(const CTextMatrix& typed, const CTextMatrix& twoDecimalRun) {
    CExactReport report{"Reduced matrix", {}, {}, {}};
    const auto matrix = ExactMatrixFromTexts(typed);
    if (!matrix) {
        report.lines.push_back(kUnreadable);
        return report;
    }
    const CExactMatrix reduced = ExactRowReduction(*matrix);
    ShowCells(reduced, report);
    report.lines.push_back(SolutionLine(reduced));
    report.lines.push_back(RoundedComparisonLine(reduced, twoDecimalRun));
    return report;
}

CExactReport ExactInverseReport(const CTextMatrix& typed, const CTextMatrix& twoDecimalRun) {
    CExactReport report{"Inverse", {}, {}, {}};
    const auto matrix = ExactMatrixFromTexts(typed);
    if (!matrix) {
        report.lines.push_back(kUnreadable);
        return report;
    }
    const auto inverse = ExactInverse(*matrix);
    if (!inverse) {
        report.lines.push_back("The matrix is singular: it has no inverse.");
        // Rounding can turn an exact zero into a small non-zero pivot, so the other run may hold
        // an inverse here.
        if (!twoDecimalRun.IsEmpty()) {
            report.lines.push_back("The two-decimal run gave an inverse all the same.");
        }
        return report;
    }
    ShowCells(*inverse, report);
    report.lines.push_back(twoDecimalRun.IsEmpty()
                               ? "The two-decimal run found no inverse."
                               : RoundedComparisonLine(*inverse, twoDecimalRun));
    return report;
}

std::string ExactReportText(const CExactReport& report) {
    std::string text;
    for (int row = 0; row < report.cells.Rows(); ++row) {
        for (int column = 0; column < report.cells.Columns(); ++column) {
            // The tab goes before each cell but the first, so no row ends in one.
            text += (column > 0 ? "\t" : "") + report.cells.At(row, column);
        }
        text += "\n";
    }
    for (const std::string& line : report.lines) {
        text += line + "\n";
    }
    return text;
}
