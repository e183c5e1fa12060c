/*
 * Sizes the row-by-row cell store and reads it back as UTF-8 text.
 */
#include "textwin/TCellGrid.h"

#include "textwin/TTextDecoder.h"

namespace textwin {

void TCellGrid::Resize(TPoint size) {
    m_size = {std::max(size.x, 0), std::max(size.y, 0)};
    // Assigning resets the existing cells too, so a call with an unchanged size still blanks the
    // grid. Negative sizes count as 0.
    m_cells.assign(static_cast<std::size_t>(m_size.x) * static_cast<std::size_t>(m_size.y),
                   TCell{});
}

std::string TCellGrid::RowText(int y) const {
    std::string row;
    for (int x = 0; x < m_size.x; ++x) {
        const TCell& cell = At({x, y});
        if (!cell.wideTail)
            AppendUtf8(row, cell.ch);
    }
    return row;
}

std::string TCellGrid::ToString() const {
    std::string text;
    for (int y = 0; y < m_size.y; ++y) {
        if (y > 0)
            text += '\n';
        text += RowText(y);
    }
    return text;
}

} // namespace textwin
