#pragma once

#include "CellTextTable.h"
#include "RowReduction.h"

#include <optional>

// The matrix a whole run of the row reduction ends with, from the typed matrix (rows of cell
// texts): Gaussian, the reduced matrix; Inverse, the inverse, or nothing when the run finds
// the matrix not invertible.
std::optional<CCellTextTable::Rows> TwoDecimalResult(RowReductionKind kind,
                                                     const CCellTextTable::Rows& typed);
