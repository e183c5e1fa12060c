/*
 * Turns cell texts into exact GMP fractions, and fractions into doubles and display texts. A plain
 * decimal is taken as its digits over a power of ten, so "0.1" is one tenth and not the double
 * near it; other forms can go through atof instead. Rounding is left to NearestDouble and
 * RoundToHundredths, and HundredthsText expects a value that has already been rounded to
 * hundredths.
 */
#include "ExactMatrix.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The word must be given in lower case, since only the text is lowered. The cast keeps a negative
// char from reaching tolower, which would be undefined.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<CFraction> ParseExactDecimal(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Forms atof reads as something other than a plain decimal.
    if (StartsWithNoCase(text, "inf") || StartsWithNoCase(text, "nan") ||
        StartsWithNoCase(text, "0x")) {
        return std::nullopt;
    }
    std::string digits;
    // Counts the digits after the point and becomes the power of ten in the denominator: "-1.50"
    // gives the digits 150 with 2 decimals, 150/100, and in the end -3/2.
    std::size_t decimals = 0;
    bool seenPoint = false;
    std::size_t i = 0;
    // A second point ends the number like any other character, so "1.2.3" reads as 1.2.
    for (; i < text.size(); ++i) {
        if (text[i] == '.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(text[i])) {
            digits += text[i];
            decimals += seenPoint ? 1 : 0;
        } else {
            break;
        }
    }
    // Catches an empty cell, a lone sign or point, and words. It has to come before the digits are
    // converted, because mpz_class throws on an empty string.
    if (digits.empty()) {
        return CFraction(0);
    }
    // An e starts an exponent only if a digit follows, with or without a sign between: "2e3" has
    // no value here, while "2e" and "2e+" read as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const std::string_view exponent = text.substr(i + 1);
        const std::size_t sign = !exponent.empty() && (exponent[0] == '-' || exponent[0] == '+');
        if (exponent.size() > sign && IsDigit(exponent[sign])) {
            return std::nullopt;
        }
    }
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, decimals);
    CFraction value(mpz_class(digits, 10), denominator);
    // GMP expects fractions in lowest terms; without this, 15/10 would not compare equal to 3/2.
    value.canonicalize();
    return negative ? CFraction(-value) : value;
}

std::optional<CFraction> ExactOrDoubleValue(std::string_view text) {
    if (std::optional<CFraction> exact = ParseExactDecimal(text)) {
        return exact;
    }
    // The copy supplies the terminating zero that atof needs and a string_view may lack. Here
    // "1e-1" becomes the double nearest to 0.1, not exactly 1/10.
    const double value = std::atof(std::string(text).c_str());
    // A fraction cannot hold an infinity or NaN, so these are turned away before the conversion.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return CFraction(value);
}

std::optional<CExactMatrix> ExactMatrixFromTexts(const CTextMatrix& texts) {
    CExactMatrix matrix(texts.Rows(), texts.Columns());
    for (int row = 0; row < texts.Rows(); ++row) {
        for (int column = 0; column < texts.Columns(); ++column) {
            const auto value = ParseExactDecimal(texts.At(row, column));
            if (!value) {
                return std::nullopt;
            }
            matrix.At(row, column) = *value;
        }
    }
    return matrix;
}

double NearestDouble(const CFraction& value) {
    const double cut = value.get_d(); // toward zero
    if (sgn(value) == 0 || !std::isfinite(cut)) {
        return cut;
    }
    // The cut value lies between 0 and the fraction, so the nearest double is either that one or
    // its next neighbour away from zero. Both distances are then compared as exact fractions.
    const double away = std::nextafter(cut, sgn(value) > 0 ? HUGE_VAL : -HUGE_VAL);
    // Beyond the largest double there is no finite neighbour, so the cut value stands.
    if (!std::isfinite(away)) {
        return cut;
    }
    const CFraction toCut = abs(value - CFraction(cut));
    const CFraction toAway = abs(CFraction(away) - value);
    if (toCut != toAway) {
        return toCut < toAway ? cut : away;
    }
    // Halfway: the one whose last bit of the significand is 0.
    return (std::bit_cast<std::uint64_t>(cut) & 1u) == 0 ? cut : away;
}

std::string FractionText(const CFraction& value) {
    return value.get_str(10);
}

std::string FractionInWords(const CFraction& value) {
    const mpz_class magnitude = abs(value.get_num());
    std::string words = sgn(value) < 0 ? "minus " + magnitude.get_str(10) : magnitude.get_str(10);
    if (value.get_den() != 1) {
        words += " over " + value.get_den().get_str(10);
    }
    return words;
}

CFraction RoundToHundredths(const CFraction& value) {
    // floor(|x| * 100 + 1/2) / 100, with the sign put back.
    const CFraction magnitude = abs(value) * 100 + CFraction(1, 2);
    mpz_class hundredths;
    // Working on the magnitude is what sends halves away from zero: -0.125 gives 12.5 + 0.5 = 13
    // and then -13/100, where a floor of the signed value plus one half would give -12/100.
    mpz_fdiv_q(hundredths.get_mpz_t(), magnitude.get_num_mpz_t(), magnitude.get_den_mpz_t());
    CFraction rounded(hundredths, 100);
    rounded.canonicalize();
    return sgn(value) < 0 ? CFraction(-rounded) : rounded;
}

std::string HundredthsText(const CFraction& hundredths) {
    const CFraction scaled = abs(hundredths) * 100;
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    std::string digits = whole.get_str(10);
    // At least three digits are needed to leave one before the point: 5 hundredths become "005"
    // and then "0.05".
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    std::string text = digits.substr(0, digits.size() - 2);
    if (const std::string decimals = digits.substr(digits.size() - 2); decimals != "00") {
        text += "." + decimals;
    }
    return (sgn(hundredths) < 0 ? "-" : "") + text;
}
