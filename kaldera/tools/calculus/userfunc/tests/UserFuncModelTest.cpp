#include "UserFuncModel.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

class UserFuncModelTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

using Numbers = RationalFunc::Numbers;

TEST_F(UserFuncModelTest, RowTexts) {
    //                        a  b  c  d  e  f  g  h  i  j  k  l  m  n
    const Numbers line{{2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}};      // (2X+1)/1
    const Numbers shifted{{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, -2}};  // 1/(X-2)
    struct Case {
        const char* name;
        Numbers numbers;
        double x;
        const char* row;
    };
    const Case cases[] = {
        {"initial fields", Numbers{}, 5, "5.00 Undefined!"},
        {"2X+1 at 0", line, 0, "0.00 1"},
        {"2X+1 at 0.5", line, 0.5, "0.50 2"},
        {"2X+1 at 1", line, 1, "1.00 3"},
        {"1/(X-2) at 1", shifted, 1, "1.00 -1"},
        {"1/(X-2) at 2", shifted, 2, "2.00 Undefined!"},
        {"1/(X-2) at 3", shifted, 3, "3.00 1"},
    };
    for (const Case& c : cases) {
        OverflowFlag = 1;
        RationalFunc f(c.numbers);
        const CUserFuncRow row = UserFuncRowTexts(f, c.x);
        EXPECT_EQ(row[0] + " " + row[1], c.row) << c.name;
    }
}

TEST_F(UserFuncModelTest, PlotFacts) {
    const CPlotFacts facts = UserFuncPlotFacts();
    EXPECT_EQ(facts.titleId, 26u);
    EXPECT_EQ(facts.curves, (std::vector<CCurveFacts>{
                                {{PS_SOLID, RGB(0, 0, 128)}, {PS_SOLID, RGB(0, 0, 128)}}}));
    EXPECT_TRUE(facts.legend.empty());
}

} // namespace
