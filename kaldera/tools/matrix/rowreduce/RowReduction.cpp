/*
 * Reduces a matrix of cell texts by row operations, as a machine of stages. Advance calls Perform
 * repeatedly; the handler for m_stage does one piece of work, sets the next stage and returns a
 * message when there is something to report. Pivot search, interchange, division and elimination
 * work down the rows, then back pivot search and back-substitution work up them. Numbers live only
 * in the texts, so each operation starts from the rounded results of the one before. SetSize
 * leaves the run completed, so Reset has to come before the first Step or Result.
 */
#include "RowReduction.h"

#include "ExactSingularity.h"
#include "NumberText.h"
#include "Overflow.h"
#include "StringTable.h"

#include <cstdlib>
#include <utility>

namespace {

std::string RowNumber(int row) {
    return std::to_string(row);
}

} // namespace

// The tables are used in place, not copied, and must outlive this object. A null source reads as
// zeros; without a companion the row operations touch the working matrix alone.
CRowReduction::CRowReduction(RowReductionKind kind, CCellTexts* source, CCellTexts& working,
                             CCellTexts* companion)
    : m_kind(kind), m_source(source), m_working(working), m_companion(companion) {}

// A Gaussian run copies the entry into the display and reduces it there. An inverse run reduces
// the entry itself, while the display goes from the identity to the inverse.
CRowReduction::CRowReduction(RowReductionKind kind, CCellTexts& entry, CCellTexts& display)
    : CRowReduction(kind, kind == RowReductionKind::Gaussian ? &entry : nullptr,
                    kind == RowReductionKind::Gaussian ? display : entry,
                    kind == RowReductionKind::Gaussian ? nullptr : &display) {}

void CRowReduction::SetSize(int columns, int rows) {
    m_columns = columns;
    m_rows = rows;
    m_resultUntouched = true;
    m_completed = true;
    m_startTexts.clear();
    Restart();
}

void CRowReduction::Restart() {
    m_stage = Stage::Start;
    m_pivotColumn = -1;
    m_pivotRow = 0;
    m_targetRow = 1;
    m_operations = 0;
}

// Clears the result only if a run has started since the last clearing. For an inverse that means
// the companion; the working matrix stays as the run left it.
void CRowReduction::Reset() {
    m_completed = false;
    if (!m_resultUntouched) {
        if (m_kind == RowReductionKind::Gaussian) {
            for (int c = 0; c < m_columns; ++c) {
                for (int r = 0; r < m_rows; ++r) {
                    m_working.SetCellText(c, r, "0");
                }
            }
        } else {
            WriteIdentity();
        }
        m_resultUntouched = true;
    }
    Restart();
}

std::optional<std::string> CRowReduction::Step() {
    return Advance(false);
}

std::optional<std::string> CRowReduction::Result() {
    return Advance(true);
}

// Stages without a message are passed over silently, so one Step may go through several: a pivot
// that is already 1 leads straight on to the elimination. A completed run returns nothing.
std::optional<std::string> CRowReduction::Advance(bool runToEnd) {
    if (m_completed) {
        return std::nullopt;
    }
    m_resultUntouched = false;
    OverflowFlag = 0;
    // The sequence ends by itself (the pivot row only goes down, the back-substitution row
    // only up); the bound only keeps a run from going on should that ever fail.
    const int bound = 4 * (m_rows + 2) * (m_rows + m_columns + 2);
    std::optional<std::string> last;
    while (!m_completed) {
        // The count goes on across calls until Restart, so the bound covers the whole run: 4 x 5 x
        // 8 = 160 for a 3 x 3 matrix.
        if (++m_operations > bound) {
            Finish();
            break;
        }
        if (std::optional<std::string> message = Perform()) {
            // A run to the end overwrites each message with the next and returns only the last
            // one.
            last = std::move(message);
            if (!runToEnd) {
                break;
            }
        }
    }
    return last;
}

std::optional<std::string> CRowReduction::Perform() {
    switch (m_stage) {
    case Stage::Start:
        return StartRun();
    case Stage::PivotSearch:
        return SearchPivot();
    case Stage::Interchange:
        return Interchange();
    case Stage::Divide:
        return Divide();
    case Stage::Eliminate:
        return Eliminate();
    case Stage::NextPivotRow:
        ++m_pivotRow;
        m_stage = m_pivotRow >= m_rows ? Stage::BackPivotSearch : Stage::PivotSearch;
        // Meant for the back pivot search, which starts at the last row; on the way to another
        // pivot, Divide sets the target row anew.
        m_targetRow = m_rows - 1;
        return std::nullopt;
    case Stage::BackPivotSearch:
        return SearchBackPivot();
    case Stage::BackSubstitute:
        return BackSubstitute();
    case Stage::End:
        return EndRun();
    }
    Finish();
    return std::nullopt;
}

void CRowReduction::Finish() {
    m_completed = true;
}

std::optional<std::string> CRowReduction::StartRun() {
    if (m_kind == RowReductionKind::Gaussian) {
        for (int c = 0; c < m_columns; ++c) {
            for (int r = 0; r < m_rows; ++r) {
                std::string text = m_source ? m_source->GetCellText(c, r) : std::string("0");
                if (text.size() > 30) {
                    text.resize(30);
                }
                m_working.SetCellText(c, r, text);
            }
        }
    } else {
        WriteIdentity();
        // An inverse run overwrites its entry, so the texts are kept now for the test in EndRun,
        // row by row as IsExactlySingular expects them.
        m_startTexts.clear();
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                m_startTexts.push_back(m_working.GetCellText(c, r));
            }
        }
    }
    m_pivotRow = 0;
    m_stage = Stage::PivotSearch;
    return std::nullopt;
}

std::optional<std::string> CRowReduction::SearchPivot() {
    // Tested before each pivot, so it also catches rows that the elimination has emptied: 1 2 / 2
    // 4 becomes 1 2 / 0 0 after the first pivot.
    if (m_kind == RowReductionKind::Inverse && HasZeroRow()) {
        Finish();
        return LoadResString(IDS_NOT_INVERTIBLE);
    }
    // Takes the leftmost column with a number other than 0 at or below the pivot row. Columns
    // already done hold 0 there, so the search can begin at column 0 each time.
    for (int c = 0; c < m_columns; ++c) {
        for (int r = m_pivotRow; r < m_rows; ++r) {
            if (W(c, r) != 0) {
                m_pivotColumn = c;
                m_stage = Stage::Interchange;
                return std::nullopt;
            }
        }
    }
    if (m_pivotRow == 0) {
        Finish(); // an all-zero matrix: nothing to do, nothing to say
    } else {
        // Only zero rows are left, so the forward part ends early and the rows above go on to
        // back-substitution.
        m_stage = Stage::BackPivotSearch;
        m_targetRow = m_rows - 1;
    }
    return std::nullopt;
}

std::optional<std::string> CRowReduction::Interchange() {
    const int c = m_pivotColumn;
    const int p = m_pivotRow;
    // Set before any return, so that the division follows whether or not rows are exchanged.
    m_stage = Stage::Divide;
    if (W(c, p) != 0) {
        return std::nullopt;
    }
    for (int k = p + 1; k < m_rows; ++k) {
        if (W(c, k) == 0) {
            continue;
        }
        for (int j = 0; j < m_columns; ++j) {
            std::string upper = m_working.GetCellText(j, p);
            m_working.SetCellText(j, p, m_working.GetCellText(j, k));
            m_working.SetCellText(j, k, upper);
            // The companion takes each row operation done on the working matrix; leaving one out
            // would spoil the inverse.
            if (m_companion) {
                upper = m_companion->GetCellText(j, p);
                m_companion->SetCellText(j, p, m_companion->GetCellText(j, k));
                m_companion->SetCellText(j, k, upper);
            }
        }
        return "Interchange row " + RowNumber(p) + " with row " + RowNumber(k);
    }
    return std::nullopt;
}

std::optional<std::string> CRowReduction::Divide() {
    const int c = m_pivotColumn;
    const int p = m_pivotRow;
    m_stage = Stage::Eliminate;
    m_targetRow = p + 1;
    // The text and the value are both read before the cell is set to 1; the message and the
    // divisions below still need them.
    const std::string pivotText = m_working.GetCellText(c, p);
    const double v = W(c, p);
    if (v == 1 || v == 0) {
        return std::nullopt; // already 1; 0 cannot be after the interchange, and is never divided
                             // by
    }
    // SearchBackPivot looks for exactly 1. Cells to the left are 0 already, so the loop starts
    // after the pivot, whereas the companion row has to be divided from column 0.
    m_working.SetCellText(c, p, "1");
    for (int j = c + 1; j < m_columns; ++j) {
        SetW(j, p, W(j, p) / v);
    }
    if (m_companion) {
        for (int j = 0; j < m_columns; ++j) {
            SetR(j, p, R(j, p) / v);
        }
    }
    return "The row " + RowNumber(p) + " was divided by " + pivotText;
}

std::optional<std::string> CRowReduction::Eliminate() {
    const int c = m_pivotColumn;
    const int p = m_pivotRow;
    const int t = m_targetRow;
    if (t >= m_rows) {
        m_stage = Stage::NextPivotRow;
        return std::nullopt;
    }
    // One target row is handled per call, so that Step can show each row operation by itself.
    ++m_targetRow;
    // Read before the loop, whose first pass turns this cell into 0. With rows 1 2 and 3 4, the
    // factor is -3 and the second row becomes 0 -2.
    const double f = W(c, t);
    if (f == 0) {
        return std::nullopt;
    }
    const double g = -f;
    for (int j = c; j < m_columns; ++j) {
        SetW(j, t, W(j, t) + W(j, p) * g);
    }
    if (m_companion) {
        for (int j = 0; j < m_columns; ++j) {
            SetR(j, t, R(j, t) + R(j, p) * g);
        }
    }
    return FormatFixed(g, 2) + " times row " + RowNumber(p) + " was added to row " + RowNumber(t);
}

std::optional<std::string> CRowReduction::SearchBackPivot() {
    // m_targetRow holds the row searched now; row 0 is never searched.
    const int b = m_targetRow;
    if (b <= 0) {
        m_stage = Stage::End;
        return std::nullopt;
    }
    // The right-hand side of a Gaussian matrix never holds a back pivot.
    const int last = m_kind == RowReductionKind::Gaussian ? m_columns - 1 : m_columns;
    // Cells left of the pivot are 0, so the first 1 found is the pivot of the row. A row without
    // one is passed over, and the search goes on one row higher.
    for (int j = 0; j < last; ++j) {
        if (W(j, b) == 1) {
            m_backColumn = j;
            m_pivotRow = b - 1; // the first row reduced with it
            m_stage = Stage::BackSubstitute;
            return std::nullopt;
        }
    }
    m_targetRow = b - 1;
    return std::nullopt;
}

// The two row members change roles here: m_targetRow is the row holding the pivot, and m_pivotRow
// is the row being changed, which moves up to row 0.
std::optional<std::string> CRowReduction::BackSubstitute() {
    const int b = m_targetRow;
    const int t = m_pivotRow;
    if (t < 0) {
        m_targetRow = b - 1;
        m_stage = Stage::BackPivotSearch;
        return std::nullopt;
    }
    --m_pivotRow;
    // Read before the loop changes this cell. With rows 1 2 and 0 1, the factor is -2 and the
    // upper row becomes 1 0. A factor of 0 is not skipped, so each row above gives a message.
    const double g = -W(m_backColumn, t);
    for (int k = 0; k < m_columns; ++k) {
        SetW(k, t, W(k, b) * g + W(k, t));
    }
    if (m_companion) {
        for (int k = 0; k < m_columns; ++k) {
            SetR(k, t, R(k, b) * g + R(k, t));
        }
    }
    return "Backward Sub: " + FormatFixed(g, 2) + " times row " + RowNumber(b) +
           " was added to row " + RowNumber(t);
}

std::optional<std::string> CRowReduction::EndRun() {
    // The run is over with either message, and further calls return nothing until Reset.
    Finish();
    // Two-decimal rounding can hide the zero row of a singular matrix: the matrix the run
    // started from decides.
    if (m_kind == RowReductionKind::Inverse && IsExactlySingular(m_startTexts, m_rows)) {
        return LoadResString(IDS_NOT_INVERTIBLE);
    }
    return LoadResString(IDS_COMPLETED);
}

// Text that does not begin with a number reads as 0, as atof defines it.
double CRowReduction::W(int column, int row) const {
    return std::atof(m_working.GetCellText(column, row).c_str());
}

void CRowReduction::SetW(int column, int row, double value) {
    m_working.SetCellText(column, row, FormatResult(value));
}

// R and SetR need a companion; the callers test for one first.
double CRowReduction::R(int column, int row) const {
    return std::atof(m_companion->GetCellText(column, row).c_str());
}

void CRowReduction::SetR(int column, int row, double value) {
    m_companion->SetCellText(column, row, FormatResult(value));
}

void CRowReduction::WriteIdentity() {
    if (!m_companion) {
        return;
    }
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            m_companion->SetCellText(c, r, c == r ? "1" : "0");
        }
    }
}

// Judges the working texts as they stand now, rounded results included.
bool CRowReduction::HasZeroRow() const {
    for (int r = 0; r < m_rows; ++r) {
        bool zero = true;
        for (int c = 0; c < m_columns && zero; ++c) {
            zero = W(c, r) == 0;
        }
        if (zero) {
            return true;
        }
    }
    return false;
}
