#pragma once

#include "Overflow.h"

#include <cstddef>
#include <cstring>
#include <string>

// Number texts of the tools. They are always written with a point, whatever locale the
// process runs in (a window system may switch the C library to the user's locale, which
// would turn "2.50" into "2,50" and break the ".00" rules below).

// value as printf's "%.<decimals>f" writes it in the C locale.
std::string FormatFixed(double value, int decimals);
// value as printf's "%+.<decimals>f" writes it in the C locale (sign always written).
std::string FormatSignedFixed(double value, int decimals);

// "%.2lf" of value cut at its first ".00" («3», «2.50», «-1», «-0»): the text of a number no
// check has flagged.
std::string FormatResultNumber(double value);

// The result text of a tool: "Overflowed!" for an overflowed value, otherwise
// FormatResultNumber of the number.
std::string FormatResult(const CValue& value);

// The same into a character array; a text that does not fit is cut, never overrun.
template <std::size_t N> void FormatResult(char (&buffer)[N], const CValue& value) {
    static_assert(N >= 20, "a result text needs at least 20 characters");
    const std::string text = FormatResult(value);
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
