/*
 * Plays a separate row reduction from the typed matrix to its end and hands back the display
 * texts.
 */
#include "TwoDecimalRun.h"

std::optional<CTextMatrix> TwoDecimalResult(RowReductionKind kind, const CTextMatrix& typed) {
    CRowReduction run(kind);
    run.SetSize(typed.Rows(), typed.Columns());
    run.Reset(typed);
    run.Result();
    if (kind == RowReductionKind::Inverse && run.Ending() != RowReductionEnding::Completed) {
        return std::nullopt;
    }
    return run.DisplayTexts();
}
