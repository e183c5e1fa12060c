#pragma once

#include "CToolDialog.h"
#include "FractionIds.h"

#include <array>
#include <span>

// The frame of the tools whose function is the fraction of fourteen fields a .. n
// (IDC_FRACTION_A + k), F(X) = (aX^b + cX^d + eX^f + g) / (hX^i + jX^k + lX^m + n). The
// fraction fields come first in the field table, named by their letters: coefficients and
// constants -999 to 999, exponents 0 to 4, decimal, 0 at first; the tool's own fields follow.
class CFractionToolDialog : public CToolDialog {
public:
    using FractionNumbers = std::array<double, FractionFieldCount>;

    CFractionToolDialog(int templateId, unsigned long helpContext,
                        std::span<const CToolField> ownFields);

protected:
    // a .. n as the fields read now.
    FractionNumbers ReadFraction() const;
};
