#include "ExactSingularity.h"

#include "ExactReduction.h"

bool IsExactlySingular(const CTextMatrix& texts) {
    if (texts.IsEmpty() || texts.Rows() != texts.Columns()) {
        return false;
    }
    const auto matrix = ExactMatrixFromTexts(texts);
    // A text that is not a plain decimal proves nothing.
    return matrix && ExactRank(*matrix, texts.Columns()) < texts.Columns();
}
