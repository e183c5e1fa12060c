/*
 * Checks the trigonometry model without any dialog: the rounded table texts, the single values
 * with their overflow flag, the equation text and the runs of values for a plot. Most tests fill a
 * CTrigInput, pass it to one model function and compare the result with fixed texts or with the
 * standard library's functions. The last test instead holds TrigValues against TrigValue, so the
 * two ways to a value cannot drift apart.
 */
#include "TrigModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The expected texts are written with a decimal point, so a locale with a decimal comma could make
// them fail.
class TrigModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

// The table as text rows "X | sine | cos | tan".
std::vector<std::string> Table(const CTrigInput& in) {
    std::vector<std::string> rows;
    for (const CResultRow& row : TabulateTrig(in)) {
        rows.push_back(row.at(0) + " | " + row.at(1) + " | " + row.at(2) + " | " + row.at(3));
    }
    return rows;
}

TEST_F(TrigModelTest, TableOfTheDefaults) {
    // X starts at 1 and steps by 2. With A at 0 even the cosine column is 0.
    const std::vector<std::string> expected = {"1 | 0 | 0 | 0", "3 | 0 | 0 | 0", "5 | 0 | 0 | 0"};
    EXPECT_EQ(Table(CTrigInput{}), expected);
}

TEST_F(TrigModelTest, TableOfUnitCoefficients) {
    CTrigInput in;
    in.a = in.b = in.c = 1;
    in.initialX = 0;
    in.increment = 1;
    const std::vector<std::string> expected = {"0 | 0 | 1 | 0", "1 | 0.84 | 0.54 | 1.56",
                                               "2 | 0.91 | -0.42 | -2.19"};
    EXPECT_EQ(Table(in), expected);
}

TEST_F(TrigModelTest, ExponentIsTruncatedByThePowerRule) {
    CTrigInput whole;
    whole.a = 2;
    whole.b = 0.5;
    whole.initialX = 1.5;
    CTrigInput half = whole;
    whole.c = 1;
    // An exponent of 0.5 must act as 1, not as 0: the first row's angle is then 0.5 * 1.5 = 0.75.
    half.c = 0.5;
    EXPECT_EQ(Table(half), Table(whole));
    // Above 1 the fraction is dropped: 2.5 acts as 2, and the first row's angle is 0.5 * 2.25 =
    // 1.125.
    half.c = 2.5;
    whole.c = 2;
    EXPECT_EQ(Table(half), Table(whole));
}

TEST_F(TrigModelTest, IncrementZeroAndFractionalX) {
    CTrigInput in;
    in.a = 1;
    in.b = 1;
    in.c = 1;
    in.initialX = -0.5;
    in.increment = 0;
    const auto rows = Table(in);
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[1], rows[2]);
    // The X column is tidied like an equation text: the leading zero goes.
    EXPECT_EQ(rows[0], "-.50 | -0.48 | 0.88 | -0.55");
}

TEST_F(TrigModelTest, TangentNearItsPoleShowsTheHugeValue) {
    CTrigInput in;
    in.a = 1;
    in.b = 1;
    in.c = 1;
    // No double equals pi / 2 exactly. This one lies just below it, so the tangent is huge and
    // positive but finite, and the overflow flag stays 0.
    const double pole = std::acos(-1.0) / 2.0;
    in.initialX = pole;
    const CResultRow row = TabulateTrig(in)[0];
    // Column 0 holds X, so a curve's column is 1 plus its enumerator.
    EXPECT_EQ(row.at(1 + TrigTangent), "16331239353195370");
    EXPECT_EQ(TrigValue(in, pole, TrigTangent).OverflowFlag, 0);
}

TEST_F(TrigModelTest, EvaluatorClearsTheFlag) {
    CTrigInput in;
    in.a = 3;
    in.b = 2;
    in.c = 2;
    // The angle is 2 * 2^2 = 8. X = -2 gives the same angle below, and X = 0.5 gives 2 * 0.25 =
    // 0.5.
    EXPECT_DOUBLE_EQ(TrigValue(in, 2.0, TrigSine).value, 3 * std::sin(8.0));
    EXPECT_EQ(TrigValue(in, 2.0, TrigSine).OverflowFlag, 0);
    EXPECT_DOUBLE_EQ(TrigValue(in, -2.0, TrigCosine).value, 3 * std::cos(8.0));
    EXPECT_DOUBLE_EQ(TrigValue(in, 0.5, TrigTangent).value, 3 * std::tan(0.5));
    in.a = 0;
    EXPECT_DOUBLE_EQ(TrigValue(in, 0.5, TrigTangent).value, 0.0);
    EXPECT_EQ(TrigValue(in, 0.5, TrigTangent).OverflowFlag, 0);
}

TEST_F(TrigModelTest, EquationText) {
    struct Case {
        double a, b, c;
        const char* text;
    };
    // A factor of 1 is left out and one of -1 leaves only its sign, but the exponent is written
    // even when it is 1 or 0. B = 0 turns the argument into (0), while A = 0 reduces the whole
    // text to "F(x) = 0". Fractions get two decimals.
    const Case cases[] = {
        {2, 1, 2, "F(x) = 2(Sine/Cos/Tan)(X^2)"},
        {1, 3, 1, "F(x) = (Sine/Cos/Tan)(3X^1)"},
        {5, 0, 3, "F(x) = 5(Sine/Cos/Tan)(0)"},
        {0, 7, 2, "F(x) = 0"},
        {-1, -1, 0, "F(x) = -(Sine/Cos/Tan)(-X^0)"},
        {1.5, 2, 0.5, "F(x) = 1.50(Sine/Cos/Tan)(2X^.50)"},
    };
    for (const Case& c : cases) {
        CTrigInput in;
        in.a = c.a;
        in.b = c.b;
        in.c = c.c;
        EXPECT_EQ(TrigEquationText(in), c.text);
    }
}

// A plot's runs take their values from TrigValues: the very values of TrigValue, bit for bit
// (the sign of a zero included), the power's overflow among them.
TEST_F(TrigModelTest, RunsOfValuesAreTheValuesOneByOne) {
    const std::vector<double> xs{-0.0, 0.0, 1.0, -2.5, 1e-300, 1e9, 40000.0, std::nan(""), 7.0};
    struct Case {
        double a, b, c;
    };
    const Case cases[] = {{1, 1, 1},  {2, -3, 1}, {0, 1, 1},    {3, 2, 2}, {1, 1, 0.5},
                          {-1, 0, 1}, {1, 1, 3},  {5, 0.5, -1}, {1, 1, 0}};
    for (const Case& c : cases) {
        CTrigInput in;
        in.a = c.a;
        in.b = c.b;
        in.c = c.c;
        for (TrigCurve which : {TrigSine, TrigCosine, TrigTangent}) {
            // The results are sized to xs before the call, and slot i belongs to xs[i].
            std::vector<CValue> values(xs.size());
            TrigValues(in, which, xs, values);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                const CValue one = TrigValue(in, xs[i], which);
                const auto name = ::testing::Message() << c.a << ", " << c.b << ", " << c.c
                                                       << ", curve " << which << ", x = " << xs[i];
                // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
                EXPECT_EQ(std::signbit(values[i].value), std::signbit(one.value)) << name;
                EXPECT_EQ(std::isnan(values[i].value), std::isnan(one.value)) << name;
                // A NaN is unequal even to itself, so two matching NaNs would fail the comparison;
                // for them the isnan check above decides.
                if (!std::isnan(one.value)) {
                    EXPECT_EQ(values[i].value, one.value) << name;
                }
                EXPECT_EQ(values[i].OverflowFlag, one.OverflowFlag) << name;
            }
        }
    }
}

} // namespace
