/*
 * Repeats a finished two-decimal run in exact fractions and compares the two as displayed text, so
 * a difference too small to show does not count.
 */
#include "RoundingNotice.h"

#include "ExactReduction.h"
#include "NumberText.h"

#include <cstdlib>

namespace {

// A value as a cell of the run shows it, with "-0" read as "0".
std::string Shown(double value) {
    std::string text = FormatResultNumber(value);
    return text == "-0" ? std::string("0") : text;
}

// Whether every cell of the run shows what the exact matrix shows once rounded.
bool ShowsTheSame(const CTextMatrix& run, const CExactMatrix& exact) {
    if (run.Rows() != exact.Rows() || run.Columns() != exact.Columns()) {
        return false;
    }
    for (int row = 0; row < run.Rows(); ++row) {
        for (int column = 0; column < run.Columns(); ++column) {
            // Both sides pass through the same formatting; comparing the raw cell text could
            // report a mere difference in notation.
            if (Shown(std::atof(run.At(row, column).c_str())) !=
                Shown(NearestDouble(exact.At(row, column)))) {
                return false;
            }
        }
    }
    return true;
}

CExactMatrix Identity(int size) {
    CExactMatrix identity(size, size);
    for (int i = 0; i < size; ++i) {
        identity.At(i, i) = 1;
    }
    return identity;
}

} // namespace

bool RoundingChangedResult(const CRowReduction& run) {
    const std::optional<RowReductionEnding> ending = run.Ending();
    if (run.Arithmetic() != RowArithmetic::TwoDecimals || !ending ||
        *ending == RowReductionEnding::NothingToDo) {
        return false;
    }
    const std::optional<CExactMatrix> typed = ExactMatrixFromTexts(run.TypedMatrix());
    if (!typed) {
        return false;
    }
    if (run.Kind() == RowReductionKind::Gaussian) {
        // For Gaussian the display grid alone holds the outcome.
        return !ShowsTheSame(run.DisplayTexts(), ExactRowReduction(*typed));
    }
    const std::optional<CExactMatrix> inverse = ExactInverse(*typed);
    const bool completed = *ending == RowReductionEnding::Completed;
    if (!inverse || !completed) {
        // Without an exact inverse, a run that did not complete agrees with the exact answer; if
        // just one of the two succeeded, rounding changed the verdict.
        return inverse.has_value() != completed;
    }
    // An inverse run should also have turned its working grid into the identity, so leftovers
    // there, such as 0.01 off the diagonal, count as a change.
    return !ShowsTheSame(run.DisplayTexts(), *inverse) ||
           !ShowsTheSame(run.EntryTexts(), Identity(typed->Rows()));
}
