#pragma once

#include <string>

// The texts of a rectangle of cells addressed by (column, row) from 0: what the row
// reduction reads its numbers from and writes them back to.
class CCellTexts {
public:
    virtual ~CCellTexts() = default;
    virtual std::string GetCellText(int column, int row) const = 0;
    virtual void SetCellText(int column, int row, const std::string& text) = 0;
};
