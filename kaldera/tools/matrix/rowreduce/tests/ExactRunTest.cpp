/*
 * Runs the row-reduction engine in exact and in two-decimal arithmetic and compares its messages
 * and grid texts with worked examples. The Gaussian and Inverse helpers each hold an engine
 * already loaded with a typed matrix, which a test then steps or runs to the end. A randomized
 * test checks whole exact runs against the separate exact reduction and inverse functions. The
 * last tests cover when the rounding notice applies, which depends on the typed matrix, the
 * arithmetic and whether the run has ended.
 */
#include "RowReduction.h"

#include "ExactReduction.h"
#include "NumberText.h"
#include "RoundingNotice.h"
#include "RowReductionTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using Rows = CTextMatrix;
constexpr RowArithmetic Exact = RowArithmetic::Exact;
constexpr RowArithmetic TwoDecimals = RowArithmetic::TwoDecimals;

// x - 5y + 3z = -8, -7x + 8y - 6z = 2, 9x - 8y + 7z = -3: x = 4, y = -3, z = -9.
const Rows kTextbookSystem{{"1", "-5", "3", "-8"}, {"-7", "8", "-6", "2"}, {"9", "-8", "7", "-3"}};
// Its determinant is 4 and its inverse consists of quarters (0.75, 0.50, 0.25, 1), so two decimals
// can show the exact inverse without loss and any difference comes from the run itself.
const Rows kTextbookMatrix{{"2", "-1", "0"}, {"-1", "2", "-1"}, {"0", "-1", "2"}};

struct Step {
    const char* message;
    Rows working;   // Gaussian: the Result grid; Inverse: the entry grid
    Rows companion; // Inverse: the Inverse grid
};

// Takes one engine step per listed entry and checks the message and the grids after each. The list
// has to reach the closing message, because the run must have ended after the last entry.
void ExpectSteps(Tool& tool, const std::vector<Step>& steps) {
    const bool gaussian = tool.engine.Kind() == RowReductionKind::Gaussian;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(tool.engine.Step(), std::optional<std::string>(steps[i].message));
        EXPECT_EQ(gaussian ? tool.Display() : tool.Entry(), steps[i].working);
        if (!gaussian) {
            EXPECT_EQ(tool.Display(), steps[i].companion);
        }
    }
    // Holds for any ended run, including one that ends with "The matrix is not invertible!".
    EXPECT_TRUE(tool.engine.Completed());
}

TEST(ExactRun, SolvesTheSystemTheTwoDecimalRunGetsWrong) {
    Gaussian rounded(kTextbookSystem);
    EXPECT_EQ(rounded.engine.Result(), std::optional<std::string>("Completed!"));
    // Row 1 is divided by -27, and 15 / -27 is kept as -0.56. The last pivot becomes -20 + 37 *
    // 0.56 = 0.72 instead of 5/9, so z is -5 / 0.72 = -6.94 instead of -9, and the error spreads
    // to y and x in the backward substitution.
    EXPECT_EQ(rounded.Display(),
              (Rows{{"1", "0", "0", "3.37"}, {"0", "1", "0", "-1.89"}, {"0", "0", "1", "-6.94"}}));

    Gaussian exact(kTextbookSystem, Exact);
    EXPECT_EQ(exact.engine.Result(), std::optional<std::string>("Completed!"));
    EXPECT_EQ(exact.Display(),
              (Rows{{"1", "0", "0", "4"}, {"0", "1", "0", "-3"}, {"0", "0", "1", "-9"}}));
    EXPECT_EQ(exact.Entry(), kTextbookSystem); // the entry grid is only read
}

// The nearly singular case has determinant 3 * 1.01 - 2 * 1.5 = 0.03, so its inverse has large
// entries, such as 1.01 / 0.03 = 33.67. An empty inverse in the table marks a matrix without one;
// only the closing message is checked for it.
TEST(ExactRun, InvertsOrFindsTheExactZeroRow) {
    const struct {
        const char* name;
        Rows typed;
        const char* ending;
        Rows inverse;
    } cases[] = {
        {"the textbook matrix",
         kTextbookMatrix,
         "Completed!",
         {{"0.75", "0.50", "0.25"}, {"0.50", "1", "0.50"}, {"0.25", "0.50", "0.75"}}},
        {"singular, a half of the first row",
         {{"3", "2"}, {"1.5", "1"}},
         "The matrix is not invertible!",
         {}},
        {"nearly singular",
         {{"3", "2"}, {"1.5", "1.01"}},
         "Completed!",
         {{"33.67", "-66.67"}, {"-50", "100"}}},
        {"an interchange first",
         {{"0", "1"}, {"3", "2"}},
         "Completed!",
         {{"-0.67", "0.33"}, {"1", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Inverse tool(c.typed, Exact);
        EXPECT_EQ(tool.engine.Result(), std::optional<std::string>(c.ending));
        if (!c.inverse.IsEmpty()) {
            EXPECT_EQ(tool.Display(), c.inverse);
            // A completed inverse run has turned the entry grid into the identity matrix, with
            // plain "0" and "1" texts.
            Rows identity(c.typed.Rows(), c.typed.Rows(), "0");
            for (int i = 0; i < identity.Rows(); ++i) {
                identity.At(i, i) = "1";
            }
            EXPECT_EQ(tool.Entry(), identity);
        }
    }
    // Two decimals show 0.51 and 1.01 where 0.50 and 1 belong.
    Inverse rounded(kTextbookMatrix);
    // The run keeps 1 / 1.5 as 0.67, so the middle cell becomes 0.67 + 0.67 * 0.50 = 1.005, shown
    // as 1.01, and half of that gives 0.51 in the row above.
    rounded.engine.Result();
    EXPECT_EQ(rounded.Display().At(0, 1), "0.51");
    EXPECT_EQ(rounded.Display().At(1, 1), "1.01");
}

// The second row becomes exactly zero: 1 - 1.5 * 2/3 = 0, although the grid shows the 2/3 as 0.67.
// Messages count rows from 0, and the last step changes no cell.
TEST(ExactRun, StepsOfASingularMatrixEndAtItsZeroRow) {
    Inverse tool({{"3", "2"}, {"1.5", "1"}}, Exact);
    ExpectSteps(tool, {
                          {"The row 0 was divided by 3",
                           {{"1", "0.67"}, {"1.5", "1"}},
                           {{"0.33", "0"}, {"0", "1"}}},
                          {"-1.50 times row 0 was added to row 1",
                           {{"1", "0.67"}, {"0", "0"}},
                           {{"0.33", "0"}, {"-0.50", "1"}}},
                          {"The matrix is not invertible!",
                           {{"1", "0.67"}, {"0", "0"}},
                           {{"0.33", "0"}, {"-0.50", "1"}}},
                      });
}

TEST(ExactRun, ComputesWithTheFractionsBehindTheTexts) {
    // 3x + y = 2, x + y = 1: one third shows as 0.33 but stays one third.
    Gaussian tool({{"3", "1", "2"}, {"1", "1", "1"}}, Exact);
    // The third step tells the arithmetics apart: (1/3) / (2/3) is 0.50, while dividing the shown
    // texts, 0.33 / 0.67, would give 0.49.
    ExpectSteps(
        tool,
        {
            {"The row 0 was divided by 3", {{"1", "0.33", "0.67"}, {"1", "1", "1"}}, {}},
            {"-1.00 times row 0 was added to row 1",
             {{"1", "0.33", "0.67"}, {"0", "0.67", "0.33"}},
             {}},
            {"The row 1 was divided by 0.67", {{"1", "0.33", "0.67"}, {"0", "1", "0.50"}}, {}},
            {"Backward Sub: -0.33 times row 1 was added to row 0",
             {{"1", "0", "0.50"}, {"0", "1", "0.50"}},
             {}},
            {"Completed!", {{"1", "0", "0.50"}, {"0", "1", "0.50"}}, {}},
        });
}

TEST(ExactRun, AValueJustBelowZeroShowsMinusZeroAndIsNoZero) {
    // 0.999 - 1 = -0.001: "-0" in the cell, and still the pivot of row 1.
    const Rows typed{{"1", "1", "0"}, {"1", "0.999", "1"}};
    Gaussian exact(typed, Exact);
    // Dividing by the held -1/1000 turns the 1 beside it into -1000, although the message can only
    // name the divisor by its shown text, "-0".
    ExpectSteps(
        exact,
        {
            {"-1.00 times row 0 was added to row 1", {{"1", "1", "0"}, {"0", "-0", "1"}}, {}},
            {"The row 1 was divided by -0", {{"1", "1", "0"}, {"0", "1", "-1000"}}, {}},
            {"Backward Sub: -1.00 times row 1 was added to row 0",
             {{"1", "0", "1000"}, {"0", "1", "-1000"}},
             {}},
            {"Completed!", {{"1", "0", "1000"}, {"0", "1", "-1000"}}, {}},
        });
    // In two decimals the "-0" is a zero: row 1 takes its pivot in the last column.
    Gaussian rounded(typed);
    ExpectSteps(
        rounded,
        {
            {"-1.00 times row 0 was added to row 1", {{"1", "1", "0"}, {"0", "-0", "1"}}, {}},
            {"Completed!", {{"1", "1", "0"}, {"0", "-0", "1"}}, {}},
        });
}

// Both pivots are 1 and the cell below the first is 0 already, so the first step is the backward
// substitution. Its factor is the negated 0 above the second pivot; a fraction has no negative
// zero, so the exact run prints no sign.
TEST(ExactRun, AnExactZeroFactorPrintsAsZero) {
    const Rows typed{{"1", "0", "2"}, {"0", "1", "3"}};
    Gaussian exact(typed, Exact);
    EXPECT_EQ(exact.engine.Step(),
              std::optional<std::string>("Backward Sub: 0.00 times row 1 was added to row 0"));
    // Two decimals negate the cell's 0 and print "-0.00", as they always have.
    Gaussian rounded(typed);
    EXPECT_EQ(rounded.engine.Step(),
              std::optional<std::string>("Backward Sub: -0.00 times row 1 was added to row 0"));
}

TEST(ExactRun, NumbersOfOtherFormsAreReadAsAtofReadsThem) {
    // "3e0" is 3: the matrix is singular, in either arithmetic.
    for (const RowArithmetic arithmetic : {TwoDecimals, Exact}) {
        // The first row is twice the second only if "3e0" is read as 3. Were it read as 0, the
        // determinant would be 0 * 1 - 2 * 1.5 = -3 and the run would find an inverse.
        Inverse tool({{"3e0", "2"}, {"1.5", "1"}}, arithmetic);
        EXPECT_EQ(tool.engine.Result(),
                  std::optional<std::string>("The matrix is not invertible!"));
    }
}

// Texts longer than the 30 characters a Gaussian run copies. Row 1 of the matrix holds its
// back pivot and is never rewritten, so its last cell shows how the run started it.
TEST(GaussianStart, ALongTextStartsFromItsWholeNumber) {
    // 31 characters, one over the limit, so the cut drops just the digit that gives the value.
    const std::string zerosThenFive = std::string(30, '0') + "5";
    // Cut to 30 characters, 28 of the 33 threes remain. Both texts read as the same double, but as
    // fractions they differ, so only the exact run replaces the text, with "0.33".
    const std::string third = "0." + std::string(33, '3');
    const std::string one = "1." + std::string(33, '0');
    const struct {
        const char* name;
        std::string typed;
        RowArithmetic arithmetic;
        std::string shown;
    } cases[] = {
        {"the cut would read 0", zerosThenFive, TwoDecimals, "5"},
        {"the cut would read 0, exact", zerosThenFive, Exact, "5"},
        {"the cut keeps the double", third, TwoDecimals, third.substr(0, 30)},
        {"the cut changes the fraction", third, Exact, "0.33"},
        {"the cut keeps the value", one, TwoDecimals, one.substr(0, 30)},
        {"the cut keeps the value, exact", one, Exact, one.substr(0, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gaussian tool({{"1", "0", "0"}, {"0", "1", c.typed}}, c.arithmetic);
        EXPECT_EQ(tool.engine.Result(), std::optional<std::string>("Completed!"));
        EXPECT_EQ(tool.Display().At(1, 2), c.shown);
    }
    // The exact run starts from the whole number, not from the text it shows: a tiny pivot
    // shown as "0" is still divided by, where two decimals see a 0.
    const std::string tiny = "0." + std::string(29, '0') + "5";
    Gaussian exact({{tiny, "1"}, {"0", "1"}}, Exact);
    EXPECT_EQ(exact.engine.Step(), std::optional<std::string>("The row 0 was divided by 0"));
    Gaussian rounded({{tiny, "1"}, {"0", "1"}});
    EXPECT_EQ(rounded.engine.Step(),
              std::optional<std::string>("-1.00 times row 0 was added to row 1"));
}

// An independent oracle: a whole exact run shows the exact reduced matrix (or inverse), each
// cell rounded as FormatResult writes it.
std::string Shown(double value) {
    const std::string text = FormatResultNumber(value);
    return text == "-0" ? std::string("0") : text;
}

// Formats the texts anew, because a cell the run never wrote keeps its typed form: a typed "1.5"
// has to compare equal to "1.50".
Rows ShownCells(const Rows& texts) {
    Rows shown(texts.Rows(), texts.Columns());
    for (int r = 0; r < texts.Rows(); ++r) {
        for (int c = 0; c < texts.Columns(); ++c) {
            shown.At(r, c) = Shown(std::atof(texts.At(r, c).c_str()));
        }
    }
    return shown;
}

// The expected side: each fraction is rounded just once, from its nearest double.
Rows ShownCells(const CExactMatrix& exact) {
    Rows shown(exact.Rows(), exact.Columns());
    for (int r = 0; r < exact.Rows(); ++r) {
        for (int c = 0; c < exact.Columns(); ++c) {
            shown.At(r, c) = Shown(NearestDouble(exact.At(r, c)));
        }
    }
    return shown;
}

TEST(ExactRun, EndsWithTheExactReductionOrInverseRounded) {
    // A fixed seed makes the generator give the same sequence on each run, and the trial number in
    // the trace names the failing case.
    std::mt19937 random(4051);
    int singular = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // Even trials are Gaussian with 2 or 4 rows and 2 to 6 columns; odd trials invert matrices
        // of size 3 or 5. Trial 6, for example, reduces 4 rows by 2 + 1 = 3 columns.
        const bool gaussian = trial % 2 == 0;
        const int rows = 2 + trial % 4;
        const int columns = gaussian ? 2 + (trial / 4) % 5 : rows;
        const Rows typed = RandomMatrix(random, columns, rows);
        SCOPED_TRACE(testing::Message() << (gaussian ? "gaussian " : "inverse ") << trial);
        // Dereferenced without a check, so each text RandomMatrix makes has to be readable as an
        // exact fraction.
        const CExactMatrix exact = *ExactMatrixFromTexts(typed);
        if (gaussian) {
            Gaussian tool(typed, Exact);
            tool.engine.Result();
            EXPECT_EQ(ShownCells(tool.Display()), ShownCells(ExactRowReduction(exact)));
            continue;
        }
        Inverse tool(typed, Exact);
        tool.engine.Result();
        const std::optional<CExactMatrix> inverse = ExactInverse(exact);
        // The engine and the exact inverse have to agree on whether an inverse exists before any
        // cells are compared.
        EXPECT_EQ(tool.engine.Ending(),
                  inverse ? RowReductionEnding::Completed : RowReductionEnding::NotInvertible);
        if (inverse) {
            EXPECT_EQ(ShownCells(tool.Display()), ShownCells(*inverse));
            CExactMatrix identity(rows, rows);
            for (int i = 0; i < rows; ++i) {
                identity.At(i, i) = 1;
            }
            EXPECT_EQ(ShownCells(tool.Entry()), ShownCells(identity));
        } else {
            ++singular;
        }
    }
    // Without enough singular matrices among the 200 inverse trials, the NotInvertible branch
    // would hardly be tested.
    EXPECT_GT(singular, 10); // the sample holds both kinds
}

// Each matrix is run in both arithmetics, and an exact run is expected to raise no notice. In the
// case of the zero row made by the rounding, 1/3 is kept as 0.33 and 0.33 - 0.33 gives 0, while
// the exact value is 0.33 - 1/3 = -1/300, so an inverse exists that two decimals miss.
TEST(RoundingNotice, WhenTheTwoDecimalResultDiffersFromTheExactOneRounded) {
    const struct {
        const char* name;
        RowReductionKind kind;
        Rows typed;
        bool notice;
    } cases[] = {
        {"the textbook system", RowReductionKind::Gaussian, kTextbookSystem, true},
        {"a system two decimals solve",
         RowReductionKind::Gaussian,
         {{"2", "4", "6"}, {"1", "3", "5"}},
         false},
        {"an all-zero matrix", RowReductionKind::Gaussian, {{"0", "0"}, {"0", "0"}}, false},
        {"a \"-0\" where the exact value is 0",
         RowReductionKind::Gaussian,
         {{"-1.2", "0", "2.5"}, {"3", "0", "4.25"}},
         false},
        {"the textbook inverse", RowReductionKind::Inverse, kTextbookMatrix, true},
        {"an inverse two decimals find",
         RowReductionKind::Inverse,
         {{"2", "1"}, {"1", "1"}},
         false},
        {"singular either way", RowReductionKind::Inverse, {{"1", "2"}, {"2", "4"}}, false},
        {"singular, hidden by the rounding",
         RowReductionKind::Inverse,
         {{"3", "2"}, {"1.5", "1"}},
         false},
        {"invertible, a zero row made by the rounding",
         RowReductionKind::Inverse,
         {{"3", "1"}, {"1", "0.33"}},
         true},
        {"a text of another form", RowReductionKind::Gaussian, {{"3e0", "1"}, {"1", "1"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tool rounded(c.kind, c.typed);
        EXPECT_FALSE(RoundingChangedResult(rounded.engine)); // before the run
        rounded.engine.Result();
        EXPECT_EQ(RoundingChangedResult(rounded.engine), c.notice);
        Tool exact(c.kind, c.typed, Exact);
        exact.engine.Result();
        EXPECT_FALSE(RoundingChangedResult(exact.engine));
    }
}

TEST(RoundingNotice, CountsMinusZeroAsZero) {
    Gaussian tool({{"-1.2", "0", "2.5"}, {"3", "0", "4.25"}});
    tool.engine.Result();
    // Dividing the 0 by -1.2 gives a negative zero in doubles, hence the "-0". The assertion makes
    // sure the grid really holds one; otherwise the check after it would prove nothing.
    ASSERT_EQ(tool.Display(), (Rows{{"1", "-0", "-2.08"}, {"0", "0", "1"}}));
    EXPECT_FALSE(RoundingChangedResult(tool.engine));
}

TEST(RoundingNotice, OnlyOnceTheRunHasEndedAndUntilTheNextEdit) {
    Gaussian tool(kTextbookSystem);
    tool.engine.Step();
    EXPECT_FALSE(RoundingChangedResult(tool.engine));
    tool.engine.Result();
    EXPECT_TRUE(RoundingChangedResult(tool.engine));
    // The cell already holds "1": even an edit that changes no value restarts the run and so ends
    // the notice.
    tool.Edit(0, 0, "1");
    EXPECT_FALSE(RoundingChangedResult(tool.engine));
}

} // namespace
