/*
 * Turns the bytes a program writes to its terminal into a grid of cells, each cell a string so
 * that a multi-byte UTF-8 character fills just one. Feed is a state machine whose state, collected
 * parameters and unfinished character outlive the call, so a sequence may be split between two
 * reads. Text goes through Put and finished control sequences through Control, and both work on
 * the same zero-based cursor. Row, Shows and Dump only read the result.
 */
#include "CScreenModel.h"

#include <algorithm>
#include <cstdlib>

namespace ksolve::test {

CScreenModel::CScreenModel(int rows, int columns)
    : m_rows(rows), m_columns(columns), m_cells(rows, std::vector<std::string>(columns, " ")) {}

void CScreenModel::LineFeed() {
    // On the last row the top row is dropped and a blank one added below, so the cursor row stays
    // and the grid keeps its height.
    if (m_row == m_rows - 1) {
        m_cells.erase(m_cells.begin());
        m_cells.emplace_back(m_columns, " ");
    } else {
        ++m_row;
    }
}

void CScreenModel::Put(const std::string& character) {
    // The wrap waits for the next character. With 80 columns, the 80th character leaves the cursor
    // in column 79 and the 81st goes to column 0 of the next row. Wrapping at once would scroll
    // the screen as soon as its bottom right cell was filled.
    if (m_pendingWrap) {
        m_pendingWrap = false;
        m_column = 0;
        LineFeed();
    }
    m_cells[m_row][m_column] = character;
    if (m_column == m_columns - 1) {
        m_pendingWrap = true;
    } else {
        ++m_column;
    }
}

void CScreenModel::ClearCells(int row, int fromColumn, int toColumn) {
    for (int column = fromColumn; column < toColumn; ++column) {
        m_cells[row][column].assign(1, ' ');
    }
}

void CScreenModel::Control(char final, const std::string& parameters) {
    // A missing or zero parameter becomes a count of 1, so a bare 'A' moves up one row. The
    // unchanged value is kept for 'J', which looks for 2.
    const int first = parameters.empty() ? 0 : std::atoi(parameters.c_str());
    const int count = std::max(first, 1);
    m_pendingWrap = false;
    switch (final) {
    case 'A':
        m_row = std::max(m_row - count, 0);
        break;
    case 'B':
        m_row = std::min(m_row + count, m_rows - 1);
        break;
    case 'C':
        m_column = std::min(m_column + count, m_columns - 1);
        break;
    case 'D':
        m_column = std::max(m_column - count, 0);
        break;
    case 'G':
        // Columns in the sequence count from 1, so parameter 5 sets m_column to 4.
        m_column = std::min(count - 1, m_columns - 1);
        break;
    case 'H': {
        // Row and column count from 1: "3;10" gives m_row 2 and m_column 9. atoi stops at the
        // semicolon, and a part left out counts as 1.
        const std::size_t separator = parameters.find(';');
        const int row = parameters.empty() ? 1 : std::max(std::atoi(parameters.c_str()), 1);
        const int column = separator == std::string::npos
                               ? 1
                               : std::max(std::atoi(parameters.c_str() + separator + 1), 1);
        m_row = std::min(row, m_rows) - 1;
        m_column = std::min(column, m_columns) - 1;
        break;
    }
    case 'J':
        if (first == 2) {
            ++m_clears;
            for (int row = 0; row < m_rows; ++row) {
                ClearCells(row, 0, m_columns);
            }
        } else {
            ClearCells(m_row, m_column, m_columns);
            for (int row = m_row + 1; row < m_rows; ++row) {
                ClearCells(row, 0, m_columns);
            }
        }
        break;
    case 'K':
        ClearCells(m_row, m_column, m_columns);
        break;
    default:
        break;
    }
}

void CScreenModel::Feed(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (m_state == State::Escape) {
            // Only '[' opens a control sequence; any other byte after the escape is dropped and
            // text goes on.
            m_state = c == '[' ? State::Csi : State::Text;
            m_parameters.clear();
            continue;
        }
        if (m_state == State::Csi) {
            // A byte from 0x40 to 0x7E ends the sequence; digits and semicolons lie below that
            // range and are collected.
            if (byte >= 0x40 && byte <= 0x7E) {
                Control(c, m_parameters);
                m_state = State::Text;
            } else {
                m_parameters.push_back(c);
            }
            continue;
        }
        if (m_utf8Left > 0 && (byte & 0xC0) == 0x80) {
            m_utf8.push_back(c);
            if (--m_utf8Left == 0) {
                Put(m_utf8);
            }
            continue;
        }
        // A byte that does not continue the unfinished character abandons it, and is then handled
        // on its own.
        m_utf8Left = 0;
        if (c == '\x1b') {
            m_state = State::Escape;
        } else if (c == '\r') {
            m_column = 0;
            m_pendingWrap = false;
        } else if (c == '\n') {
            m_pendingWrap = false;
            LineFeed();
        } else if (c == '\b') {
            m_pendingWrap = false;
            m_column = std::max(m_column - 1, 0);
        } else if (c == '\a') {
            ++m_bells;
        } else if (byte >= 0xC0) {
            m_utf8.assign(1, c);
            // The lead byte tells how many bytes follow: 0xE2 gives 2, so Put is called after the
            // third byte.
            m_utf8Left = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        } else if (byte >= 0x20) {
            Put(std::string(1, c));
        }
    }
}

std::string CScreenModel::Row(int row) const {
    std::string text;
    for (const std::string& cell : m_cells[row]) {
        text += cell;
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0, which gives an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool CScreenModel::Shows(std::string_view text) const {
    for (int row = 0; row < m_rows; ++row) {
        // Rows are searched one by one, so text that wraps onto the next row is not found.
        if (Row(row).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string CScreenModel::Dump() const {
    std::string text;
    for (int row = 0; row < m_rows; ++row) {
        text += std::to_string(row) + ": " + Row(row) + "\n";
    }
    text += "cursor " + std::to_string(m_row) + "," + std::to_string(m_column) + "\n";
    return text;
}

} // namespace ksolve::test
