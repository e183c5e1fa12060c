#pragma once

#include <cstddef>
#include <string>

// Equation texts: one line such as «F(X) = X^2-3X+2», where '^' raises and '!' lowers the
// character after it. Built by the tools from pieces with every number printed with two
// decimals, then tidied here.

// The longest equation text a tool builds (the rational-function texts come close).
constexpr std::size_t MaxEquationText = 89;

// Tidies an equation text in place: drops every ".00" of whole numbers, a '+' at the very
// start, a leading 0 before a point («0.50X» -> «.50X») and a unit coefficient 1 before 'X'
// or '(' («1X^2» -> «X^2»); digits right after a letter are a label («F1») and stay.
void TidyEquationText(std::string& text);
