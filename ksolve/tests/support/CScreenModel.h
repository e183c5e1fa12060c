#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ksolve::test {

// A small model of a VT terminal screen: enough of the sequences ksolve writes (cursor
// moves up, down, right, left and to a column, home, clearing the screen, to its end and
// to the end of the line) with the automatic wrap at the right margin and scrolling at the
// bottom, so that terminal tests compare what a user would see.
class CScreenModel {
public:
    CScreenModel(int rows, int columns);

    void Feed(std::string_view bytes);

    // The row's text without trailing blanks.
    std::string Row(int row) const;
    int CursorRow() const { return m_row; }
    int CursorColumn() const { return m_column; }
    int Bells() const { return m_bells; }
    int Clears() const { return m_clears; }
    int Rows() const { return m_rows; }
    bool Shows(std::string_view text) const;
    // All rows, numbered, for failure messages.
    std::string Dump() const;

private:
    void Put(const std::string& character);
    void LineFeed();
    void ClearCells(int row, int fromColumn, int toColumn);
    void Control(char final, const std::string& parameters);

    int m_rows;
    int m_columns;
    std::vector<std::vector<std::string>> m_cells;
    int m_row = 0;
    int m_column = 0;
    bool m_pendingWrap = false;
    int m_bells = 0;
    int m_clears = 0;
    enum class State { Text, Escape, Csi } m_state = State::Text;
    std::string m_parameters;
    std::string m_utf8;
    int m_utf8Left = 0;
};

} // namespace ksolve::test
