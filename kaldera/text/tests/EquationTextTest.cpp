/*
 * Checks the tidying of equation texts, first on a table of typical and edge inputs, then on
 * inputs far longer than the tools build.
 */
#include "EquationText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes a copy so that the in-place function can be applied to a literal.
std::string Tidied(std::string text) {
    TidyEquationText(text);
    return text;
}

TEST(TidyEquationText, WholeNumbersAndUnitCoefficients) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Some rows must keep their digits: in "(X+1.00)" the 1 stays because ')' follows, and in
    // "10.50X" the run 10 is neither zero nor one. A '+' goes only at the very start, so "F(X) =
    // +1.00X" keeps its sign.
    const Case cases[] = {
        {"F(X) = 3.00X^2-0.50X+10.00", "F(X) = 3X^2-.50X+10"},
        {"1000.00", "1000"},
        {"F(X) = 1.00X^2-3.00X+2.00", "F(X) = X^2-3X+2"},
        {"F(X) = -1.00X^2+1.00", "F(X) = -X^2+1"},
        {"F(X) = 0", "F(X) = 0"},
        {"F(X) = 1.50X^2", "F(X) = 1.50X^2"},
        {"F(X) = 2.00(3.00X^2.00+1.00)^2.00", "F(X) = 2(3X^2+1)^2"},
        {"2.00X!1+1.00X!2", "2X!1+X!2"},
        {"F1(X) = +1.00X^3-1.00X", "F1(X) = +X^3-X"},
        {"F(X) = +1.00X", "F(X) = +X"},
        {"+2.50X", "2.50X"},
        {"F(X) = 1.00(", "F(X) = ("},
        {"0.50X", ".50X"},
        {"F(x) = 2(Sine/Cos/Tan)(0)", "F(x) = 2(Sine/Cos/Tan)(0)"},
        {"F(x) = 2.00(Sine/Cos/Tan)(1.00X^2.00)", "F(x) = 2(Sine/Cos/Tan)(X^2)"},
        {"F(x) = (Sine/Cos/Tan)(3.00X^1.00)", "F(x) = (Sine/Cos/Tan)(3X^1)"},
        {"F(X) = (X+1.00)", "F(X) = (X+1)"},
        {"X^10.00", "X^10"},
        {"10.50X", "10.50X"},
        {"", ""},
        {"+", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tidied(c.in), c.out) << c.in;
    }
}

TEST(TidyEquationText, LongInputIsHandledWithoutLimit) {
    std::string text = "F(X) = ";
    for (int i = 0; i < 200; ++i) {
        text += "+1.00X";
    }
    TidyEquationText(text);
    EXPECT_EQ(text.substr(0, 11), "F(X) = +X+X");
    // Each "+1.00X" shrinks to "+X", so 200 of them leave 400 characters after the 7 of "F(X) = ".
    EXPECT_EQ(text.size(), 7u + 400u);
    std::string digits(5000, '1');
    digits += "X";
    TidyEquationText(digits); // a run too long for any integer type
    EXPECT_EQ(digits.size(), 5001u);
}

} // namespace
