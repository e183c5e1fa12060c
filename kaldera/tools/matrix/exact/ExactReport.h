#pragma once

#include "ExactMatrix.h"

#include <string>
#include <vector>

// What the exact-result window shows: a heading, the matrix as fractions in lowest terms
// (none when there is no matrix to show) and the lines below it. Each cell also has what a
// screen reader says after its text: its place, counted from 0 as the tools count rows, and
// the fraction in words ("row 1, column 0: minus 1 over 9").
struct CExactReport {
    std::string heading;
    CTextMatrix cells;
    std::vector<std::string> lines;
    CTextMatrix cellDescriptions;
};

// The row reduction of the typed augmented matrix, whether the system has a unique solution,
// infinitely many or none, and how the two-decimal run's final matrix compares with it.
CExactReport ExactReductionReport(const CTextMatrix& typed, const CTextMatrix& twoDecimalRun);

// The inverse of the typed matrix, or that it has none, and how the two-decimal run's
// inverse compares with it (twoDecimalRun empty: that run found no inverse).
CExactReport ExactInverseReport(const CTextMatrix& typed, const CTextMatrix& twoDecimalRun);

// The report as plain text: the matrix, each row's fractions separated by tabs, then the
// lines, each line ended by a line break.
std::string ExactReportText(const CExactReport& report);
