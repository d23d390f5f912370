#pragma once

// The two decimal conversions of Extended, exact: a decimal text to the
// binary value it rounds from, and a binary value to its 18 leading decimal
// digits. Both compute with whole integers of as many bits as the extremes
// of the range need, so that nothing is rounded before the one final rounding.

#include "calc/extended.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc::decimal {

__extension__ typedef unsigned __int128 Uint128;

// ±digits × 10^exponent; `digits` has no leading or trailing zeros, and is
// empty for zero.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Reads [+-]digits[.digits][(e|E)[+-]digits] with at least one digit in the
// significand, and nothing else; std::nullopt for any other text.
std::optional<DecimalNumber> readDecimal(std::string_view text);

// A positive value as (significand + f) × 2^exponent with 0 <= f < 1, f > 0
// exactly when `inexact`; an inexact significand has at least 66 bits, enough
// to round it to 64 once.
struct BinaryNumber {
    Uint128 significand = 0;
    long exponent = 0;
    bool inexact = false;
};

// The value of a non-zero decimal number; far beyond either end of the
// extended range, a stand-in that rounds the same (to infinity or to zero).
BinaryNumber toBinary(const DecimalNumber& number);

// significand × 2^exponent (significand non-zero) as 0.d1d2...d18 × 10^e,
// rounded to nearest, ties to even.
Extended::DecimalDigits eighteenDigits(std::uint64_t significand, long exponent);

} // namespace calc::decimal
