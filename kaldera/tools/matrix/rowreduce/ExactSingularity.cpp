#include "ExactSingularity.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

// The determinant of a matrix of decimals scaled to integers can be far larger than any
// machine integer holds in the middle of an elimination, but it is bounded (Hadamard's
// inequality). It is computed modulo enough large primes that their product exceeds the
// bound: it is 0 exactly when it is 0 modulo every one of them.

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// Primes just below 2^62 (each above 2^61, so each one covers at least 61 bits).
constexpr u64 kPrimes[] = {
    4611686018427387847ull, 4611686018427387817ull, 4611686018427387787ull, 4611686018427387761ull,
    4611686018427387751ull, 4611686018427387737ull, 4611686018427387733ull, 4611686018427387709ull,
    4611686018427387701ull, 4611686018427387631ull, 4611686018427387617ull, 4611686018427387587ull,
};
constexpr int kBitsPerPrime = 61;

struct Decimal {
    bool negative = false;
    std::string digits; // without leading zeros; empty for 0
    int decimals = 0;   // digits after the point
};

bool StartsWithNoCase(const std::string& text, std::size_t at, const char* word) {
    for (std::size_t i = 0; word[i]; ++i) {
        if (at + i >= text.size() ||
            std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

std::optional<Decimal> ReadDecimal(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    Decimal d;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        d.negative = text[i] == '-';
        ++i;
    }
    if (StartsWithNoCase(text, i, "inf") || StartsWithNoCase(text, i, "nan") ||
        StartsWithNoCase(text, i, "0x")) {
        return std::nullopt;
    }
    bool anyDigit = false;
    auto take = [&](bool fraction) {
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            anyDigit = true;
            if (!d.digits.empty() || text[i] != '0') {
                d.digits += text[i];
            }
            if (fraction) {
                ++d.decimals;
            }
            ++i;
        }
    };
    take(false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        take(true);
    }
    if (!anyDigit) {
        return Decimal{}; // atof reads no number: 0
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) {
            ++j;
        }
        if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            return std::nullopt;
        }
    }
    return d;
}

u64 MulMod(u64 a, u64 b, u64 p) {
    return static_cast<u64>(static_cast<u128>(a) * b % p);
}

u64 PowMod(u64 a, u64 e, u64 p) {
    u64 result = 1;
    for (; e; e >>= 1) {
        if (e & 1) {
            result = MulMod(result, a, p);
        }
        a = MulMod(a, a, p);
    }
    return result;
}

// value * 10^shift modulo p.
u64 Residue(const Decimal& d, int shift, u64 p) {
    u64 r = 0;
    for (char c : d.digits) {
        r = (MulMod(r, 10, p) + static_cast<u64>(c - '0')) % p;
    }
    r = MulMod(r, PowMod(10, static_cast<u64>(shift), p), p);
    return d.negative && r != 0 ? p - r : r;
}

bool DeterminantIsZeroModulo(std::vector<u64> m, int n, u64 p) {
    const auto at = [&](int r, int c) -> u64& { return m[static_cast<std::size_t>(r * n + c)]; };
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        while (pivot < n && at(pivot, c) == 0) {
            ++pivot;
        }
        if (pivot == n) {
            return true;
        }
        for (int j = 0; j < n; ++j) {
            std::swap(at(c, j), at(pivot, j));
        }
        const u64 inverse = PowMod(at(c, c), p - 2, p);
        for (int r = c + 1; r < n; ++r) {
            const u64 factor = MulMod(at(r, c), inverse, p);
            for (int j = c; j < n; ++j) {
                at(r, j) = (at(r, j) + p - MulMod(factor, at(c, j), p)) % p;
            }
        }
    }
    return false;
}

} // namespace

bool IsExactlySingular(const std::vector<std::string>& texts, int size) {
    if (size <= 0 ||
        texts.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
        return false;
    }
    std::vector<Decimal> entries;
    int scale = 0; // one power of ten for the whole matrix keeps its singularity
    for (const std::string& text : texts) {
        std::optional<Decimal> d = ReadDecimal(text);
        if (!d) {
            return false;
        }
        scale = std::max(scale, d->decimals);
        entries.push_back(std::move(*d));
    }
    // |det| <= product over rows of sqrt(size) * (largest entry of the row).
    double bits = 1;
    for (int r = 0; r < size; ++r) {
        int longest = 0;
        for (int c = 0; c < size; ++c) {
            const Decimal& d = entries[static_cast<std::size_t>(r * size + c)];
            if (!d.digits.empty()) {
                longest = std::max(longest, static_cast<int>(d.digits.size()) + scale - d.decimals);
            }
        }
        bits += 0.5 * std::log2(static_cast<double>(size)) + longest * std::log2(10.0);
    }
    const int primes = static_cast<int>(bits / kBitsPerPrime) + 1;
    if (primes > static_cast<int>(std::size(kPrimes))) {
        return false;
    }
    for (int k = 0; k < primes; ++k) {
        const u64 p = kPrimes[k];
        std::vector<u64> m;
        m.reserve(entries.size());
        for (const Decimal& d : entries) {
            m.push_back(Residue(d, scale - d.decimals, p));
        }
        if (!DeterminantIsZeroModulo(std::move(m), size, p)) {
            return false;
        }
    }
    return true;
}
