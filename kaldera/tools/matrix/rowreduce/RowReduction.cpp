/*
 * Reduces a matrix by stages, so that a caller can stop after each visible row operation or run to
 * the end. Reset loads the typed texts and rewinds; Step and Result both go through Advance, which
 * calls Perform until a message appears or the run finishes. The forward stages find a pivot,
 * bring it up, scale it to 1 and clear the cells below it; the backward stages then clear the
 * cells above each pivot, from the last row up. Stages pass their position on through m_stage,
 * m_pivotRow, m_pivotColumn and m_targetRow, whose meaning changes in the backward half.
 */
#include "RowReduction.h"

#include "ExactSingularity.h"
#include "NumberText.h"
#include "StringTable.h"

#include <utility>

namespace {

// Messages count rows from 0, as the code does: the top row is "row 0".
std::string RowNumber(int row) {
    return std::to_string(row);
}

} // namespace

std::optional<std::string> EndingMessage(RowReductionEnding ending) {
    switch (ending) {
    case RowReductionEnding::Completed:
        return LoadResString(IDS_COMPLETED);
    case RowReductionEnding::NotInvertible:
        return LoadResString(IDS_NOT_INVERTIBLE);
    case RowReductionEnding::NothingToDo:
        break;
    }
    return std::nullopt;
}

CRowReduction::CRowReduction(RowReductionKind kind) : m_kind(kind) {}

const CTextMatrix& CRowReduction::EntryTexts() const {
    return Gaussian() ? m_entries : m_working;
}

const CTextMatrix& CRowReduction::DisplayTexts() const {
    return Gaussian() ? m_working : m_companion;
}

// The snapshot of an earlier run may still be in m_runStart after Reset, so RunStarted is asked
// first; until a new run starts, the entries count.
const CTextMatrix& CRowReduction::TypedMatrix() const {
    return !Gaussian() && RunStarted() && !m_runStart.IsEmpty() ? m_runStart : EntryTexts();
}

void CRowReduction::SetSize(int rows, int columns) {
    m_rows = rows;
    m_columns = columns;
    m_entries = CTextMatrix(rows, columns, "0");
    m_working = CTextMatrix(rows, columns, "0");
    m_companion = Gaussian() ? CTextMatrix() : CTextMatrix(rows, columns, "0");
    m_runStart = CTextMatrix();
    m_resultUntouched = true;
    // Marked as completed so that Step and Result do nothing until Reset has supplied entries.
    m_completed = true;
    Restart();
}

void CRowReduction::Restart() {
    m_cells.reset();
    m_ending.reset();
    m_stage = Stage::Start;
    m_pivotColumn = -1;
    m_pivotRow = 0;
    m_targetRow = 1;
    m_operations = 0;
}

void CRowReduction::Reset(const CTextMatrix& entries, RowArithmetic arithmetic) {
    CTextMatrix& typed = Gaussian() ? m_entries : m_working;
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            typed.At(r, c) = entries.Get(r, c);
        }
    }
    m_arithmetic = arithmetic;
    m_completed = false;
    // The result cells are rewritten only if a run touched them. After SetSize an inverse
    // companion therefore stays all "0" until StartRun writes the identity.
    if (!m_resultUntouched) {
        if (Gaussian()) {
            m_working.Fill("0");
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

std::optional<std::string> CRowReduction::Advance(bool runToEnd) {
    if (m_completed) {
        return std::nullopt;
    }
    m_resultUntouched = false;
    // The sequence ends by itself (the pivot row only goes down, the back-substitution row
    // only up); the bound only keeps a run from going on should that ever fail.
    const int bound = 4 * (m_rows + 2) * (m_rows + m_columns + 2);
    std::optional<std::string> last;
    while (!m_completed) {
        if (++m_operations > bound) {
            Finish(RowReductionEnding::Completed);
            break;
        }
        if (std::optional<std::string> message = Perform()) {
            // Result keeps overwriting this and so returns the last message, while Step leaves the
            // loop at the first one.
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
        // The backward search starts at the last row. If another pivot search comes first, this
        // value does no harm, because Divide sets the target row again.
        m_targetRow = m_rows - 1;
        return std::nullopt;
    case Stage::BackPivotSearch:
        return SearchBackPivot();
    case Stage::BackSubstitute:
        return BackSubstitute();
    case Stage::End:
        return EndRun();
    }
    return Finish(RowReductionEnding::Completed);
}

std::optional<std::string> CRowReduction::Finish(RowReductionEnding ending) {
    m_completed = true;
    m_ending = ending;
    return EndingMessage(ending);
}

std::optional<std::string> CRowReduction::StartRun() {
    if (Gaussian()) {
        m_cells = MakeRunCells(m_arithmetic, m_working, nullptr);
        for (int r = 0; r < m_rows; ++r) {
            for (int c = 0; c < m_columns; ++c) {
                m_cells->StartFromTyped(r, c, m_entries.At(r, c));
            }
        }
    } else {
        WriteIdentity();
        // The snapshot is taken before any operation, as an inverse run overwrites the typed texts
        // in m_working; TypedMatrix and EndRun need the original.
        m_runStart = m_working;
        m_cells = MakeRunCells(m_arithmetic, m_working, &m_companion);
    }
    m_pivotRow = 0;
    m_stage = Stage::PivotSearch;
    return std::nullopt;
}

// Takes the leftmost column with a nonzero cell at or below the pivot row. An inverse run first
// looks for a zero row, each time it comes here, and stops as not invertible. A Gaussian search
// includes the right-hand column, so a row 0 0 | 5 still gets a pivot and is scaled to 0 0 | 1.
std::optional<std::string> CRowReduction::SearchPivot() {
    if (!Gaussian() && HasZeroRow()) {
        return Finish(RowReductionEnding::NotInvertible);
    }
    for (int c = 0; c < m_columns; ++c) {
        for (int r = m_pivotRow; r < m_rows; ++r) {
            if (!m_cells->IsZero(r, c)) {
                m_pivotColumn = c;
                m_stage = Stage::Interchange;
                return std::nullopt;
            }
        }
    }
    if (m_pivotRow == 0) {
        return Finish(RowReductionEnding::NothingToDo); // an all-zero matrix
    }
    m_stage = Stage::BackPivotSearch;
    m_targetRow = m_rows - 1;
    return std::nullopt;
}

// Swaps only when the pivot cell is zero, and then with the first usable row below, not the one
// with the largest value. For rows {0, 2} and {3, 1} the message is "Interchange row 0 with row
// 1".
std::optional<std::string> CRowReduction::Interchange() {
    const int c = m_pivotColumn;
    const int p = m_pivotRow;
    m_stage = Stage::Divide;
    if (!m_cells->IsZero(p, c)) {
        return std::nullopt;
    }
    for (int k = p + 1; k < m_rows; ++k) {
        if (!m_cells->IsZero(k, c)) {
            m_cells->SwapRows(p, k);
            return "Interchange row " + RowNumber(p) + " with row " + RowNumber(k);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CRowReduction::Divide() {
    const int c = m_pivotColumn;
    const int p = m_pivotRow;
    m_stage = Stage::Eliminate;
    m_targetRow = p + 1;
    // Already 1; 0 cannot be after the interchange, and is never divided by.
    if (m_cells->IsOne(p, c) || m_cells->IsZero(p, c)) {
        return std::nullopt;
    }
    // Copied before the division, which changes this cell; the message must name the old pivot.
    const std::string pivotText = m_working.At(p, c);
    m_cells->DivideRow(p, c);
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
    // Advanced before the zero test, so that a row needing no work is passed over; otherwise the
    // same row would come up again until the bound ended the run.
    ++m_targetRow;
    if (m_cells->IsZero(t, c)) {
        return std::nullopt;
    }
    // Below a pivot of 1, a cell holding 3 is cleared with the multiple -3, which the message
    // shows as "-3.00".
    const double g = m_cells->AddMultipleOfRow(p, t, c, c);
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
    const int last = Gaussian() ? m_columns - 1 : m_columns;
    // The first 1 from the left is taken as the pivot. A row without one, such as a zero row, is
    // passed over and the search moves up.
    for (int j = 0; j < last; ++j) {
        if (m_cells->IsOne(b, j)) {
            m_backColumn = j;
            m_pivotRow = b - 1; // the first row reduced with it
            m_stage = Stage::BackSubstitute;
            return std::nullopt;
        }
    }
    m_targetRow = b - 1;
    return std::nullopt;
}

// Here the roles are exchanged: m_targetRow holds the pivot's row and m_pivotRow the row being
// changed, which climbs from b - 1 to 0. Unlike Eliminate, it does not skip rows that already hold
// a zero in the pivot's column, so every row above gives a message and takes one Step.
std::optional<std::string> CRowReduction::BackSubstitute() {
    const int b = m_targetRow;
    const int t = m_pivotRow;
    if (t < 0) {
        // The rows above are done, so the search goes on with the next row up.
        m_targetRow = b - 1;
        m_stage = Stage::BackPivotSearch;
        return std::nullopt;
    }
    --m_pivotRow;
    const double g = m_cells->AddMultipleOfRow(b, t, m_backColumn, 0);
    return "Backward Sub: " + FormatFixed(g, 2) + " times row " + RowNumber(b) +
           " was added to row " + RowNumber(t);
}

std::optional<std::string> CRowReduction::EndRun() {
    // Two-decimal rounding can hide the zero row of a singular matrix: the matrix the run
    // started from decides. (An exact run always meets that zero row.)
    if (!Gaussian() && m_arithmetic == RowArithmetic::TwoDecimals &&
        IsExactlySingular(m_runStart)) {
        return Finish(RowReductionEnding::NotInvertible);
    }
    return Finish(RowReductionEnding::Completed);
}

void CRowReduction::WriteIdentity() {
    for (int r = 0; r < m_companion.Rows(); ++r) {
        for (int c = 0; c < m_companion.Columns(); ++c) {
            // One character assigned, not a literal: GCC 12's -Wrestrict misreads the latter.
            m_companion.At(r, c).assign(1, r == c ? '1' : '0');
        }
    }
}

// Needs m_cells, so it may be called only once StartRun has made them. The inner loop stops at a
// row's first nonzero cell.
bool CRowReduction::HasZeroRow() const {
    for (int r = 0; r < m_rows; ++r) {
        bool zero = true;
        for (int c = 0; c < m_columns && zero; ++c) {
            zero = m_cells->IsZero(r, c);
        }
        if (zero) {
            return true;
        }
    }
    return false;
}
