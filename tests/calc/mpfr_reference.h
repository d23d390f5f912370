#pragma once

// GNU MPFR at 64 bits in the 80-bit format's exponent range, each result
// rounded once into the subnormal range: what Extended must give, bit for
// bit. For the tests and the fuzzers only; the program itself does not link
// MPFR.

#include "calc/extended.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace mpfr_reference {

// An Extended's stored form with its kind: Parts alone do not tell a zero
// from an infinity.
struct Value {
    calc::Extended::Kind kind = calc::Extended::Kind::Zero;
    calc::Extended::Parts parts;

    friend bool operator==(const Value& a, const Value& b)
    {
        return a.kind == b.kind && a.parts.negative == b.parts.negative && a.parts.significand == b.parts.significand
            && a.parts.exponent == b.parts.exponent;
    }
};

Value of(const calc::Extended& value);
void PrintTo(const Value& value, std::ostream* out);
std::string describe(const Value& value);

Value fromDouble(double value);
// Aborts on a text that MPFR does not read whole, as Extended does.
Value fromDecimal(std::string_view text);
Value fromParts(bool negative, std::uint64_t significand, int exponent);

Value add(const calc::Extended& a, const calc::Extended& b);
Value subtract(const calc::Extended& a, const calc::Extended& b);
Value multiply(const calc::Extended& a, const calc::Extended& b);
Value divide(const calc::Extended& a, const calc::Extended& b);
Value squareRoot(const calc::Extended& value);

double toDouble(const calc::Extended& value);
bool equal(const calc::Extended& a, const calc::Extended& b);
bool less(const calc::Extended& a, const calc::Extended& b);
calc::Extended::DecimalDigits decimalDigits18(const calc::Extended& value);

// (units + 1/2) × 2^spacing written out exactly, as "0.d1d2...e-x".
std::string exactHalfWayText(std::uint64_t units, long spacing);

} // namespace mpfr_reference
