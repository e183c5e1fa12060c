/*
 * Shortens equation texts in two passes: the first removes each ".00", the second examines runs of
 * digits and drops redundant zeros and ones. The order matters, since "1.00X" shows its unit
 * coefficient only after it has become "1X".
 */
#include "EquationText.h"

#include <cctype>
#include <string_view>

namespace {

// The cast matters because isdigit is undefined for negative char values.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Pass 1: whole numbers lose their ".00".
std::string WithoutZeroDecimals(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare shortens its range at the end of the text, so no bounds check is needed.
        // Skipping 2 here and 1 in the loop header passes all three characters.
        if (text.compare(i, 3, ".00") == 0) {
            i += 2;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Value 0 or 1 of a digit run, judged by its digits so that no run can overflow a number.
bool RunIsZero(std::string_view run) {
    return run.find_first_not_of('0') == std::string_view::npos;
}

// Needs a non-empty run because of back(); the caller passes at least one digit.
bool RunIsOne(std::string_view run) {
    return run.back() == '1' && RunIsZero(run.substr(0, run.size() - 1));
}

// Pass 2: unit coefficients and leading zeros go.
std::string WithoutUnitCoefficients(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    if (!text.empty() && text.front() == '+') {
        i = 1;
    }
    while (i < text.size()) {
        const char c = text[i];
        if (!IsDigit(c)) {
            out.push_back(c);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        const std::string_view run = text.substr(i, end - i);
        const char next = end < text.size() ? text[end] : '\0';
        const bool label = i > 0 && IsLetter(text[i - 1]);
        bool drop = false;
        if (!label && (run.front() == '0' || run.front() == '1')) {
            // In "0.50X" the 0 goes because a point follows; in "1.50X" the 1 stays for the same
            // reason.
            drop =
                (RunIsZero(run) && next == '.') || (RunIsOne(run) && (next == 'X' || next == '('));
        }
        if (!drop) {
            out.append(run);
        }
        i = end;
    }
    return out;
}

} // namespace

void TidyEquationText(std::string& text) {
    text = WithoutUnitCoefficients(WithoutZeroDecimals(text));
}
