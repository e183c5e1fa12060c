/*
 * Tests the exact arithmetic from the bottom up: reading and rounding single numbers, then row
 * reduction, rank and inverse, then the comparison with a two-decimal run and the finished
 * reports. Most tests walk a table of cases and name the failing one in the message. MatrixOf
 * turns cell texts into an exact matrix and FractionTexts turns a result back, so that expected
 * matrices can be written as texts such as "2/9". No test shares state with another.
 */
#include "ExactReduction.h"
#include "ExactReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Texts = CTextMatrix;

CExactMatrix MatrixOf(const Texts& rows) {
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. After
    // a failure the empty matrix lets the caller go on without reading a missing value.
    auto matrix = ExactMatrixFromTexts(rows);
    EXPECT_TRUE(matrix.has_value());
    return matrix.value_or(CExactMatrix(0, 0));
}

// Fractions in lowest terms have one text each, so comparing texts compares values, and a failure
// shows readable fractions.
Texts FractionTexts(const CExactMatrix& matrix) {
    Texts texts(matrix.Rows(), matrix.Columns());
    for (int row = 0; row < matrix.Rows(); ++row) {
        for (int column = 0; column < matrix.Columns(); ++column) {
            texts.At(row, column) = FractionText(matrix.At(row, column));
        }
    }
    return texts;
}

TEST(ExactDecimal, ReadsCellTextsAsAtofDoesButExactly) {
    // Reading stops at the first character that does not belong to the number: "1.2.3" is 1.2 =
    // 6/5, and "abc" is 0. Exponents, hexadecimal, inf and nan give no value at all instead of a
    // wrong one; "2e" is still 2, because an e without digits after it is not an exponent.
    const struct {
        const char* text;
        const char* value; // nullptr: no value
    } cases[] = {
        {"1.5", "3/2"},    {"-.25", "-1/4"},  {"3.", "3"},        {"0.33", "33/100"},
        {"", "0"},         {"-", "0"},        {".", "0"},         {"-999", "-999"},
        {" +2", "2"},      {"1.2.3", "6/5"},  {"3x", "3"},        {"abc", "0"},
        {"2e", "2"},       {"1e5", nullptr},  {"-2E-1", nullptr}, {"inf", nullptr},
        {"-nan", nullptr}, {"0x10", nullptr},
    };
    for (const auto& c : cases) {
        const auto value = ParseExactDecimal(c.text);
        if (c.value == nullptr) {
            EXPECT_FALSE(value.has_value()) << c.text;
        } else {
            // ASSERT, since the next line dereferences the value.
            ASSERT_TRUE(value.has_value()) << c.text;
            EXPECT_EQ(FractionText(*value), c.value) << c.text;
        }
    }
}

TEST(ExactDecimal, TextsOfOtherFormsAreReadAsTheDoubleAtofGives) {
    EXPECT_EQ(ExactOrDoubleValue("-0.25"), CFraction(-1, 4));
    // ParseExactDecimal gives no value for exponents and hexadecimal, so these go through a
    // double, which holds 3 and 16 exactly.
    EXPECT_EQ(ExactOrDoubleValue("3e0"), CFraction(3));
    EXPECT_EQ(ExactOrDoubleValue("0x10"), CFraction(16));
    // 0.1 has no double of its own: the one atof gives, exactly.
    EXPECT_EQ(ExactOrDoubleValue("1e-1"), CFraction(0.1));
    // The double nearest to 0.1 is 3602879701896397 / 2^55, slightly more than 1/10, so the two
    // fractions differ.
    EXPECT_NE(ExactOrDoubleValue("1e-1"), CFraction(1, 10));
    // Infinity and nan have no fraction, even by way of a double.
    EXPECT_EQ(ExactOrDoubleValue("inf"), std::nullopt);
    EXPECT_EQ(ExactOrDoubleValue("-nan"), std::nullopt);
}

TEST(ExactDecimal, NearestDoubleRoundsWhereGmpCuts) {
    // 1/10 is a telling case: its nearest double lies just above it, so cutting towards zero would
    // give the double below. The negative cases check that the sign makes no difference to the
    // rounding.
    const struct {
        CFraction value;
        double nearest;
    } cases[] = {
        {CFraction(1, 10), 0.1},
        {CFraction(-1, 10), -0.1},
        {CFraction(2, 3), 2.0 / 3.0},
        {CFraction(-2, 3), -2.0 / 3.0},
        {CFraction(0), 0.0},
        {CFraction(1, 3), 1.0 / 3.0},
        {CFraction(-1, 300), -1.0 / 300.0},
        {CFraction(4), 4.0},
    };
    for (auto c : cases) {
        // GMP does not reduce a fraction built from two integers, and its arithmetic and
        // comparisons expect lowest terms. The loop takes copies because the table is const.
        c.value.canonicalize();
        EXPECT_EQ(NearestDouble(c.value), c.nearest) << FractionText(c.value);
    }
    // Halfway between 1 and the double after it: to 1, whose significand is even.
    const double after = std::nextafter(1.0, 2.0);
    EXPECT_EQ(NearestDouble((CFraction(1) + CFraction(after)) / 2), 1.0);
    // The second tie lies between an odd significand and the even one above it, so it goes up,
    // where the first goes down. Code that always took the lower or always the upper neighbour
    // would fail one of the two.
    const double next = std::nextafter(after, 2.0);
    EXPECT_EQ(NearestDouble((CFraction(after) + CFraction(next)) / 2), next);
}

TEST(ExactDecimal, RoundsToHundredthsHalvesAwayFromZero) {
    // 1/200 is 0.005, a half, and goes to 0.01; its negative goes to -0.01. -1/300 rounds to zero
    // and is written without a minus. Whole numbers have no decimals, but 1/2 keeps both: "0.50".
    const struct {
        CFraction value;
        const char* text;
    } cases[] = {
        {CFraction(1, 3), "0.33"},   {CFraction(2, 3), "0.67"},         {CFraction(-1, 3), "-0.33"},
        {CFraction(1, 200), "0.01"}, {CFraction(-1, 200), "-0.01"},     {CFraction(-1, 300), "0"},
        {CFraction(5), "5"},         {CFraction(-1001, 100), "-10.01"}, {CFraction(1, 2), "0.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HundredthsText(RoundToHundredths(c.value)), c.text) << FractionText(c.value);
    }
}

TEST(ExactDecimal, SaysFractionsInWords) {
    const struct {
        CFraction value;
        const char* words;
    } cases[] = {
        {CFraction(2), "2"},
        {CFraction(-3), "minus 3"},
        {CFraction(0), "0"},
        {CFraction(1, 9), "1 over 9"},
        {CFraction(-1, 9), "minus 1 over 9"},
        {CFraction(-30300, 10000), "minus 303 over 100"}, // said in lowest terms
        {CFraction(mpz_class("-123456789012345678901234567"), 10),
         "minus 123456789012345678901234567 over 10"},
    };
    for (auto c : cases) {
        // Turns -30300/10000 into -303/100 before it is put into words.
        c.value.canonicalize();
        EXPECT_EQ(FractionInWords(c.value), c.words) << FractionText(c.value);
    }
}

TEST(ExactRowReduction, ReducesAugmentedMatrices) {
    // In "two by three" the rows become x + 2y = 3 and y = 2, so x = -1. "interchange first" has a
    // zero where the first pivot should stand, so the rows must be swapped. In the inconsistent
    // case the second row becomes 0 0 1, and the 2 above that 1 stays.
    const struct {
        const char* name;
        Texts entries;
        Texts reduced;
    } cases[] = {
        {"two by three", {{"2", "4", "6"}, {"1", "3", "5"}}, {{"1", "0", "-1"}, {"0", "1", "2"}}},
        {"interchange first",
         {{"0", "1", "2"}, {"1", "1", "3"}},
         {{"1", "0", "1"}, {"0", "1", "2"}}},
        {"thirds", {{"3", "1", "1"}, {"0", "3", "1"}}, {{"1", "0", "2/9"}, {"0", "1", "1/3"}}},
        {"inconsistent row keeps its right-hand side pivot",
         {{"1", "1", "2"}, {"1", "1", "3"}},
         {{"1", "1", "2"}, {"0", "0", "1"}}},
        {"all zero", {{"0", "0", "0"}, {"0", "0", "0"}}, {{"0", "0", "0"}, {"0", "0", "0"}}},
        {"decimal entries",
         {{"0.5", "0.25", "1"}, {"1.5", "-0.75", "0"}},
         {{"1", "0", "1"}, {"0", "1", "2"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FractionTexts(ExactRowReduction(MatrixOf(c.entries))), c.reduced) << c.name;
    }
}

TEST(ExactRank, CountsPivotsOfTheCoefficientColumns) {
    // Taking the first row twice from the second leaves 0 0 1: one pivot among the coefficients,
    // and a second only when the right-hand side is counted too.
    const CExactMatrix singular = MatrixOf({{"1", "2", "3"}, {"2", "4", "7"}});
    EXPECT_EQ(ExactRank(singular, 2), 1);
    EXPECT_EQ(ExactRank(singular, 3), 2);
}

// An entry of nullopt in the table means that the matrix is singular. The swapped identity is its
// own inverse and starts with a zero, so it also needs a row interchange.
TEST(ExactInverse, InvertsOrSaysSingular) {
    const struct {
        const char* name;
        Texts entries;
        std::optional<Texts> inverse;
    } cases[] = {
        {"two by two", {{"2", "1"}, {"1", "1"}}, Texts{{"1", "-1"}, {"-1", "2"}}},
        {"a third", {{"3", "0"}, {"0", "1"}}, Texts{{"1/3", "0"}, {"0", "1"}}},
        {"singular", {{"1", "2"}, {"2", "4"}}, std::nullopt},
        {"swapped identity",
         {{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}},
         Texts{{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}},
    };
    for (const auto& c : cases) {
        const auto inverse = ExactInverse(MatrixOf(c.entries));
        // Both sides must agree on whether there is an inverse before either is dereferenced
        // below.
        ASSERT_EQ(inverse.has_value(), c.inverse.has_value()) << c.name;
        if (inverse) {
            EXPECT_EQ(FractionTexts(*inverse), *c.inverse) << c.name;
        }
    }
}

TEST(ExactInverse, NearlySingularIsNotSingular) {
    // 0.33 * 3.03 = 0.9999: the determinant is -1/10000, which two decimals would show as 0.
    const auto inverse = ExactInverse(MatrixOf({{"0.33", "1"}, {"1", "3.03"}}));
    ASSERT_TRUE(inverse.has_value());
    // Dividing {{3.03, -1}, {-1, 0.33}} by -1/10000 multiplies each entry by -10000: 3.03 becomes
    // -30300 and 0.33 becomes -3300.
    EXPECT_EQ(FractionTexts(*inverse), (Texts{{"-30300", "10000"}, {"10000", "-3300"}}));
}

TEST(ExactInverse, FiveByFiveWithLargeEntriesStaysExact) {
    // Entries near the largest a field takes, all with two decimals: the elimination's
    // numbers outgrow any machine integer, and the inverse times the matrix is still exactly
    // the identity.
    CExactMatrix matrix(5, 5);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The term added on the diagonal makes the matrix invertible. Without it each row
            // would be the first row plus a multiple of one fixed row, so the rank would be at
            // most 2. The corner entries are 999.99 at (0, 0) and 80087 / 100 = 800.87 at (4, 4).
            CFraction entry(99999 - 1237 * row * column - 31 * column + (row == column ? row : 0),
                            100);
            entry.canonicalize();
            matrix.At(row, column) = entry;
        }
    }
    const auto inverse = ExactInverse(matrix);
    ASSERT_TRUE(inverse.has_value());
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            CFraction sum = 0;
            for (int k = 0; k < 5; ++k) {
                sum += matrix.At(row, k) * inverse->At(k, column);
            }
            // Compared for equality with no tolerance; a single rounded step in the elimination
            // would show up here.
            EXPECT_EQ(sum, row == column ? 1 : 0) << row << "," << column;
        }
    }
}

TEST(RoundedComparison, SaysWhereTheTwoDecimalRunDiffers) {
    CExactMatrix exact = MatrixOf({{"1", "0", "0"}, {"0", "1", "0"}});
    // The thirds are set directly because MatrixOf reads decimal texts, and no decimal text is
    // exactly 1/3.
    exact.At(0, 2) = CFraction(1, 3);
    exact.At(1, 2) = CFraction(2, 3);
    EXPECT_EQ(RoundedComparisonLine(exact, {{"1", "0", "0.33"}, {"0", "1", "0.67"}}),
              "The two-decimal run reached the same matrix, rounded to two decimals.");
    // 0.66 is 2/3 cut off and not rounded, so it counts as a difference. The search passes the
    // whole first row before it comes to it.
    EXPECT_EQ(RoundedComparisonLine(exact, {{"1", "0", "0.33"}, {"0", "1", "0.66"}}),
              "The two-decimal run differs first at row 1, column 2: it shows 0.66 where the "
              "exact value 2/3 rounds to 0.67.");
    // A run may show "-0" where the exact value is 0; the two count as the same.
    EXPECT_EQ(RoundedComparisonLine(exact, {{"1", "-0", "0.33"}, {"0", "1", "0.67"}}),
              "The two-decimal run reached the same matrix, rounded to two decimals.");
}

TEST(ExactReport, ReductionShowsTheReducedMatrixAndHowTheRunCompares) {
    // The second equation gives y = 1/3, and then x = (1 - 1/3) / 3 = 2/9. Rounded, these are 0.33
    // and 0.22, just what the run shows.
    const CExactReport thirds = ExactReductionReport({{"3", "1", "1"}, {"0", "3", "1"}},
                                                     {{"1", "0", "0.22"}, {"0", "1", "0.33"}});
    EXPECT_EQ(thirds.heading, "Reduced matrix");
    EXPECT_EQ(thirds.cells, (Texts{{"1", "0", "2/9"}, {"0", "1", "1/3"}}));
    EXPECT_EQ(thirds.cellDescriptions,
              (Texts{{"row 0, column 0: 1", "row 0, column 1: 0", "row 0, column 2: 2 over 9"},
                     {"row 1, column 0: 0", "row 1, column 1: 1", "row 1, column 2: 1 over 3"}}));
    EXPECT_EQ(thirds.lines,
              (std::vector<std::string>{
                  "The system has a unique solution.",
                  "The two-decimal run reached the same matrix, rounded to two decimals."}));
}

TEST(ExactReport, ReductionSaysWhetherTheSystemHasOneSolutionManyOrNone) {
    const char* const unique = "The system has a unique solution.";
    const char* const none = "The equations contradict each other: the system has no solution.";
    const char* const singular =
        "The coefficient matrix is singular: the system has infinitely many solutions.";
    const char* const many = "The system has infinitely many solutions.";
    // The last column is the right-hand side, so {{1, 2}, {2, 4}} is two equations in one unknown
    // and has the single solution 2, although as a square matrix it would be singular. The
    // all-zero system has rank 0 for two unknowns in two rows, hence the singular wording; two
    // rows with three unknowns get the general one.
    const struct {
        const char* name;
        Texts entries;
        const char* line;
    } cases[] = {
        {"square, regular", {{"3", "1", "1"}, {"0", "3", "1"}}, unique},
        {"x = 2 twice over", {{"1", "2"}, {"2", "4"}}, unique},
        {"x = 1 and x = 2", {{"1", "1"}, {"1", "2"}}, none},
        {"three equations, two unknowns, agreeing",
         {{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "3"}},
         unique},
        {"three equations, two unknowns, the third against the others",
         {{"1", "0", "1"}, {"0", "1", "2"}, {"1", "1", "4"}},
         none},
        {"square, singular, rows agreeing", {{"1", "2", "3"}, {"2", "4", "6"}}, singular},
        {"square, singular, rows conflicting", {{"1", "1", "2"}, {"1", "1", "3"}}, none},
        {"all zero", {{"0", "0", "0"}, {"0", "0", "0"}}, singular},
        {"no coefficients, a right-hand side", {{"0", "0", "1"}, {"0", "0", "0"}}, none},
        {"fewer equations than unknowns", {{"1", "2", "3", "4"}, {"0", "1", "1", "1"}}, many},
        {"fewer equations than unknowns, conflicting",
         {{"1", "1", "1", "1"}, {"2", "2", "2", "3"}},
         none},
    };
    for (const auto& c : cases) {
        const CExactReport report = ExactReductionReport(c.entries, {});
        // The empty run still adds a comparison line, so there are two lines, with the one about
        // the solutions first.
        ASSERT_EQ(report.lines.size(), 2u) << c.name;
        EXPECT_EQ(report.lines[0], c.line) << c.name;
    }
}

TEST(ExactReport, InverseOrItsAbsence) {
    const CExactReport inverse =
        ExactInverseReport({{"2", "1"}, {"1", "1"}}, {{"1", "-1"}, {"-1", "2"}});
    EXPECT_EQ(inverse.heading, "Inverse");
    EXPECT_EQ(inverse.cells, (Texts{{"1", "-1"}, {"-1", "2"}}));
    EXPECT_EQ(inverse.cellDescriptions,
              (Texts{{"row 0, column 0: 1", "row 0, column 1: minus 1"},
                     {"row 1, column 0: minus 1", "row 1, column 1: 2"}}));
    EXPECT_EQ(inverse.lines.back(),
              "The two-decimal run reached the same matrix, rounded to two decimals.");

    // With no inverse on either side there is nothing to compare, so the report has one line and
    // neither cells nor descriptions.
    const CExactReport singular = ExactInverseReport({{"1", "2"}, {"2", "4"}}, {});
    EXPECT_TRUE(singular.cells.IsEmpty());
    EXPECT_TRUE(singular.cellDescriptions.IsEmpty());
    EXPECT_EQ(singular.lines,
              (std::vector<std::string>{"The matrix is singular: it has no inverse."}));

    // This matrix does have an inverse, but the exponent in "1e5" makes the whole matrix
    // unreadable, so nothing is calculated.
    EXPECT_EQ(ExactInverseReport({{"1", "1e5"}, {"0", "1"}}, {}).lines,
              (std::vector<std::string>{"A cell holds a number that cannot be read exactly."}));
}

TEST(ExactReport, AsTextTheMatrixInTabSeparatedRowsThenTheLines) {
    // With an empty run the comparison stops at the very first cell and says that it shows nothing
    // there.
    EXPECT_EQ(ExactReportText(ExactReductionReport({{"3", "1", "1"}, {"0", "3", "1"}}, {})),
              "1\t0\t2/9\n"
              "0\t1\t1/3\n"
              "The system has a unique solution.\n"
              "The two-decimal run differs first at row 0, column 0: it shows nothing where the "
              "exact value 1 rounds to 1.\n");
    // Without cells the text starts with the line itself, with no blank row before it.
    EXPECT_EQ(ExactReportText(ExactInverseReport({{"1", "2"}, {"2", "4"}}, {})),
              "The matrix is singular: it has no inverse.\n");
}

} // namespace
