#include "ExactSingularity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SingularCase {
    const char* name;
    int size;
    std::vector<std::string> texts; // row by row
    bool singular;
};

TEST(ExactSingularity, DecidesFromTheDecimalTexts) {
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

TEST(ExactSingularity, ClaimsNothingForNumbersOfOtherForms) {
    for (const char* text : {"1e2", "inf", "-nan", "0x10"}) {
        EXPECT_FALSE(IsExactlySingular({text, "0", "0", "0"}, 2)) << text;
    }
    EXPECT_FALSE(IsExactlySingular({"1", "2", "3"}, 2));
}

} // namespace
