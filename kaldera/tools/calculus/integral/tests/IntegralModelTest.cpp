/*
 * Checks the integral computations without a dialog, mostly through tables of cases that compare
 * the exact texts. Partitions are built from limits alone, while the recompute cases pass their
 * point lists as literals, so a fault in building a list does not spread to them. Square and
 * Reciprocal supply a function defined everywhere and one undefined at 0.
 */
#include "IntegralModel.h"
#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The locale matters because the points pass through text: under a decimal comma atof would stop
// at the point in "0.50" and read 0.
class IntegralModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

// c·X^2 (a = c, b = 2, n = 1) and 1/X (g = 1, h = 1, i = 1, undefined at 0).
RationalFunc Square(double c = 1.0) {
    // The numbers stand in the order a to n, so the first two make the term c X^2 and the last one
    // is the denominator's constant.
    return RationalFunc({c, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
}
RationalFunc Reciprocal() {
    return RationalFunc({0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0});
}

// "(kept)" stands for no new list, when n is 0, and differs from the empty text of a list without
// points.
std::string Joined(const std::optional<std::vector<std::string>>& points) {
    if (!points) {
        return "(kept)";
    }
    std::string text;
    for (const std::string& p : *points) {
        text += (text.empty() ? "" : " ") + p;
    }
    return text;
}

TEST_F(IntegralModelTest, Partition) {
    struct Case {
        const char* name;
        CIntegralLimits limits;
        const char* points;
    };
    // The limits are given as n, a, b. The step is (b - a) / n: with n = 0.5 on [0, 1] it is 2, so
    // only 0 is inside, and with n = -2 it is negative, so the points end after a. At 1e16
    // neighbouring doubles lie 2 apart, and a step of 0.01 is lost in the addition.
    const Case cases[] = {
        {"four steps, written untidied", {4, 0, 2}, "0 0.50 1 1.50 2"},
        {"negative limits ascend from a", {2, -4, -2}, "-4 -3 -2"},
        {"ten steps in generated order", {10, 0, 10}, "0 1 2 3 4 5 6 7 8 9 10"},
        {"thirds with two decimals", {3, 0, 1}, "0 0.33 0.67 1"},
        // The additions leave the third point just above 0.23: it is added after the loop.
        {"last point pushed above b", {3, 0, 0.23}, "0 0.08 0.15 0.23"},
        {"n = 0 keeps the list", {0, 0, 2}, "(kept)"},
        {"equal limits give the single point a", {4, 1, 1}, "1"},
        {"fractional n, one step", {1.5, 0, 3}, "0 2"},
        {"fractional n below 1", {0.5, 0, 1}, "0"},
        {"lower limit above the upper", {2, 3, 1}, ""},
        {"negative n", {-2, 0, 1}, "0"},
        {"step too small to advance x", {200, 1e16, 1e16 + 2}, "10000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Joined(BuildPartition(c.limits)), c.points) << c.name;
    }
}

// The Partitions field stops at 200, but the model ends for any n: a huge n on [0, 1] takes
// steps so small that every point reads "0" for a long way, and the list is cut at its bound.
TEST_F(IntegralModelTest, PartitionOfAHugeCountEndsAtItsBound) {
    // 1e12 still fits into a 64-bit integer and 1e300 does not, so the second value also checks
    // that the count is limited before it is converted.
    for (const double n : {1e12, 1e300}) {
        const std::optional<std::vector<std::string>> points = BuildPartition({n, 0, 1});
        ASSERT_TRUE(points) << n;
        EXPECT_EQ(points->size(), MaxPartitionPoints) << n;
        EXPECT_EQ(points->front(), "0") << n;
        EXPECT_EQ(points->back(), "0") << n;
    }
    // Below the bound, n itself bounds the points: n + 1 steps and no more.
    const std::optional<std::vector<std::string>> thousand = BuildPartition({1000, 0, 1});
    // Stops the test here if no list came back, because the lines below dereference it.
    ASSERT_TRUE(thousand);
    // The limit for this n would let 1002 points through, so the number 1001 comes from the steps
    // themselves.
    EXPECT_EQ(thousand->size(), 1001u);
    EXPECT_EQ(thousand->back(), "1");
}

TEST_F(IntegralModelTest, LowerLimitCorrection) {
    struct Case {
        double a;
        double b;
        std::optional<std::string> text;
    };
    // Equal limits need no correction. A corrected fraction loses its leading zero, and a whole
    // number is written without decimals.
    const Case cases[] = {
        {1, 2, std::nullopt}, {2, 2, std::nullopt}, {2, 1, "1"},
        {1, -0.5, "-.50"},    {0.5, 0.25, ".25"},   {99, -99, "-99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowerLimitCorrection(c.a, c.b), c.text) << c.a << " " << c.b;
    }
}

TEST_F(IntegralModelTest, Recompute) {
    const std::string undefined = "Undefined!";
    const std::vector<std::string> fourSteps{"0", "0.50", "1", "1.50", "2"};
    const std::vector<std::string> thirds{"0", "0.33", "0.67", "1"};
    // The order of the texts is numeric, and the weights go by index: sorted as text, "10" would
    // follow "1" and shift the weights after it.
    const std::vector<std::string> ten{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const std::string bound = "Maximum error is NOT greater than 0.083333";
    struct Case {
        const char* name;
        IntegralRule rule;
        RationalFunc f;
        std::vector<std::string> points;
        int selected;
        CIntegralLimits limits;
        CIntegralResults expected;
    };
    const IntegralRule T = IntegralRule::Trapezoid;
    const IntegralRule S = IntegralRule::Simpson;
    // F is taken at the written points. For the thirds the squares are 0, 0.1089, 0.4489 and 1:
    // Simpson gives (0.4356 + 0.8978 + 1) / 9 = 0.2593, and the trapezoidal rule (0.2178 + 0.8978
    // + 1) / 6 = 0.3526. The bound there is 1 * 2 / (12 * 9) = 0.018519. The last field is false
    // only where F is undefined at the selected point; having no point still refreshes the plot.
    const Case cases[] = {
        {"trapezoid x^2, inner point",
         T,
         Square(),
         fourSteps,
         2,
         {4, 0, 2},
         {"1.0000", "2.0000", "2.7500", bound, true}},
        {"trapezoid x^2, first point",
         T,
         Square(),
         fourSteps,
         0,
         {4, 0, 2},
         {"0.0000", "0.0000", "2.7500", bound, true}},
        {"simpson x^2, odd index",
         S,
         Square(),
         fourSteps,
         1,
         {4, 0, 2},
         {"0.2500", "1.0000", "2.6667", std::nullopt, true}},
        {"simpson x^2, even index",
         S,
         Square(),
         fourSteps,
         2,
         {4, 0, 2},
         {"1.0000", "2.0000", "2.6667", std::nullopt, true}},
        {"simpson odd n: weights 1 4 2 1, factor 1/9",
         S,
         Square(),
         thirds,
         3,
         {3, 0, 1},
         {"1.0000", "1.0000", "0.2593", std::nullopt, true}},
        {"trapezoid at the rounded points, step 1/3",
         T,
         Square(),
         thirds,
         1,
         {3, 0, 1},
         {"0.1089", "0.2178", "0.3526", "Maximum error is NOT greater than 0.018519", true}},
        {"ten is last and weighs 1",
         S,
         Square(),
         ten,
         10,
         {10, 0, 10},
         {"100.0000", "100.0000", "333.3333", std::nullopt, true}},
        {"nine weighs 4",
         S,
         Square(),
         ten,
         9,
         {10, 0, 10},
         {"81.0000", "324.0000", "333.3333", std::nullopt, true}},
        {"negative second derivative, positive bound",
         T,
         Square(-1),
         fourSteps,
         4,
         {4, 0, 2},
         {"-4.0000", "-4.0000", "-2.7500", bound, true}},
        {"undefined at the selected point",
         T,
         Reciprocal(),
         fourSteps,
         0,
         {4, 0, 2},
         {undefined, undefined, undefined, undefined, false}},
        {"simpson: undefined without an error strip",
         S,
         Reciprocal(),
         fourSteps,
         0,
         {4, 0, 2},
         {undefined, undefined, undefined, std::nullopt, false}},
        {"undefined at another point",
         T,
         Reciprocal(),
         fourSteps,
         2,
         {4, 0, 2},
         {"1.0000", "2.0000", undefined, undefined, true}},
        {"n back to 0 with the list kept",
         T,
         Square(),
         fourSteps,
         2,
         {0, 0, 2},
         {"1.0000", "2.0000", undefined, undefined, true}},
        {"no partition yet",
         T,
         Square(),
         {},
         -1,
         {0, 1, 2},
         {undefined, undefined, undefined, undefined, true}},
        {"selection beyond the list",
         S,
         Square(),
         thirds,
         4,
         {3, 0, 1},
         {undefined, undefined, undefined, std::nullopt, true}},
    };
    for (Case c : cases) {
        const CIntegralResults r =
            RecomputeIntegral(c.rule, c.f, c.points, c.selected, c.limits, true);
        EXPECT_EQ(r.value, c.expected.value) << c.name;
        EXPECT_EQ(r.weighted, c.expected.weighted) << c.name;
        // Comparing the optionals also tells an empty one, which leaves the place alone, from one
        // that holds the "Undefined!" text.
        EXPECT_EQ(r.solution, c.expected.solution) << c.name;
        EXPECT_EQ(r.error, c.expected.error) << c.name;
        EXPECT_EQ(r.refreshPlot, c.expected.refreshPlot) << c.name;
    }
}

// Point 3 is 1.50, so F is 2.25, and as an inner point it weighs 2. The totals have to be empty
// optionals and not empty texts, since the dialog would write an empty text over the solution.
TEST_F(IntegralModelTest, SelectionChangeLeavesTheTotals) {
    const std::vector<std::string> points{"0", "0.50", "1", "1.50", "2"};
    RationalFunc square = Square();
    const CIntegralResults r =
        RecomputeIntegral(IntegralRule::Trapezoid, square, points, 3, {4, 0, 2}, false);
    EXPECT_EQ(r.value, "2.2500");
    EXPECT_EQ(r.weighted, "4.5000");
    EXPECT_FALSE(r.solution);
    EXPECT_FALSE(r.error);
}

TEST_F(IntegralModelTest, PrintedLines) {
    const std::string error = "Maximum error is NOT greater than 0.083333";
    EXPECT_EQ(IntegralPrintedLines(IntegralRule::Trapezoid, "4", "2.7500", error),
              (std::vector<std::string>{"Partition = 4", "Solution  = 2.7500", "Error: " + error}));
    // Simpson's lines leave out the error argument, so the dialog can pass its error text for both
    // rules.
    EXPECT_EQ(IntegralPrintedLines(IntegralRule::Simpson, "4", "2.6667", ""),
              (std::vector<std::string>{"Partition = 4", "Solution  = 2.6667"}));
}

} // namespace
