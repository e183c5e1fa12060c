/*
 * Decides what a numeric field may hold, in two stages: a filter for single characters, typed or
 * inserted, and a check of the whole text that results. The type flags choose the rule in both
 * stages, and a decimal text must also have a valid shape before its value is compared with the
 * range. Nothing is kept between calls, so the flags and bounds come in with each one.
 */
#include "NumEditRules.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The cast matters: toupper is undefined for a negative char other than EOF.
char Upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// The value of a hexadecimal text, saturated just above 0x7FFFFFFF so that any longer text
// compares as too large; digits are the only characters the filter lets in.
std::uint64_t HexValueSaturated(std::string_view text) {
    constexpr std::uint64_t kTooLarge = 0x80000000ULL;
    std::uint64_t value = 0;
    for (char raw : text) {
        const char c = Upper(raw);
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            break;
        }
        // The value is below 0x80000000 before this step, so multiplying by 16 cannot overflow 64
        // bits however long the text is.
        value = value * 16 + static_cast<std::uint64_t>(digit);
        if (value >= kTooLarge) {
            return kTooLarge;
        }
    }
    return value;
}

// Half-typed texts such as "", "-" and "." pass, so a number can be entered key by key. "1.23"
// passes, "1.234" fails at its third decimal, and a minus is accepted at the start only. Letters
// are left to the keystroke filter.
bool DecimalShapeIsValid(std::string_view text) {
    bool seenPoint = false;
    int decimals = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (seenPoint) {
                return false;
            }
            seenPoint = true;
        } else if (c == '-') {
            if (i != 0) {
                return false;
            }
        } else if (seenPoint && ++decimals > 2) {
            return false;
        }
    }
    return true;
}

} // namespace

bool NumEditAcceptsChar(unsigned flags, char typed) {
    const char c = Upper(typed);
    if (c == '\t' || c == '\b') {
        return true;
    }
    // This must come before the decimal branch, which would let the point in.
    if ((flags & NE_INTEGER) && c == '.') {
        return false;
    }
    const bool digit = c >= '0' && c <= '9';
    if (flags & NE_DECIMAL) {
        return digit || c == '-' || c == '.';
    }
    if (flags & NE_OCTAL) {
        return c >= '0' && c <= '7';
    }
    if (flags & NE_HEX) {
        return digit || (c >= 'A' && c <= 'F');
    }
    if (flags & NE_BINARY) {
        return c == '0' || c == '1';
    }
    return false;
}

bool NumEditAcceptsInsertion(unsigned flags, std::string_view inserted) {
    for (char c : inserted) {
        // The control test is needed because the keystroke filter lets Tab and Backspace through;
        // a pasted "1\t2" is refused here.
        if (static_cast<unsigned char>(c) < 0x20 || !NumEditAcceptsChar(flags, c)) {
            return false;
        }
    }
    return true;
}

NumTextCheck CheckNumEditText(unsigned flags, double minimum, double maximum,
                              std::string_view fullText) {
    const std::string_view text = fullText.substr(0, kNumEditTextLimit);
    if (flags & NE_BINARY) {
        // Length is compared, not value: with maximum 8, eight digits pass and nine fail. The full
        // text is measured, so digits past the read limit still count.
        return static_cast<double>(fullText.size()) <= maximum ? NumTextCheck::Pass
                                                               : NumTextCheck::Fail;
    }
    if (flags & NE_OCTAL) {
        return NumTextCheck::Pass;
    }
    if (flags & NE_HEX) {
        return HexValueSaturated(fullText) <= 0x7FFFFFFFULL ? NumTextCheck::Pass
                                                            : NumTextCheck::Fail;
    }
    if (!DecimalShapeIsValid(text)) {
        return NumTextCheck::Fail;
    }
    // An empty text counts as 0, so it is out of range when the range does not include 0.
    const double value = NumEditValue(text);
    if (value < minimum || value > maximum) {
        return NumTextCheck::OutOfRange;
    }
    return NumTextCheck::Pass;
}

std::string FormatRangeMessage(double minimum, double maximum) {
    char buffer[kNumEditTextLimit];
    std::snprintf(buffer, sizeof buffer, "Input range: %.2lf to %.2lf", minimum, maximum);
    return buffer;
}

double NumEditValue(std::string_view text) {
    // A string_view need not end in a null character, which atof requires, hence the copy.
    const std::string copy(text.substr(0, kNumEditTextLimit));
    return std::atof(copy.c_str());
}

std::string FormatNumEditValue(double value, bool twoDecimals) {
    // Wide enough for the largest double, which has 309 digits before the point.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, twoDecimals ? "%.2f" : "%.0f", value);
    return buffer;
}
