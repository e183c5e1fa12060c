#include "ResultSheet.h"

#include <algorithm>

std::string LayOutSheet(std::vector<CSheetCell> cells) {
    std::stable_sort(cells.begin(), cells.end(), [](const CSheetCell& a, const CSheetCell& b) {
        return a.rect.top < b.rect.top;
    });
    std::string sheet;
    std::size_t first = 0;
    while (first < cells.size()) {
        const CRect& band = cells[first].rect;
        std::size_t end = first + 1;
        while (end < cells.size() &&
               (cells[end].rect.top + cells[end].rect.bottom) / 2 < band.bottom) {
            ++end;
        }
        std::stable_sort(
            cells.begin() + static_cast<std::ptrdiff_t>(first),
            cells.begin() + static_cast<std::ptrdiff_t>(end),
            [](const CSheetCell& a, const CSheetCell& b) { return a.rect.left < b.rect.left; });
        for (std::size_t k = first; k < end; ++k) {
            sheet += cells[k].text;
            sheet += k + 1 < end ? '\t' : '\n';
        }
        first = end;
    }
    return sheet;
}
