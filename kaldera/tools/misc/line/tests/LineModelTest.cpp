/*
 * Checks the line model without a dialog: the result texts for a table of point pairs, the state
 * kept across a vertical line, and the printed lines. The tests run in the C locale because the
 * expected texts are written with a decimal point.
 */
#include "LineModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

namespace {

class LineModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

TEST_F(LineModelTest, ResultTexts) {
    struct Case {
        CLineInput in;
        const char* equation;
        const char* slope;
        const char* intercept;
        const char* distance;
    };
    // From (-2, 3) to (4, -1) the distance is sqrt(36 + 16) = 7.21. The equation drops the zero
    // before the point (-.67X) while the slope text keeps it (-0.67), and whole numbers show no
    // decimals in either.
    const Case cases[] = {
        {{0, 1, 1, 3}, "F(x) = 2X +1", "2", "1", "2.24"},
        {{1, 2, 3, 2}, "F(x) = 0X +2", "0", "2", "2"},
        {{0, 0, 1, 1}, "F(x) = X +0", "1", "0", "1.41"},
        {{-2, 3, 4, -1}, "F(x) = -.67X +1.67", "-0.67", "1.67", "7.21"},
        {{3, 0, 0, 1.5}, "F(x) = -.50X +1.50", "-0.50", "1.50", "3.35"},
        {{-999, -999, 999, 999}, "F(x) = X +0", "1", "0", "2825.60"},
        {{2, 5, 2, 9}, "Undefined!", "Undefined!", "Undefined!", "Undefined!"},
        {{0, 0, 0, 0}, "Undefined!", "Undefined!", "Undefined!", "Undefined!"},
    };
    for (const Case& c : cases) {
        // A fresh state for each case, so nothing carries over from the one before.
        CLineState line;
        const CLineResult r = ComputeLine(c.in, line);
        const auto name = ::testing::Message() << "(" << c.in.x1 << ", " << c.in.y1 << ") ("
                                               << c.in.x2 << ", " << c.in.y2 << ")";
        EXPECT_EQ(r.equation, c.equation) << name;
        EXPECT_EQ(r.slope, c.slope) << name;
        EXPECT_EQ(r.intercept, c.intercept) << name;
        EXPECT_EQ(r.distance, c.distance) << name;
    }
}

TEST_F(LineModelTest, AVerticalLineKeepsTheLastLineForThePlot) {
    CLineState line;
    // A vertical line comes first, to show that it does not count as a line by itself.
    ComputeLine({2, 5, 2, 9}, line);
    EXPECT_FALSE(line.hasLine); // nothing to draw before a first slope
    EXPECT_EQ(line.equation, "");

    ComputeLine({0, 1, 1, 3}, line);
    // The same vertical line again, now with something to preserve: slope 2 and intercept 1 must
    // survive, so F(3) is still 2 * 3 + 1 = 7.
    ComputeLine({2, 5, 2, 9}, line);
    EXPECT_TRUE(line.hasLine);
    EXPECT_DOUBLE_EQ(line.slope, 2.0);
    EXPECT_DOUBLE_EQ(line.intercept, 1.0);
    EXPECT_EQ(line.equation, "F(x) = 2X +1");
    EXPECT_DOUBLE_EQ(LineValue(line, 3.0).value, 7.0);
    EXPECT_EQ(LineValue(line, 3.0).OverflowFlag, 0);
}

TEST_F(LineModelTest, PrintedLines) {
    CLineState line;
    const auto lines = LinePrintedLines(ComputeLine({0, 1, 1, 3}, line));
    const std::vector<std::string> expected{"The Equation: F(x) = 2X +1", "The Slope   : 2",
                                            "The Y-Intercept: 1",
                                            "The Distance Between 2 points: 2.24"};
    EXPECT_EQ(lines, expected);
}

} // namespace
