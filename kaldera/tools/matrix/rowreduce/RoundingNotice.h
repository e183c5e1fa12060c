#pragma once

#include "RowReduction.h"

// What the main window's status bar says while rounding has changed a tool's result.
constexpr const char* kRoundingNotice =
    "Rounding to two decimals changed this result: Exact Result shows the exact one.";

// Whether rounding to two decimals changed what a finished two-decimal run shows: the exact
// reduction of the matrix the run started from would show other cells, each written as
// FormatResult writes it ("-0" counting as "0"), or Matrix Inverse's exact answer is the
// other one of "Completed!" and "The matrix is not invertible!". Never for a run still under
// way, an exact run, a Gaussian run ending without a message, or a typed text that is no
// plain decimal.
bool RoundingChangedResult(const CRowReduction& run);
