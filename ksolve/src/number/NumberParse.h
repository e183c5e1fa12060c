#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ksolve {

// An optional sign followed by decimal digits, within -32768..32767; anything else
// (3.5, 1e3, 40000, an empty token) is not a valid integer entry.
std::optional<std::int16_t> ParseInteger16(std::string_view token);

// Decimal notation with an optional sign, fraction and exponent (12, -0.5, 2.2E-6, .5, 5.),
// converted to long double (correctly rounded; beyond long double it is an infinity, which
// the store then reports as an overflow). Any length of token is handled in linear time.
std::optional<long double> ParseReal(std::string_view token);

} // namespace ksolve
