/*
 * Checks the matrix calculator's model without a window: status lines, result texts, result
 * shapes, grid placement and access outside a matrix. The first two tests run tables of cases, in
 * which an operation and its operands stand beside the expected outcome. The fixture holds the
 * locale fixed, since the expected texts are compared character by character, decimal point
 * included.
 */
#include "MatrixOpsModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

class MatrixOpsModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

using Texts = CTextMatrix;
constexpr auto Add = MatrixOperation::Addition;
constexpr auto Subtract = MatrixOperation::Subtraction;
constexpr auto Multiply = MatrixOperation::Multiplication;

// A matrix from its rows.
CValueMatrix Matrix(std::initializer_list<std::initializer_list<double>> rows) {
    return CValueMatrix(rows);
}

CValueMatrix Zeros(int rows, int columns) {
    return CValueMatrix(rows, columns);
}

// Compares the status line and the cell texts for the same operands, so that the two cannot
// disagree about whether the sizes fit. The first product cell is 1 * 5 + 2 * 7 = 19; the first
// difference cell is 5 - 1 = 4, as A is taken from B. A whole number shows no decimals, while 4 +
// 8.5 shows as "12.50". The large product gives 2 * 999 * 999 = 1996002 in full.
TEST_F(MatrixOpsModelTest, StatusAndResultTexts) {
    struct Case {
        const char* name;
        MatrixOperation op;
        CValueMatrix a;
        CValueMatrix b;
        const char* status;
        Texts texts;
    };
    const char* cannot = "The matrices cannot be performed with selected operation";
    const Case cases[] = {
        {"start", Add, Zeros(2, 2), Zeros(2, 2), "Matrix A is added to Matrix B",
         Texts{{"0", "0"}, {"0", "0"}}},
        {"product", Multiply, Matrix({{1, 2}, {3, 4}}), Matrix({{5, 6}, {7, 8}}),
         "Matrix A multiplies Matrix B", Texts{{"19", "22"}, {"43", "50"}}},
        {"sum", Add, Matrix({{1, 2}, {3, 4}}), Matrix({{5, 6}, {7, 8.5}}),
         "Matrix A is added to Matrix B", Texts{{"6", "8"}, {"10", "12.50"}}},
        {"difference is B - A", Subtract, Matrix({{1, 2}, {3, 4}}), Matrix({{5, 6}, {7, 8}}),
         "Matrix A is subtracted from Matrix B", Texts{{"4", "4"}, {"4", "4"}}},
        {"2 x 3 times 3 x 2", Multiply, Matrix({{1, 2, 3}, {4, 5, 6}}),
         Matrix({{7, 8}, {9, 10}, {11, 12}}), "Matrix A multiplies Matrix B",
         Texts{{"58", "64"}, {"139", "154"}}},
        {"3 x 2 times 2 x 4", Multiply, Matrix({{1, 0}, {0, 1}, {1, 1}}),
         Matrix({{1, 2, 3, 4}, {5, 6, 7, 8}}), "Matrix A multiplies Matrix B",
         Texts{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"6", "8", "10", "12"}}},
        {"sum of other shapes", Add, Zeros(2, 2), Zeros(3, 2), cannot,
         Texts{{"E", "E"}, {"E", "E"}}},
        {"difference of other shapes", Subtract, Zeros(2, 3), Zeros(2, 2), cannot,
         Texts{{"E", "E", "E"}, {"E", "E", "E"}}},
        {"product of unfit sizes", Multiply, Zeros(2, 3), Zeros(2, 4), cannot,
         Texts{{"E", "E", "E", "E"}, {"E", "E", "E", "E"}}},
        {"no range test", Multiply, Matrix({{999, 999}, {999, 999}}),
         Matrix({{999, -999}, {999, -999}}), "Matrix A multiplies Matrix B",
         Texts{{"1996002", "-1996002"}, {"1996002", "-1996002"}}},
    };
    // EXPECT_EQ lets the loop go on after a failure, and the case name tells which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(MatrixOpsStatus(c.op, ShapeOf(c.a), ShapeOf(c.b)), c.status) << c.name;
        EXPECT_EQ(MatrixOpsResultTexts(c.op, c.a, c.b), c.texts) << c.name;
    }
}

// A result shape is expected even where the sizes do not fit, because the mismatch texts need
// cells to stand in: 5 x 4 times 5 x 4 is unfit, as 4 columns meet 5 rows, yet gives 5 x 4.
TEST_F(MatrixOpsModelTest, ResultShapeFollowsTheOperation) {
    struct Case {
        MatrixOperation op;
        CMatrixShape a;
        CMatrixShape b;
        CMatrixShape result;
        bool fit;
    };
    const Case cases[] = {
        {Multiply, {2, 3}, {3, 2}, {2, 2}, true}, {Add, {2, 3}, {3, 2}, {2, 3}, false},
        {Subtract, {5, 4}, {5, 4}, {5, 4}, true}, {Multiply, {5, 4}, {5, 4}, {5, 4}, false},
        {Multiply, {4, 5}, {5, 3}, {4, 3}, true}, {Add, {4, 5}, {5, 3}, {4, 5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatrixResultShape(c.op, c.a, c.b), c.result);
        EXPECT_EQ(MatrixSizesFit(c.op, c.a, c.b), c.fit);
    }
}

TEST_F(MatrixOpsModelTest, CellWidthAndOrigins) {
    EXPECT_EQ(MatrixResultCellWidth({2, 4}), 50);
    EXPECT_EQ(MatrixResultCellWidth({5, 5}), 40);
    // Three 2 x 2 grids in a client 510 wide: entry grids 75 wide, the result 115.
    const CMatrixOpsOrigins spread = MatrixOpsOrigins(510, 75, 75, 115);
    // The free space is 510 - 75 - 75 - 115 = 245, and 245 / 4 is cut to 61. B then starts at 2 *
    // 61 + 75 = 197 and the result at 3 * 61 + 150 = 333.
    EXPECT_EQ(spread.a, 61);
    EXPECT_EQ(spread.b, 197);
    EXPECT_EQ(spread.result, 333);
    // The widths add up to 585, more than 400, so the gap becomes 1 and the result grid runs past
    // the client's right edge.
    const CMatrixOpsOrigins crowded = MatrixOpsOrigins(400, 185, 185, 215);
    EXPECT_EQ(crowded.a, 1);
    EXPECT_EQ(crowded.b, 187);
    EXPECT_EQ(crowded.result, 373);
}

// Columns of a 2 x 3 matrix run from 0 to 2, so column 3 and column -1 both lie outside; reading
// there gives 0.
TEST_F(MatrixOpsModelTest, CellsOutsideTheMatrix) {
    CValueMatrix m(2, 3);
    m.Set(1, 2, 7);
    m.Set(0, 3, 9); // outside: ignored
    EXPECT_DOUBLE_EQ(m.Get(1, 2), 7.0);
    EXPECT_DOUBLE_EQ(m.Get(0, 3), 0.0);
    EXPECT_DOUBLE_EQ(m.Get(0, -1), 0.0);
}

} // namespace
