/*
 * Checks the verdict on whether a square matrix of decimal texts is exactly singular, against
 * fixed cases with known answers, number texts in less usual forms and random matrices judged by a
 * separate integer elimination. A helper turns a row-by-row list of texts into a matrix and passes
 * it to the function under test. The random test holds each entry twice, as an integer for the
 * reference and as tenths for the function under test, so both must reach the same verdict by
 * different routes.
 */
#include "ExactSingularity.h"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

namespace {

// The size x size matrix of texts given row by row.
bool IsExactlySingular(const std::vector<std::string>& texts, int size) {
    CTextMatrix matrix(size, size);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Index i runs along the rows: with size 3, i = 5 is row 1, column 2. More than size x
        // size texts would give a row outside the matrix.
        matrix.Set(static_cast<int>(i) / size, static_cast<int>(i) % size, texts[i]);
    }
    return ::IsExactlySingular(matrix);
}

struct SingularCase {
    const char* name;
    int size;
    std::vector<std::string> texts; // row by row
    bool singular;
};

TEST(ExactSingularity, DecidesFromTheDecimalTexts) {
    // 3 x 1 - 2 x 1.5 is exactly 0, though 2/3 kept as 0.67 leaves a remainder. In the progression
    // the outer rows sum to twice the middle one; 0.91 in place of 0.9 moves the determinant only
    // to -0.0003, so a tolerance could confuse the two.
    const SingularCase cases[] = {
        {"proportional rows", 2, {"1", "2", "2", "4"}, true},
        {"hidden by rounding 2/3", 2, {"3", "2", "1.5", "1"}, true},
        {"invertible", 2, {"2", "1", "1", "1"}, false},
        {"tenths in arithmetic progression",
         3,
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"},
         true},
        {"almost the progression",
         3,
         {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.91"},
         false},
        {"zero column", 2, {"0", "5", "-0", "7"}, true},
        {"texts atof reads as 0 or a prefix", 2, {"abc", "", "-", "3x"}, true},
        {"blanks and a plus sign", 2, {" 1", "+2", "2.", "4.00"}, true},
        // Entries of the largest typed size: scaled to integers, the products of two 4 x 4
        // minors in a fraction-free elimination can exceed 128 bits.
        {"5x5 sign pattern, invertible",
         5,
         {"999.99", "999.99",  "999.99",  "999.99",  "999.99", //
          "999.99", "-999.99", "999.99",  "-999.99", "999.99", //
          "999.99", "999.99",  "-999.99", "-999.99", "999.99", //
          "999.99", "-999.99", "-999.99", "999.99",  "999.99", //
          "999.99", "999.99",  "999.99",  "999.99",  "-999.98"},
         false},
        {"5x5 last row the sum of the first two",
         5,
         {"999.99",  "-999.99", "999.99",  "-999.99",  "999.99", //
          "999.99",  "999.99",  "-999.99", "-999.99",  "0.01",   //
          "-999.99", "999.99",  "999.99",  "-999.99",  "999.99", //
          "0.01",    "-999.99", "-999.99", "999.99",   "999.99", //
          "1999.98", "0",       "0",       "-1999.98", "1000"},
         true},
    };
    for (const SingularCase& c : cases) {
        EXPECT_EQ(IsExactlySingular(c.texts, c.size), c.singular) << c.name;
    }
}

TEST(ExactSingularity, ReadsNumbersOfOtherFormsAsAtofDoesAndClaimsNothingForNonNumbers) {
    // "3e0" is 3: the matrix (3, 2; 1.5, 1) is singular however its first entry is written.
    EXPECT_TRUE(IsExactlySingular({"3e0", "2", "1.5", "1"}, 2));
    // 0x10 is 16, and 16 x 1 - 2 x 8 = 0. Reading only the leading 0 would give -16 and the
    // opposite answer.
    EXPECT_TRUE(IsExactlySingular({"0x10", "2", "8", "1"}, 2));
    EXPECT_FALSE(IsExactlySingular({"1e2", "0", "0", "1"}, 2));
    for (const char* text : {"inf", "-nan"}) {
        // With zeros in all other cells, any finite reading of the text would make the matrix
        // singular.
        EXPECT_FALSE(IsExactlySingular({text, "0", "0", "0"}, 2)) << text;
    }
    EXPECT_FALSE(::IsExactlySingular(CTextMatrix(2, 3, "0"))); // not square
}

// A fraction-free elimination in 64-bit integers: exact for small whole entries.
bool ReferenceSingular(std::vector<long long> m, int n) {
    const auto at = [&](int r, int c) -> long long& {
        return m[static_cast<std::size_t>(r * n + c)];
    };
    // Each later round divides by the pivot of the round before, which leaves no remainder: (2, 1,
    // 1; 1, 3, 2; 1, 0, 4) ends with (7 x 5 + 1 x 3) / 2 = 19, its determinant.
    long long previous = 1;
    for (int k = 0; k < n - 1; ++k) {
        int pivot = k;
        while (pivot < n && at(pivot, k) == 0) {
            ++pivot;
        }
        // No row from k down has a nonzero entry in this column, so the determinant is 0.
        if (pivot == n) {
            return true;
        }
        for (int j = 0; j < n; ++j) {
            // An interchange only flips the determinant's sign, which does not matter for a test
            // against 0.
            std::swap(at(k, j), at(pivot, j));
        }
        for (int i = k + 1; i < n; ++i) {
            for (int j = k + 1; j < n; ++j) {
                at(i, j) = (at(i, j) * at(k, k) - at(i, k) * at(k, j)) / previous;
            }
            // Cleared only after the inner loop, which reads this entry for each j.
            at(i, k) = 0;
        }
        previous = at(k, k);
    }
    return at(n - 1, n - 1) == 0;
}

TEST(ExactSingularity, AgreesWithAnIntegerEliminationOnSmallMatrices) {
    // Entries -3 .. 3 written as tenths (-0.3 .. 0.3): singular matrices come up often.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> entry(-3, 3);
    int singular = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = 2 + trial % 4;
        std::vector<long long> values;
        std::vector<std::string> texts;
        for (int i = 0; i < n * n; ++i) {
            const int v = entry(random);
            values.push_back(v);
            // -2 becomes "-0.2". Dividing all entries by 10 scales the determinant by a power of
            // ten, so the integer verdict holds for the texts too.
            texts.push_back((v < 0 ? "-0." : "0.") + std::to_string(v < 0 ? -v : v));
        }
        const bool expected = ReferenceSingular(values, n);
        singular += expected ? 1 : 0;
        EXPECT_EQ(IsExactlySingular(texts, n), expected) << "trial " << trial;
    }
    EXPECT_GT(singular, 100); // the sample holds both kinds
}

} // namespace
