/*
 * Decides singularity by comparing the exact rank of a square matrix with its column count.
 */
#include "ExactSingularity.h"

#include "ExactReduction.h"

bool IsExactlySingular(const CTextMatrix& texts) {
    if (texts.IsEmpty() || texts.Rows() != texts.Columns()) {
        return false;
    }
    CExactMatrix matrix(texts.Rows(), texts.Columns());
    for (int row = 0; row < texts.Rows(); ++row) {
        for (int column = 0; column < texts.Columns(); ++column) {
            const auto value = ExactOrDoubleValue(texts.At(row, column));
            if (!value) {
                return false;
            }
            matrix.At(row, column) = *value;
        }
    }
    // Rows {1, 2} and {2, 4} have rank 1, below 2 columns, so they are singular.
    return ExactRank(matrix, texts.Columns()) < texts.Columns();
}
