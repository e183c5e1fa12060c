#pragma once

#include "RowReduction.h"

#include <optional>

// The matrix a whole two-decimal run of the row reduction ends with, from the typed matrix:
// Gaussian, the reduced matrix; Inverse, the inverse, or nothing when the run finds the
// matrix not invertible.
std::optional<CTextMatrix> TwoDecimalResult(RowReductionKind kind, const CTextMatrix& typed);
