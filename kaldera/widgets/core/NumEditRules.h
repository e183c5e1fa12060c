#pragma once

#include <string>
#include <string_view>

// The checks of the numeric entry field, apart from any window: which typed characters pass,
// and whether a whole text is acceptable. The field (CNumEdit) runs them on every change.

// Type flags of a numeric field; exactly one base bit is set, NE_INTEGER only with NE_DECIMAL.
constexpr unsigned NE_DECIMAL = 0x01;
constexpr unsigned NE_HEX = 0x02;
constexpr unsigned NE_BINARY = 0x04;
constexpr unsigned NE_OCTAL = 0x08;
constexpr unsigned NE_INTEGER = 0x10; // no decimal point

// The longest text a field reads back (the rest is ignored).
constexpr std::size_t kNumEditTextLimit = 80;

enum class NumTextCheck {
    Pass,
    Fail,       // malformed or too long: refuse quietly (beep only)
    OutOfRange, // a decimal value outside the range: refuse with the range message
};

// Whether the keystroke filter lets the typed character c through (Tab and Backspace always).
bool NumEditAcceptsChar(unsigned flags, char c);

// Whether every character of an inserted text (paste, drop) would pass the keystroke filter.
// Control characters are refused here: they cannot be typed into a one-line field.
bool NumEditAcceptsInsertion(unsigned flags, std::string_view inserted);

// The check of the whole text after a change. For binary fields maximum is the largest
// number of digits; for decimal fields minimum and maximum are the inclusive range.
NumTextCheck CheckNumEditText(unsigned flags, double minimum, double maximum,
                              std::string_view text);

// "Input range: %.2lf to %.2lf" with the bounds, as shown in the range message box.
std::string FormatRangeMessage(double minimum, double maximum);

// The value of a field's text: the C library's atof of its first 80 characters.
double NumEditValue(std::string_view text);

// The text a field shows for a value: "%.2f" with the two-decimals flag, else "%.0f".
std::string FormatNumEditValue(double value, bool twoDecimals);
