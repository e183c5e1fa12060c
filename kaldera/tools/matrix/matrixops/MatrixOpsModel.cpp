/*
 * Adds, subtracts or multiplies two matrices and prepares the texts, status and layout for showing
 * the result. The shapes decide first whether the operation is possible; a mismatch still yields a
 * result of the proper shape, filled with a notice. Values are stored column by column and
 * addressed column first throughout.
 */
#include "MatrixOpsModel.h"

#include "NumberText.h"
#include "Overflow.h"
#include "StringTable.h"

#include <cstddef>

namespace {

bool InShape(CMatrixShape shape, int column, int row) {
    return column >= 0 && column < shape.columns && row >= 0 && row < shape.rows;
}

} // namespace

// A shape with a dimension of zero or less becomes 0 x 0. The storage is sized from m_shape, not
// the argument, so m_shape must be declared before m_values.
CMatrixValues::CMatrixValues(CMatrixShape shape)
    : m_shape(shape.rows > 0 && shape.columns > 0 ? shape : CMatrixShape{0, 0}),
      m_values(static_cast<std::size_t>(m_shape.rows * m_shape.columns), 0.0) {}

// Columns lie one after another: with 3 rows, column 2, row 1 is element 7. Outside the shape it
// reads as 0.
double CMatrixValues::At(int column, int row) const {
    return InShape(m_shape, column, row)
               ? m_values[static_cast<std::size_t>(column * m_shape.rows + row)]
               : 0.0;
}

void CMatrixValues::Set(int column, int row, double value) {
    if (InShape(m_shape, column, row)) {
        m_values[static_cast<std::size_t>(column * m_shape.rows + row)] = value;
    }
}

CMatrixShape MatrixResultShape(MatrixOperation op, CMatrixShape a, CMatrixShape b) {
    return op == MatrixOperation::Multiplication ? CMatrixShape{a.rows, b.columns}
                                                 : CMatrixShape{a.rows, a.columns};
}

bool MatrixSizesFit(MatrixOperation op, CMatrixShape a, CMatrixShape b) {
    return op == MatrixOperation::Multiplication ? a.columns == b.rows : a == b;
}

// Multiplication leaves the switch for the last return, so the function returns on every path.
std::string MatrixOpsStatus(MatrixOperation op, CMatrixShape a, CMatrixShape b) {
    if (!MatrixSizesFit(op, a, b)) {
        return LoadResString(IDS_CANNOT_OPERATE);
    }
    switch (op) {
    case MatrixOperation::Addition:
        return LoadResString(IDS_A_ADDED_TO_B);
    case MatrixOperation::Subtraction:
        return LoadResString(IDS_A_SUBTRACTED_FROM_B);
    case MatrixOperation::Multiplication:
        break;
    }
    return LoadResString(IDS_A_MULTIPLIES_B);
}

CMatrixValues ComputeMatrixOperation(MatrixOperation op, const CMatrixValues& a,
                                     const CMatrixValues& b) {
    const CMatrixShape shape = MatrixResultShape(op, a.Shape(), b.Shape());
    CMatrixValues result(shape);
    // Sizes that do not fit give zeros in the result's shape.
    if (!MatrixSizesFit(op, a.Shape(), b.Shape())) {
        return result;
    }
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            double value = 0.0;
            switch (op) {
            case MatrixOperation::Addition:
                value = a.At(c, r) + b.At(c, r);
                break;
            case MatrixOperation::Subtraction:
                // A is subtracted from B, in line with the status text, so the order is B - A.
                value = b.At(c, r) - a.At(c, r);
                break;
            case MatrixOperation::Multiplication:
                for (int k = 0; k < a.Shape().columns; ++k) {
                    value += a.At(k, r) * b.At(c, k);
                }
                break;
            }
            result.Set(c, r, value);
        }
    }
    return result;
}

std::vector<std::vector<std::string>>
MatrixOpsResultTexts(MatrixOperation op, const CMatrixValues& a, const CMatrixValues& b) {
    const CMatrixShape shape = MatrixResultShape(op, a.Shape(), b.Shape());
    const bool fit = MatrixSizesFit(op, a.Shape(), b.Shape());
    const std::string mismatch = LoadResString(IDS_SIZE_MISMATCH_CELL);
    // Cleared before computing, so a flag left by an earlier calculation does not carry over.
    OverflowFlag = 0;
    const CMatrixValues values = ComputeMatrixOperation(op, a, b);
    std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(shape.rows));
    for (int r = 0; r < shape.rows; ++r) {
        auto& row = texts[static_cast<std::size_t>(r)];
        for (int c = 0; c < shape.columns; ++c) {
            row.push_back(fit ? FormatResult(values.At(c, r)) : mismatch);
        }
    }
    return texts;
}

int MatrixResultCellWidth(CMatrixShape result) {
    // Four columns of 50 and five of 40 both take 200.
    return result.columns < 5 ? 50 : 40;
}

CMatrixOpsOrigins MatrixOpsOrigins(int clientWidth, int widthA, int widthB, int widthResult) {
    // The spare width makes four equal gaps. For a client width of 700 and grids of 100, 150 and
    // 200, the gap is 250 / 4 = 62 and the origins are 62, 224 and 436. Without spare width a gap
    // of 1 keeps the grids from overlapping, though they may pass the right edge.
    int s = (clientWidth - widthA - widthB - widthResult) / 4;
    if (s <= 0) {
        s = 1;
    }
    return {s, 2 * s + widthA, 3 * s + widthA + widthB};
}
