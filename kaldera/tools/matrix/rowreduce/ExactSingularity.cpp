#include "ExactSingularity.h"

#include "ExactReduction.h"

bool IsExactlySingular(const std::vector<std::string>& texts, int size) {
    if (size <= 0 ||
        texts.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
        return false;
    }
    CExactMatrix matrix(size, size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const auto value =
                ParseExactDecimal(texts[static_cast<std::size_t>(row * size + column)]);
            if (!value) {
                return false; // not a plain decimal: nothing proven
            }
            matrix.At(row, column) = *value;
        }
    }
    return ExactRank(matrix, size) < size;
}
