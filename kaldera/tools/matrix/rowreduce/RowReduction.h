#pragma once

#include "CellTexts.h"

#include <optional>
#include <string>
#include <vector>

// Row reduction one elementary row operation at a time, for the Gaussian Elimination and
// Matrix Inverse tools. The numbers live only in cell texts: every operation reads its cells
// (atof) and writes its results back as FormatResult texts, so the two-decimal rounding
// after each operation is part of the result.
//
// Gaussian: a run copies the entry cells into the working cells and reduces them to reduced
// row echelon form, the last column being the right-hand side. Inverse: the entry cells are
// the working matrix of n x n and every operation is applied to the companion cells too,
// which start as the identity and end as the inverse.
enum class RowReductionKind { Gaussian, Inverse };

class CRowReduction {
public:
    // Gaussian: source = entry cells, working = display cells, companion = nullptr.
    // Inverse: source = nullptr, working = entry cells, companion = display cells.
    CRowReduction(RowReductionKind kind, CCellTexts* source, CCellTexts& working,
                  CCellTexts* companion);
    // A tool's entry and display cells, put in those roles as the kind takes them.
    CRowReduction(RowReductionKind kind, CCellTexts& entry, CCellTexts& display);

    // A new grid size (after the grids were rebuilt): nothing to do until the next Reset.
    void SetSize(int columns, int rows);
    // An entry cell changed: ready to run; once a run had started, the working cells
    // (Gaussian: all "0") or the companion (Inverse: the identity) are written afresh and
    // the run starts again from the beginning.
    void Reset();
    // Performs operations up to and including the next one that shows a message; returns the
    // message, or nothing (the status line keeps its text) when there was none.
    std::optional<std::string> Step();
    // Performs every remaining operation; returns only the last message.
    std::optional<std::string> Result();

    bool Completed() const { return m_completed; }
    // Inverse: the working matrix the current run started from, row by row; empty before the
    // first run since the last size change.
    const std::vector<std::string>& RunStartTexts() const { return m_startTexts; }
    // Whether a run has started since the last reset (Step or Result pressed).
    bool RunStarted() const { return !m_resultUntouched; }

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
    void Finish();
    void Restart();

    double W(int column, int row) const;
    void SetW(int column, int row, double value);
    double R(int column, int row) const;
    void SetR(int column, int row, double value);
    void WriteIdentity();
    bool HasZeroRow() const;

    RowReductionKind m_kind;
    CCellTexts* m_source;
    CCellTexts& m_working;
    CCellTexts* m_companion;
    int m_columns = 0;
    int m_rows = 0;

    bool m_resultUntouched = true;
    bool m_completed = true;
    Stage m_stage = Stage::Start;
    int m_pivotColumn = -1;
    int m_pivotRow = 0;
    int m_targetRow = 1;
    int m_backColumn = 0;
    int m_operations = 0;                  // stages performed in this run (a defensive bound)
    std::vector<std::string> m_startTexts; // Inverse: the working matrix the run started from
};
