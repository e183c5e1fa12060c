#include "ResultSheet.h"

#include <algorithm>

namespace {

using Line = std::vector<const CSheetCell*>;

CPoint Middle(const CRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool IsBlank(const CSheetCell* cell) {
    return cell->text.empty();
}

// An empty static drawn around other texts (a frame or panel behind a table) is no cell.
bool EnclosesAnother(const CSheetCell& cell, const std::vector<CSheetCell>& cells) {
    return std::any_of(cells.begin(), cells.end(), [&](const CSheetCell& other) {
        return &other != &cell && cell.rect.PtInRect(Middle(other.rect));
    });
}

// Two cells stand in one column when each one's horizontal middle lies within the other.
bool ShareColumn(const CSheetCell& a, const CSheetCell& b) {
    const int middleA = Middle(a.rect).x;
    const int middleB = Middle(b.rect).x;
    return middleA >= b.rect.left && middleA < b.rect.right && middleB >= a.rect.left &&
           middleB < a.rect.right;
}

// Whether a text of one of the lines stands in the column of cell.
bool TextInColumn(const CSheetCell& cell, std::vector<Line>::const_iterator first,
                  std::vector<Line>::const_iterator last) {
    return std::any_of(first, last, [&](const Line& line) {
        return std::any_of(line.begin(), line.end(), [&](const CSheetCell* other) {
            return !IsBlank(other) && ShareColumn(cell, *other);
        });
    });
}

// The cells as lines: a cell whose vertical middle lies within the height of a line's first
// (topmost) cell joins that line; the lines from top to bottom, each from left to right.
std::vector<Line> Lines(std::vector<const CSheetCell*> cells) {
    std::stable_sort(cells.begin(), cells.end(), [](const CSheetCell* a, const CSheetCell* b) {
        return a->rect.top < b->rect.top;
    });
    std::vector<Line> lines;
    auto first = cells.begin();
    while (first != cells.end()) {
        const int bandBottom = (*first)->rect.bottom;
        const auto end = std::find_if(first + 1, cells.end(), [&](const CSheetCell* cell) {
            return Middle(cell->rect).y >= bandBottom;
        });
        Line line(first, end);
        std::stable_sort(line.begin(), line.end(), [](const CSheetCell* a, const CSheetCell* b) {
            return a->rect.left < b->rect.left;
        });
        lines.push_back(std::move(line));
        first = end;
    }
    return lines;
}

} // namespace

std::string LayOutSheet(std::vector<CSheetCell> cells) {
    std::vector<const CSheetCell*> placed;
    for (const CSheetCell& cell : cells) {
        if (!cell.text.empty() || !EnclosesAnother(cell, cells)) {
            placed.push_back(&cell);
        }
    }
    const std::vector<Line> lines = Lines(std::move(placed));
    std::string sheet;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // Empty cells at the end of a line move nothing in a spreadsheet: they are left out.
        const auto end = std::find_if_not(line->rbegin(), line->rend(), IsBlank).base();
        if (end == line->begin()) {
            // A line of empty cells only is an empty row of a table when two or more of its
            // cells stand in columns of texts above and below it; a single empty text (a
            // message line with nothing to say) adds nothing.
            const auto inColumns = std::count_if(line->begin(), line->end(), [&](const auto* cell) {
                return TextInColumn(*cell, lines.begin(), line) &&
                       TextInColumn(*cell, line + 1, lines.end());
            });
            if (inColumns >= 2) {
                sheet += '\n';
            }
            continue;
        }
        for (auto cell = line->begin(); cell != end; ++cell) {
            sheet += (*cell)->text;
            sheet += cell + 1 != end ? '\t' : '\n';
        }
    }
    return sheet;
}
