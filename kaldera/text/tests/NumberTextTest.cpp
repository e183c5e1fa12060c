#include "NumberText.h"
#include "Overflow.h"
#include "ScopedLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

class NumberTextTest : public ::testing::Test {
protected:
    // The C locale for every test (one switches to a comma locale), the one found put back.
    CScopedLocale m_locale;
};

TEST_F(NumberTextTest, ResultTextCutsWholeNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{3, "3"},
                          {2.5, "2.50"},
                          {-1.001, "-1"},
                          {-0.001, "-0"},
                          {1234.567, "1234.57"},
                          {0, "0"},
                          {1000, "1000"},
                          {-3.5, "-3.50"},
                          {0.005, "0.01"},
                          {100.004, "100"},
                          {16331239353195370.0, "16331239353195370"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatResult({c.value}), c.text) << c.value;
    }
}

TEST_F(NumberTextTest, OverflowTextStaysUntilSomethingClearsTheFlag) {
    const CValue overflowed{3, true};
    EXPECT_EQ(FormatResult(overflowed), "Overflowed!");
    EXPECT_EQ(FormatResult({-7.25, overflowed.OverflowFlag}), "Overflowed!");
    EXPECT_EQ(FormatResult({-7.25}), "-7.25");
}

TEST_F(NumberTextTest, CharacterArrayIsNeverOverrun) {
    char small[20];
    FormatResult(small, {1e300}); // the full text has over 300 characters
    EXPECT_EQ(std::string(small).size(), 19u);
    EXPECT_EQ(std::string(small).substr(0, 5), "10000");
    char wide[32];
    FormatResult(wide, {2.5});
    EXPECT_STREQ(wide, "2.50");
}

TEST_F(NumberTextTest, FixedTextsMatchCLocalePrintf) {
    EXPECT_EQ(FormatFixed(-0.5, 2), "-0.50");
    EXPECT_EQ(FormatFixed(-158.0, 4), "-158.0000");
    EXPECT_EQ(FormatFixed(-273.74441, 4), "-273.7444");
    EXPECT_EQ(FormatSignedFixed(2.5, 2), "+2.50");
    EXPECT_EQ(FormatSignedFixed(-3, 2), "-3.00");
    EXPECT_EQ(FormatSignedFixed(0, 2), "+0.00");
}

TEST_F(NumberTextTest, PointWhateverTheProcessLocale) {
    // ./run tests generates de_DE.UTF-8 when the system lacks it.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(FormatResult({2.5}), "2.50");
    EXPECT_EQ(FormatSignedFixed(-0.5, 2), "-0.50");
}

} // namespace
