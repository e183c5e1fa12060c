#include "UserFuncModel.h"
#include "ScopedLocale.h"

#include "Overflow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UserFuncModelTest : public ::testing::Test {
protected:
    CScopedLocale m_locale; // the C locale for every test, and the one found put back after it
};

using Numbers = RationalFunc::Numbers;

TEST_F(UserFuncModelTest, Tables) {
    //                        a  b  c  d  e  f  g  h  i  j  k  l  m  n
    const Numbers line{{2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}};     // (2X+1)/1
    const Numbers shifted{{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, -2}}; // 1/(X-2)
    struct Case {
        const char* name;
        Numbers numbers;
        double initialX;
        double increment;
        const char* table;
    };
    const Case cases[] = {
        {"initial fields", Numbers{}, 1, 2, "1.00 Undefined!|3.00 Undefined!|5.00 Undefined!|"},
        {"2X+1 by halves", line, 0, 0.5, "0.00 1|0.50 2|1.00 3|"},
        {"1/(X-2) through its pole", shifted, 1, 1, "1.00 -1|2.00 Undefined!|3.00 1|"},
    };
    for (const Case& c : cases) {
        RationalFunc f(c.numbers);
        std::string text;
        for (const CResultRow& row : TabulateUserFunction(f, c.initialX, c.increment)) {
            ASSERT_EQ(row.size(), 2u) << c.name;
            text += row[0] + " " + row[1] + "|";
        }
        EXPECT_EQ(text, c.table) << c.name;
    }
}

} // namespace
