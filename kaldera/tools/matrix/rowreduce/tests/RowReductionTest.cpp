/*
 * Runs the row reduction engine on typed matrices and checks its messages and cell texts after
 * each step, for Gaussian elimination and for matrix inversion. The tool wrappers size the engine
 * and load the entries first; the tests then advance it with Step or finish it with Result, and
 * compare the entry and display grids. Elimination leaves the entry grid alone and works in the
 * display grid, while inversion reduces the entry grid itself and builds the inverse in the
 * display grid. Most expected cells carry two-decimal rounding, because each operation starts from
 * the rounded texts. Random matrices finally check that stepping and running straight through
 * agree, in both arithmetics.
 */
#include "RowReduction.h"

#include "RowReductionTools.h"
#include "TwoDecimalRun.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Rows = CTextMatrix;

// One expected Step: the message it returns and the display grid it leaves. The entry grid is not
// part of it, since elimination does not write there.
struct GaussStep {
    const char* message;
    Rows working;
};

// Each list entry takes exactly one Step, in order, so the list must include the closing
// "Completed!" step for the final check to hold.
void ExpectSteps(Gaussian& tool, const std::vector<GaussStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(tool.engine.Step(), std::optional<std::string>(steps[i].message));
        EXPECT_EQ(tool.Display(), steps[i].working);
    }
    EXPECT_TRUE(tool.engine.Completed());
}

TEST(GaussianElimination, DivideEliminateAndBackSubstituteOneStepAtATime) {
    const Rows typed = {{"2", "4", "6"}, {"1", "3", "5"}};
    Gaussian tool(typed);
    // Below the pivot 3 - 2 = 1 and 5 - 3 = 2; going back up, 2 - 2 x 1 = 0 and 3 - 2 x 2 = -1.
    ExpectSteps(tool,
                {
                    {"The row 0 was divided by 2", {{"1", "2", "3"}, {"1", "3", "5"}}},
                    {"-1.00 times row 0 was added to row 1", {{"1", "2", "3"}, {"0", "1", "2"}}},
                    {"Backward Sub: -2.00 times row 1 was added to row 0",
                     {{"1", "0", "-1"}, {"0", "1", "2"}}},
                    {"Completed!", {{"1", "0", "-1"}, {"0", "1", "2"}}},
                });
    EXPECT_EQ(tool.Entry(), typed); // the entry grid is only read
}

TEST(GaussianElimination, InterchangeComesFirstAndNeedlessStepsAreSkipped) {
    Gaussian tool({{"0", "1", "2"}, {"1", "1", "3"}});
    // After the interchange both pivots are already 1 and the cell below the first is 0, so no
    // division or forward addition takes up a step.
    ExpectSteps(tool, {
                          {"Interchange row 0 with row 1", {{"1", "1", "3"}, {"0", "1", "2"}}},
                          {"Backward Sub: -1.00 times row 1 was added to row 0",
                           {{"1", "0", "1"}, {"0", "1", "2"}}},
                          {"Completed!", {{"1", "0", "1"}, {"0", "1", "2"}}},
                      });
}

TEST(GaussianElimination, LaterOperationsComputeWithTheRoundedCells) {
    // 3x + y = 2, x + y = 1 has x = y = 0.5; divided by 3, one third is 0.33 from then on.
    Gaussian tool({{"3", "1", "2"}, {"1", "1", "1"}});
    // 0.33 / 0.67 = 0.4925 becomes 0.49, then 0.67 - 0.33 x 0.49 = 0.5083 becomes 0.51. The drift
    // from 0.5 is the expected result here.
    ExpectSteps(tool,
                {
                    {"The row 0 was divided by 3", {{"1", "0.33", "0.67"}, {"1", "1", "1"}}},
                    {"-1.00 times row 0 was added to row 1",
                     {{"1", "0.33", "0.67"}, {"0", "0.67", "0.33"}}},
                    {"The row 1 was divided by 0.67", {{"1", "0.33", "0.67"}, {"0", "1", "0.49"}}},
                    {"Backward Sub: -0.33 times row 1 was added to row 0",
                     {{"1", "0", "0.51"}, {"0", "1", "0.49"}}},
                    {"Completed!", {{"1", "0", "0.51"}, {"0", "1", "0.49"}}},
                });
}

TEST(GaussianElimination, AValueRoundedToZeroFromBelowIsWrittenMinusZeroAndCountsAsZero) {
    // 1 - 0.33 x 3.04 = -0.0032: the cell shows "-0", and row 1 takes its pivot in the last
    // column.
    Gaussian tool({{"3", "1", "0"}, {"3.04", "1", "1"}});
    // Row 1's pivot is already 1 and the cell above it is 0, so the run completes right after the
    // addition.
    ExpectSteps(
        tool, {
                  {"The row 0 was divided by 3", {{"1", "0.33", "0"}, {"3.04", "1", "1"}}},
                  {"-3.04 times row 0 was added to row 1", {{"1", "0.33", "0"}, {"0", "-0", "1"}}},
                  {"Completed!", {{"1", "0.33", "0"}, {"0", "-0", "1"}}},
              });
}

TEST(GaussianElimination, InconsistentRowEndsWithItsOwnPivotInTheLastColumn) {
    Gaussian tool({{"1", "1", "2"}, {"2", "2", "5"}});
    EXPECT_EQ(tool.engine.Result(), std::optional<std::string>("Completed!"));
    // Row 1 is (2, 2, 5) - 2 x (1, 1, 2) = (0, 0, 1). The 2 above its pivot stays: a pivot in the
    // last column is not substituted back.
    EXPECT_EQ(tool.Display(), (Rows{{"1", "1", "2"}, {"0", "0", "1"}}));
}

TEST(GaussianElimination, AllZeroMatrixEndsWithoutAMessage) {
    Gaussian tool({{"0", "0", "0"}, {"0", "-0", "0"}});
    // A run can complete without returning any message, so callers must ask Completed rather than
    // wait for a text.
    EXPECT_EQ(tool.engine.Step(), std::nullopt);
    EXPECT_TRUE(tool.engine.Completed());
}

TEST(GaussianElimination, NothingHappensAfterASizeChangeOrTheEndUntilAnEntryChanges) {
    const Rows typed = {{"2", "4", "6"}, {"1", "3", "5"}};
    Gaussian tool(typed);
    // Setting the size leaves zeros in the display and nothing to run, even when the size is
    // unchanged; only Reset with entries makes the engine ready again.
    tool.engine.SetSize(2, 3); // as after a rebuild
    EXPECT_EQ(tool.engine.Step(), std::nullopt);
    EXPECT_EQ(tool.engine.Result(), std::nullopt);
    EXPECT_EQ(tool.Display(), (Rows{{"0", "0", "0"}, {"0", "0", "0"}}));

    tool.engine.Reset(typed);
    EXPECT_EQ(tool.engine.Result(), std::optional<std::string>("Completed!"));
    const Rows done = tool.Display();
    // Once a run has ended, Step and Result both return nothing and leave the cells as they are.
    EXPECT_EQ(tool.engine.Step(), std::nullopt);
    EXPECT_EQ(tool.engine.Result(), std::nullopt);
    EXPECT_EQ(tool.Display(), done);

    // An edit clears the result to "0" and the next run starts again from the entries.
    tool.Edit(0, 0, "4");
    EXPECT_EQ(tool.Display(), (Rows{{"0", "0", "0"}, {"0", "0", "0"}}));
    EXPECT_EQ(tool.engine.Step(), std::optional<std::string>("The row 0 was divided by 4"));
    // 6 / 4 is written "1.50" with both decimals, while whole values such as 4 / 4 carry none.
    EXPECT_EQ(tool.Display(), (Rows{{"1", "1", "1.50"}, {"1", "3", "5"}}));
}

TEST(GaussianElimination, ResultInTheMiddleOfARunFinishesIt) {
    Gaussian stepped({{"2", "4", "6"}, {"1", "3", "5"}});
    stepped.engine.Step();
    // Result goes on from the cells the first step left and returns the closing message; the final
    // cells equal those of a run made step by step.
    EXPECT_EQ(stepped.engine.Result(), std::optional<std::string>("Completed!"));
    EXPECT_EQ(stepped.Display(), (Rows{{"1", "0", "-1"}, {"0", "1", "2"}}));
}

TEST(GaussianElimination, AnyCellTextsEndTheRun) {
    // Non-numbers, infinities, huge values, values below half a hundredth and a 5 x 6 matrix. Only
    // the end of the run is checked, not the cells it leaves.
    const Rows cases[] = {
        {{"abc", "", "-"}, {"1e308", "-1e308", "1"}},
        {{"inf", "nan", "1"}, {"-inf", "2", "3"}},
        {{"0.001", "0.004", "1"}, {"-0.004", "0", "0"}},
        {{"999", "-999", "999", "1", "2", "3"},
         {"0.01", "0.01", "0.01", "0.01", "0.01", "0.01"},
         {"-999", "999", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "1"},
         {"1", "1", "1", "1", "1", "1"}},
    };
    for (const Rows& typed : cases) {
        Gaussian tool(typed);
        // The message is ignored because a run may end without one. A run that never ended would
        // hang here.
        tool.engine.Result();
        EXPECT_TRUE(tool.engine.Completed()) << typed.At(0, 0);
    }
}

// Here working is the entry grid, which the run overwrites, and inverse is the display grid; each
// row operation changes both.
struct InverseStep {
    const char* message;
    Rows working;
    Rows inverse;
};

// Unlike the Gaussian overload, this one does not check that the run has completed; callers do so
// where it matters.
void ExpectSteps(Inverse& tool, const std::vector<InverseStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(tool.engine.Step(), std::optional<std::string>(steps[i].message));
        EXPECT_EQ(tool.Entry(), steps[i].working);
        EXPECT_EQ(tool.Display(), steps[i].inverse);
    }
}

TEST(MatrixInverse, TwoByTwoInFiveSteps) {
    Inverse tool({{"2", "1"}, {"1", "1"}});
    // The same operations turn the identity into the inverse: row 1 goes from (0, 1) to (-0.50, 1)
    // to (-1, 2), and row 0 ends as 0.50 + 0.50 x 1 = 1 and 0 - 0.50 x 2 = -1.
    ExpectSteps(tool, {
                          {"The row 0 was divided by 2",
                           {{"1", "0.50"}, {"1", "1"}},
                           {{"0.50", "0"}, {"0", "1"}}},
                          {"-1.00 times row 0 was added to row 1",
                           {{"1", "0.50"}, {"0", "0.50"}},
                           {{"0.50", "0"}, {"-0.50", "1"}}},
                          {"The row 1 was divided by 0.50",
                           {{"1", "0.50"}, {"0", "1"}},
                           {{"0.50", "0"}, {"-1", "2"}}},
                          {"Backward Sub: -0.50 times row 1 was added to row 0",
                           {{"1", "0"}, {"0", "1"}},
                           {{"1", "-1"}, {"-1", "2"}}},
                          {"Completed!", {{"1", "0"}, {"0", "1"}}, {{"1", "-1"}, {"-1", "2"}}},
                      });
    EXPECT_TRUE(tool.engine.Completed());
}

TEST(MatrixInverse, ZeroRowReachedByTheEliminationEndsTheRun) {
    Inverse tool({{"1", "2"}, {"2", "4"}});
    ExpectSteps(
        tool,
        {
            {"-2.00 times row 0 was added to row 1",
             {{"1", "2"}, {"0", "0"}},
             {{"1", "0"}, {"-2", "1"}}},
            {"The matrix is not invertible!", {{"1", "2"}, {"0", "0"}}, {{"1", "0"}, {"-2", "1"}}},
        });
    // The failed run counts as ended: neither call returns a message, and the half-reduced entries
    // stay in place.
    EXPECT_EQ(tool.engine.Step(), std::nullopt);
    EXPECT_EQ(tool.engine.Result(), std::nullopt);
    EXPECT_EQ(tool.Entry(), (Rows{{"1", "2"}, {"0", "0"}}));
}

TEST(MatrixInverse, TypedZeroRowIsFoundAtOnceWithTheIdentityInPlace) {
    Inverse tool({{"0", "0", "0"}, {"1", "2", "3"}, {"4", "5", "6"}});
    const Rows identity{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}};
    // The identity must not be there yet, or the last check could not show that the first step put
    // it in place.
    ASSERT_NE(tool.Display(), identity);
    EXPECT_EQ(tool.engine.Step(), std::optional<std::string>("The matrix is not invertible!"));
    EXPECT_EQ(tool.Display(), identity);
}

TEST(MatrixInverse, SingularMatrixHiddenByRoundingIsNotReportedAsInverted) {
    // Row 1 is half of row 0, but 2/3 is 0.67 in the cells: the second row never becomes 0.
    Inverse tool({{"3", "2"}, {"1.5", "1"}});
    // 1 - 1.5 x 0.67 = -0.005 is kept as -0.01, which then serves as a pivot and yields 1 / -0.01
    // = -100. The working cells reach the identity even though 3 x 1 - 2 x 1.5 = 0, so reaching it
    // does not prove the matrix invertible; the last step must still refuse.
    ExpectSteps(tool, {
                          {"The row 0 was divided by 3",
                           {{"1", "0.67"}, {"1.5", "1"}},
                           {{"0.33", "0"}, {"0", "1"}}},
                          {"-1.50 times row 0 was added to row 1",
                           {{"1", "0.67"}, {"0", "-0.01"}},
                           {{"0.33", "0"}, {"-0.49", "1"}}},
                          {"The row 1 was divided by -0.01",
                           {{"1", "0.67"}, {"0", "1"}},
                           {{"0.33", "0"}, {"49", "-100"}}},
                          {"Backward Sub: -0.67 times row 1 was added to row 0",
                           {{"1", "0"}, {"0", "1"}},
                           {{"-32.50", "67"}, {"49", "-100"}}},
                          {"The matrix is not invertible!",
                           {{"1", "0"}, {"0", "1"}},
                           {{"-32.50", "67"}, {"49", "-100"}}},
                      });
    EXPECT_TRUE(tool.engine.Completed());
}

TEST(MatrixInverse, ARunAfterAnEditStartsFromWhatTheEntryCellsHold) {
    Inverse tool({{"2", "1"}, {"1", "1"}});
    tool.engine.Result();
    tool.Edit(1, 1, "3"); // the user edits the identity left by the run
    // After a run the edit itself brings the identity back to the display, whereas the typed zero
    // row test sees it appear only with the first step. The entries are now (1, 0; 0, 3), not the
    // matrix first typed, hence 1 / 3 = 0.33 below.
    EXPECT_EQ(tool.Display(), (Rows{{"1", "0"}, {"0", "1"}}));
    EXPECT_EQ(tool.engine.Result(), std::optional<std::string>("Completed!"));
    EXPECT_EQ(tool.Display(), (Rows{{"1", "0"}, {"0", "0.33"}}));
}

TEST(RowReduction, StepUntilTheEndAndResultGiveTheSameCells) {
    std::mt19937 random(20261224);
    for (int trial = 0; trial < 300; ++trial) {
        const bool gaussian = trial % 2 == 0;
        const int rows = 2 + trial % 4;
        // Even trials are Gaussian, odd ones square inversions: trial 6 has 4 rows and 2 + 1 = 3
        // columns, trial 7 is 5 x 5.
        const int columns = gaussian ? 2 + (trial / 4) % 5 : rows;
        // RandomMatrix takes columns before rows, the reverse of the CTextMatrix constructor; both
        // are plain ints, so swapping them would still compile.
        const Rows typed = RandomMatrix(random, columns, rows);
        SCOPED_TRACE(testing::Message() << (gaussian ? "gaussian " : "inverse ") << trial);
        const auto run = [&](auto& tool, bool stepwise) {
            std::optional<std::string> last;
            if (!stepwise) {
                return tool.engine.Result();
            }
            // The limit of 200 presses makes a run that never ends fail the Completed check below
            // instead of hanging the test.
            for (int press = 0; press < 200 && !tool.engine.Completed(); ++press) {
                // Keeps the last message that was given, since the final step may return none; a
                // run with no message at all leaves last empty.
                if (auto message = tool.engine.Step()) {
                    last = message;
                }
            }
            return last;
        };
        for (const RowArithmetic arithmetic : {RowArithmetic::TwoDecimals, RowArithmetic::Exact}) {
            SCOPED_TRACE(arithmetic == RowArithmetic::Exact ? "exact" : "two decimals");
            const RowReductionKind kind =
                gaussian ? RowReductionKind::Gaussian : RowReductionKind::Inverse;
            // Two separate tools are needed because an inversion overwrites its own entry grid.
            Tool stepped(kind, typed, arithmetic), direct(kind, typed, arithmetic);
            EXPECT_EQ(run(stepped, true), run(direct, false));
            EXPECT_TRUE(stepped.engine.Completed());
            EXPECT_EQ(stepped.engine.Ending(), direct.engine.Ending());
            EXPECT_EQ(stepped.Entry(), direct.Entry());
            EXPECT_EQ(stepped.Display(), direct.Display());
        }
    }
}

TEST(TwoDecimalRun, EndsWithTheMatrixAWholeRunLeaves) {
    EXPECT_EQ(TwoDecimalResult(RowReductionKind::Gaussian, {{"2", "4", "6"}, {"1", "3", "5"}}),
              (Rows{{"1", "0", "-1"}, {"0", "1", "2"}}));
    // For an inversion the result is the inverse from the display grid, not the reduced working
    // matrix; a matrix found not invertible gives no result at all.
    EXPECT_EQ(TwoDecimalResult(RowReductionKind::Inverse, {{"2", "1"}, {"1", "1"}}),
              (Rows{{"1", "-1"}, {"-1", "2"}}));
    EXPECT_EQ(TwoDecimalResult(RowReductionKind::Inverse, {{"1", "2"}, {"2", "4"}}), std::nullopt);
}

} // namespace
