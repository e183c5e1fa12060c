#pragma once

#include "Matrix.h"
#include "RunCells.h"

#include <memory>
#include <optional>
#include <string>

// Row reduction one elementary row operation at a time, for the Gaussian Elimination and
// Matrix Inverse tools. The engine holds the texts both grids show (the dialog writes them
// into the cells after every change) and, during a run, the numbers behind them (RunCells.h).
//
// Gaussian: a run copies the entry texts into the display cells and reduces them to reduced
// row echelon form, the last column being the right-hand side. Inverse: the entry cells are
// the working matrix of n x n and every operation is applied to the display cells too, which
// start as the identity and end as the inverse.
enum class RowReductionKind { Gaussian, Inverse };

// How a run ended.
enum class RowReductionEnding {
    Completed,     // "Completed!"
    NotInvertible, // Matrix Inverse: "The matrix is not invertible!"
    NothingToDo,   // an all-zero matrix: no message
};

// The status line's text for an ending; none for NothingToDo.
std::optional<std::string> EndingMessage(RowReductionEnding ending);

class CRowReduction {
public:
    explicit CRowReduction(RowReductionKind kind);

    RowReductionKind Kind() const { return m_kind; }
    // A new grid size (after the grids were rebuilt): every cell "0", nothing to do until the
    // next Reset.
    void SetSize(int rows, int columns);
    // An entry cell changed; entries are every entry text now. Ready to run, in the given
    // arithmetic; once a run had started, the display cells (Gaussian: all "0") or the
    // companion (Inverse: the identity) are written afresh and the run starts again from the
    // beginning.
    void Reset(const CTextMatrix& entries, RowArithmetic arithmetic = RowArithmetic::TwoDecimals);
    // Performs operations up to and including the next one that shows a message; returns the
    // message, or nothing (the status line keeps its text) when there was none.
    std::optional<std::string> Step();
    // Performs every remaining operation; returns only the last message.
    std::optional<std::string> Result();

    bool Completed() const { return m_completed; }
    // How the last run ended; none before its end and after a reset.
    std::optional<RowReductionEnding> Ending() const { return m_ending; }
    // The arithmetic of the run under way or last made (the one Reset gave).
    RowArithmetic Arithmetic() const { return m_arithmetic; }
    // Whether a run has started since the last reset (Step or Result pressed).
    bool RunStarted() const { return !m_resultUntouched; }

    // What the entry and the display grid show now.
    const CTextMatrix& EntryTexts() const;
    const CTextMatrix& DisplayTexts() const;
    // The matrix a run works on: the entries, or for Inverse once a run has started the
    // matrix it started from.
    const CTextMatrix& TypedMatrix() const;

private:
    enum class Stage {
        Start,
        PivotSearch,
        Interchange,
        Divide,
        Eliminate,
        NextPivotRow,
        BackPivotSearch,
        BackSubstitute,
        End,
    };

    std::optional<std::string> Advance(bool runToEnd);
    // One stage of the sequence; the message when the stage did something visible.
    std::optional<std::string> Perform();
    std::optional<std::string> StartRun();
    std::optional<std::string> SearchPivot();
    std::optional<std::string> Interchange();
    std::optional<std::string> Divide();
    std::optional<std::string> Eliminate();
    std::optional<std::string> SearchBackPivot();
    std::optional<std::string> BackSubstitute();
    std::optional<std::string> EndRun();
    std::optional<std::string> Finish(RowReductionEnding ending);
    void Restart();

    bool Gaussian() const { return m_kind == RowReductionKind::Gaussian; }
    void WriteIdentity();
    bool HasZeroRow() const;

    RowReductionKind m_kind;
    RowArithmetic m_arithmetic = RowArithmetic::TwoDecimals;
    int m_rows = 0;
    int m_columns = 0;
    CTextMatrix m_entries;              // Gaussian: the typed texts
    CTextMatrix m_working;              // Gaussian: the display cells; Inverse: the entry cells
    CTextMatrix m_companion;            // Inverse: the display cells
    CTextMatrix m_runStart;             // Inverse: the working matrix the run started from
    std::unique_ptr<CRunCells> m_cells; // the numbers of the run under way

    bool m_resultUntouched = true;
    bool m_completed = true;
    std::optional<RowReductionEnding> m_ending;
    Stage m_stage = Stage::Start;
    int m_pivotColumn = -1;
    int m_pivotRow = 0;
    int m_targetRow = 1;
    int m_backColumn = 0;
    int m_operations = 0; // stages performed in this run (a defensive bound)
};
