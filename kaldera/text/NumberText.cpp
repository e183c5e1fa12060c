/*
 * Turns numbers into text through std::to_chars, which ignores the locale. FormatFixed converts,
 * and the other functions adjust its text or replace it with the overflow message.
 */
#include "NumberText.h"

#include "StringTable.h"

#include <array>
#include <charconv>

std::string FormatFixed(double value, int decimals) {
    // Large enough for the longest fixed text of a double (309 digits, sign, point, decimals).
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    // Reached when the text does not fit the buffer, for instance with several hundred decimals;
    // the caller then gets an empty text.
    if (result.ec != std::errc{}) {
        return {};
    }
    return {buffer.data(), result.ptr};
}

std::string FormatSignedFixed(double value, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (text.empty() || text.front() != '-') {
        text.insert(text.begin(), '+');
    }
    return text;
}

std::string FormatResultNumber(double value) {
    std::string text = FormatFixed(value, 2);
    // With two decimals ".00" can only be the end: 0.001 becomes "0.00" and then "0", while "2.50"
    // stays whole.
    if (const std::size_t cut = text.find(".00"); cut != std::string::npos) {
        text.erase(cut);
    }
    return text;
}

std::string FormatResult(const CValue& value) {
    if (value.OverflowFlag) {
        return LoadResString(IDS_OVERFLOWED);
    }
    return FormatResultNumber(value.value);
}
