#pragma once

#include "textwin/TCell.h"
#include "textwin/TPoint.h"

#include <string>
#include <vector>

namespace textwin {

// The whole screen as cells: views draw into it, the back end shows it, tests read it as text.
class TCellGrid {
public:
    TCellGrid() = default;
    explicit TCellGrid(TPoint size) { Resize(size); }

    void Resize(TPoint size);
    TPoint Size() const { return m_size; }
    bool InRange(TPoint p) const {
        return p.x >= 0 && p.y >= 0 && p.x < m_size.x && p.y < m_size.y;
    }

    TCell& At(TPoint p) { return m_cells[Index(p)]; }
    const TCell& At(TPoint p) const { return m_cells[Index(p)]; }

    // One row as UTF-8 text, the tails of wide characters left out.
    std::string RowText(int y) const;
    // All rows joined by line feeds.
    std::string ToString() const;

private:
    std::size_t Index(TPoint p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(m_size.x) +
               static_cast<std::size_t>(p.x);
    }

    TPoint m_size;
    std::vector<TCell> m_cells;
};

} // namespace textwin
