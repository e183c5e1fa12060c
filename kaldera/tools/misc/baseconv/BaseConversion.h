#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The Base Conversion tool's model: one signed 32-bit integer shown in four bases. Texts of
// the hexadecimal, octal and binary fields show the value's 32-bit two's-complement pattern.

enum class BaseField { Dec, Hex, Oct, Bin };

// The radix of a field: 10, 16, 8 or 2.
int RadixOf(BaseField field);

// Integer to text like the C library's _ltoa: base 10 signed, other bases the unsigned
// 32-bit pattern without leading zeros; hexadecimal letters in upper case.
std::string LongToText(std::int32_t value, int radix);

// Text to integer like the C library's strtol with a 32-bit long: leading blanks, an optional
// sign (and "0x" in base 16) are taken, reading stops at the first character that is not a
// digit of the base, no digits give 0, and a value beyond the range saturates to
// 2147483647 (or -2147483648 for a negative text).
std::int32_t TextToLong(std::string_view text, int radix);

// A decimal value truncated toward zero and reduced to its low 32 bits as two's complement
// (3000000000 becomes -1294967296). Defined for every double: values beyond any integer
// type are reduced arithmetically, and a non-numeric value gives 0.
std::int32_t ReduceToLow32(double value);

// The four texts of one value.
struct CBaseTexts {
    std::int32_t value = 0;
    std::string dec, hex, oct, bin;

    const std::string& Text(BaseField field) const;
};

CBaseTexts TextsOf(std::int32_t value);

// A conversion after the user changed a field. The dialog writes every field except the
// source, which keeps the text as typed (lower-case hexadecimal letters stay). After a
// refused change the field restores its previous text; converting from that text again
// makes all four fields show one value.
CBaseTexts ConvertFromDecValue(double value); // the DEC field's value as the field reads it
CBaseTexts ConvertFromText(BaseField source, std::string_view text);
