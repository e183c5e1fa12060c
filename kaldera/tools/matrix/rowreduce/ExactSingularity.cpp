/*
 * Cuts the flat texts into rows, converts them to exact fractions and compares the rank with the
 * size.
 */
#include "ExactSingularity.h"

#include "ExactReduction.h"

bool IsExactlySingular(const std::vector<std::string>& texts, int size) {
    // The loop below steps by whole rows and needs an exact count to meet the end.
    if (size <= 0 ||
        texts.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
        return false;
    }
    std::vector<std::vector<std::string>> rows;
    for (auto first = texts.begin(); first != texts.end(); first += size) {
        rows.emplace_back(first, first + size);
    }
    const auto matrix = ExactMatrixFromTexts(rows);
    // A text that is not a plain decimal proves nothing.
    return matrix && ExactRank(*matrix, size) < size;
}
