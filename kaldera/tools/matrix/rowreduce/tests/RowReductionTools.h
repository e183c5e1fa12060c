#pragma once

#include "RowReduction.h"

#include <random>
#include <string>

// A Gaussian Elimination or Matrix Inverse tool's engine, ready to run on the typed matrix in
// the given arithmetic; Edit changes an entry cell as the user does.
struct Tool {
    Tool(RowReductionKind kind, const CTextMatrix& typed,
         RowArithmetic chosen = RowArithmetic::TwoDecimals)
        : engine(kind), arithmetic(chosen) {
        engine.SetSize(typed.Rows(), typed.Columns());
        engine.Reset(typed, arithmetic);
    }
    void Edit(int row, int column, const std::string& text) {
        CTextMatrix entries = engine.EntryTexts();
        entries.At(row, column) = text;
        engine.Reset(entries, arithmetic);
    }
    const CTextMatrix& Entry() const { return engine.EntryTexts(); }
    const CTextMatrix& Display() const { return engine.DisplayTexts(); }
    CRowReduction engine;
    RowArithmetic arithmetic;
};

struct Gaussian : Tool {
    explicit Gaussian(const CTextMatrix& typed, RowArithmetic chosen = RowArithmetic::TwoDecimals)
        : Tool(RowReductionKind::Gaussian, typed, chosen) {}
};

// The typed matrix is the working one.
struct Inverse : Tool {
    explicit Inverse(const CTextMatrix& typed, RowArithmetic chosen = RowArithmetic::TwoDecimals)
        : Tool(RowReductionKind::Inverse, typed, chosen) {}
};

// Random matrices with many zeros (so that interchanges and skipped rows occur) and
// two-decimal entries.
inline CTextMatrix RandomMatrix(std::mt19937& random, int columns, int rows) {
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<int> whole(-9, 9);
    std::uniform_int_distribution<int> hundredths(-99999, 99999);
    CTextMatrix matrix(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int k = kind(random);
            const std::string text = k == 0   ? "0"
                                     : k == 1 ? std::to_string(whole(random))
                                              : std::to_string(hundredths(random) / 100.0);
            matrix.At(r, c) = text.substr(
                0, text.find('.') == std::string::npos ? text.size() : text.find('.') + 3);
        }
    }
    return matrix;
}
