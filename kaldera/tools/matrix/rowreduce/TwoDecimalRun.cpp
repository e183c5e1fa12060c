/*
 * Runs the row reduction from start to end on in-memory cell tables, with no grid involved, and
 * hands back the display cells.
 */
#include "TwoDecimalRun.h"

#include "StringTable.h"

std::optional<CCellTextTable::Rows> TwoDecimalResult(RowReductionKind kind,
                                                     const CCellTextTable::Rows& typed) {
    const int rows = static_cast<int>(typed.size());
    const int columns = typed.empty() ? 0 : static_cast<int>(typed.front().size());
    CCellTextTable entry(typed);
    CCellTextTable display(columns, rows);
    CRowReduction run(kind, entry, display);
    run.SetSize(columns, rows);
    run.Reset();
    const std::optional<std::string> last = run.Result();
    // A run on a singular matrix leaves numbers in the display cells too, so the last message
    // decides.
    if (kind == RowReductionKind::Inverse && last != LoadResString(IDS_COMPLETED)) {
        return std::nullopt;
    }
    return display.Texts();
}
