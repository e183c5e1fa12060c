/*
 * Computes the sum, difference or product of two matrices, with the status line, cell texts and
 * layout that go with it. MatrixResultShape and MatrixSizesFit decide the shape and whether the
 * sizes agree, and the other operation functions rely on them, so a change to either rule reaches
 * the status, the values and the texts together.
 */
#include "MatrixOpsModel.h"

#include "NumberText.h"
#include "StringTable.h"

CMatrixShape ShapeOf(const CValueMatrix& matrix) {
    return {matrix.Rows(), matrix.Columns()};
}

// Gives a shape even when the sizes do not fit, so that a mismatch still has cells to fill.
CMatrixShape MatrixResultShape(MatrixOperation op, CMatrixShape a, CMatrixShape b) {
    return op == MatrixOperation::Multiplication ? CMatrixShape{a.rows, b.columns}
                                                 : CMatrixShape{a.rows, a.columns};
}

bool MatrixSizesFit(MatrixOperation op, CMatrixShape a, CMatrixShape b) {
    // A 2 x 3 matrix times a 3 x 4 one fits, giving 2 x 4; sums and differences need equal shapes.
    return op == MatrixOperation::Multiplication ? a.columns == b.rows : a == b;
}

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

CValueMatrix ComputeMatrixOperation(MatrixOperation op, const CValueMatrix& a,
                                    const CValueMatrix& b) {
    const CMatrixShape shape = MatrixResultShape(op, ShapeOf(a), ShapeOf(b));
    CValueMatrix result(shape.rows, shape.columns);
    // Must come before the loops, which would otherwise read cells that b or a lacks.
    if (!MatrixSizesFit(op, ShapeOf(a), ShapeOf(b))) {
        return result;
    }
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            double value = 0.0;
            switch (op) {
            case MatrixOperation::Addition:
                value = a.Get(r, c) + b.Get(r, c);
                break;
            case MatrixOperation::Subtraction:
                // The order is B minus A, matching the status text: A = 3 and B = 5 give 2.
                value = b.Get(r, c) - a.Get(r, c);
                break;
            case MatrixOperation::Multiplication:
                for (int k = 0; k < a.Columns(); ++k) {
                    value += a.Get(r, k) * b.Get(k, c);
                }
                break;
            }
            result.At(r, c) = value;
        }
    }
    return result;
}

CTextMatrix MatrixOpsResultTexts(MatrixOperation op, const CValueMatrix& a, const CValueMatrix& b) {
    const CMatrixShape shape = MatrixResultShape(op, ShapeOf(a), ShapeOf(b));
    const bool fit = MatrixSizesFit(op, ShapeOf(a), ShapeOf(b));
    const std::string mismatch = LoadResString(IDS_SIZE_MISMATCH_CELL);
    const CValueMatrix values = ComputeMatrixOperation(op, a, b);
    CTextMatrix texts(shape.rows, shape.columns);
    for (int r = 0; r < shape.rows; ++r) {
        for (int c = 0; c < shape.columns; ++c) {
            // No step checks for an overflow: the number's own text.
            texts.At(r, c) = fit ? FormatResultNumber(values.At(r, c)) : mismatch;
        }
    }
    return texts;
}

int MatrixResultCellWidth(CMatrixShape result) {
    return result.columns < 5 ? 50 : 40;
}

CMatrixOpsOrigins MatrixOpsOrigins(int clientWidth, int widthA, int widthB, int widthResult) {
    // Four equal gaps, rounded down: width 500 with grids of 100, 100 and 150 gives s = 37 and
    // origins 37, 174 and 311, leaving 39 at the right.
    int s = (clientWidth - widthA - widthB - widthResult) / 4;
    // Grids too wide for the client area keep a one-pixel gap and run past its right edge instead
    // of overlapping.
    if (s <= 0) {
        s = 1;
    }
    return {s, 2 * s + widthA, 3 * s + widthA + widthB};
}
