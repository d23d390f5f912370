#include "calc/extended.h"

#include "calc/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace calc {
namespace {

using decimal::Uint128;

// A binary format as rounding sees it: values n × 2^q with n below
// 2^precision, q no less than leastExponent (the subnormals' spacing), and
// infinity from 2^maxExponent on.
struct Format {
    int precision;
    std::int64_t leastExponent;
    std::int64_t maxExponent;
};
// The 80-bit format: the least subnormal is 2^-16445, the largest finite
// value just below 2^16384.
constexpr Format extendedFormat{64, -16445, 16384};
constexpr Format doubleFormat{53, -1074, 1024};

int bitWidth(Uint128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(value)));
}

// Exponents in 64 bits: fromParts takes any int, and long is 32 bits in WebAssembly.
struct Scaled {
    Uint128 n;
    std::int64_t q; // the value is n × 2^q
};

// (m + f) × 2^exponent, m non-zero, 0 <= f < 1 and f > 0 exactly when
// `inexact`, rounded once to nearest (ties to even) onto the format's grid:
// 2^(e - precision) for a value in [2^(e-1), 2^e), but never finer than the
// subnormals' spacing, so that a subnormal result is rounded once at its own
// precision. An inexact m must reach at least one bit below the grid.
Scaled roundToFormat(Uint128 m, std::int64_t exponent, bool inexact, const Format& format)
{
    const std::int64_t e = exponent + bitWidth(m);
    std::int64_t q = std::max(e - format.precision, format.leastExponent);
    const std::int64_t shift = q - exponent;
    if (shift <= 0)
        return {m << -shift, q};
    Uint128 n = 0;
    bool half = false;
    bool rest = true;
    if (shift <= 128) {
        n = shift == 128 ? 0 : m >> shift;
        half = ((m >> (shift - 1)) & 1) != 0;
        rest = inexact || (m & ((Uint128{1} << (shift - 1)) - 1)) != 0;
    }
    if (half && (rest || (n & 1) != 0))
        ++n;
    if (n >> format.precision != 0) { // carried into a new top bit
        n >>= 1;
        ++q;
    }
    return {n, q};
}

} // namespace

// The arithmetic's access to the stored form.
struct ExtendedAccess {
    static Extended make(Extended::Kind kind, bool negative)
    {
        Extended value;
        value.m_kind = kind;
        value.m_negative = kind != Extended::Kind::Nan && negative;
        return value;
    }
    static Extended nan() { return make(Extended::Kind::Nan, false); }
    static Extended zero(bool negative) { return make(Extended::Kind::Zero, negative); }
    static Extended infinity(bool negative) { return make(Extended::Kind::Infinity, negative); }

    static Extended rounded(bool negative, Uint128 m, std::int64_t exponent, bool inexact)
    {
        const Scaled scaled = roundToFormat(m, exponent, inexact, extendedFormat);
        if (scaled.n == 0)
            return zero(negative);
        const int width = bitWidth(scaled.n);
        if (scaled.q + width > extendedFormat.maxExponent)
            return infinity(negative);
        Extended value = make(Extended::Kind::Regular, negative);
        value.m_exponent = static_cast<long>(scaled.q + width);
        value.m_significand = static_cast<std::uint64_t>(scaled.n) << (64 - width);
        return value;
    }

    // a + b, or a - b when `subtract`.
    static Extended add(const Extended& a, const Extended& b, bool subtract)
    {
        const bool bNegative = b.m_negative != subtract;
        if (a.isNan() || b.isNan())
            return nan();
        if (a.isInf() || b.isInf()) {
            if (a.isInf() && b.isInf() && a.m_negative != bNegative)
                return nan();
            return a.isInf() ? a : infinity(bNegative);
        }
        if (b.isZero())
            return a.isZero() ? zero(a.m_negative && bNegative) : a;
        if (a.isZero()) {
            Extended value = b;
            value.m_negative = bNegative;
            return value;
        }

        const bool aLarger = a.m_exponent != b.m_exponent ? a.m_exponent > b.m_exponent
                                                           : a.m_significand >= b.m_significand;
        const Extended& large = aLarger ? a : b;
        const Extended& small = aLarger ? b : a;
        const bool negative = aLarger ? a.m_negative : bNegative;
        const bool sameSigns = a.m_negative == bNegative;
        // The larger significand with a bit free above it for the carry and
        // 63 below; the smaller one aligned to it, what falls off below kept
        // as a lowest bit of one. With at least two bits below the final
        // rounding whenever anything falls off, that bit decides the rounding
        // as the whole tail would, in a sum and in a difference alike.
        const Uint128 x = Uint128{large.m_significand} << 63;
        Uint128 y = Uint128{small.m_significand} << 63;
        const long distance = large.m_exponent - small.m_exponent;
        if (distance >= 127) {
            y = 1;
        } else if (distance > 0) {
            const bool lost = (y & ((Uint128{1} << distance) - 1)) != 0;
            y = y >> distance | Uint128{lost};
        }
        const long exponent = large.m_exponent - 127;
        if (sameSigns)
            return rounded(negative, x + y, exponent, false);
        if (x == y)
            return zero(false); // an exact zero is +0 when rounding to nearest
        return rounded(negative, x - y, exponent, false);
    }
};

Extended::Extended(double value)
{
    if (std::isnan(value)) {
        *this = ExtendedAccess::nan();
        return;
    }
    m_negative = std::signbit(value);
    if (std::isinf(value)) {
        m_kind = Kind::Infinity;
    } else if (value != 0) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
        m_kind = Kind::Regular;
        m_significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        m_exponent = exponent;
    }
}

Extended Extended::fromDecimal(std::string_view text)
{
    const std::optional<decimal::DecimalNumber> number = decimal::readDecimal(text);
    if (!number) {
        const std::string shown(text);
        std::fprintf(stderr, "Extended::fromDecimal: \"%s\" is not a decimal number\n", shown.c_str());
        std::abort();
    }
    if (number->digits.empty())
        return ExtendedAccess::zero(number->negative);
    const decimal::BinaryNumber binary = decimal::toBinary(*number);
    return ExtendedAccess::rounded(number->negative, binary.significand, binary.exponent, binary.inexact);
}

Extended Extended::fromParts(bool negative, std::uint64_t significand, int exponent)
{
    if (significand == 0)
        return ExtendedAccess::zero(negative);
    return ExtendedAccess::rounded(negative, significand, exponent, false);
}

Extended operator+(const Extended& a, const Extended& b) { return ExtendedAccess::add(a, b, false); }
Extended operator-(const Extended& a, const Extended& b) { return ExtendedAccess::add(a, b, true); }

Extended operator*(const Extended& a, const Extended& b)
{
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNan() || b.isNan())
        return ExtendedAccess::nan();
    if (a.isInf() || b.isInf())
        return a.isZero() || b.isZero() ? ExtendedAccess::nan() : ExtendedAccess::infinity(negative);
    if (a.isZero() || b.isZero())
        return ExtendedAccess::zero(negative);
    return ExtendedAccess::rounded(negative, Uint128{a.m_significand} * b.m_significand,
                                   a.m_exponent + b.m_exponent - 128, false);
}

Extended operator/(const Extended& a, const Extended& b)
{
    const bool negative = a.m_negative != b.m_negative;
    if (a.isNan() || b.isNan() || (a.isInf() && b.isInf()) || (a.isZero() && b.isZero()))
        return ExtendedAccess::nan();
    if (a.isInf() || b.isZero())
        return ExtendedAccess::infinity(negative);
    if (a.isZero() || b.isInf())
        return ExtendedAccess::zero(negative);
    // 72 bits of the quotient (64 or 65 from the first step, 8 more from the
    // second) and whether anything remains.
    const Uint128 numerator = Uint128{a.m_significand} << 64;
    const Uint128 high = numerator / b.m_significand;
    const Uint128 next = numerator % b.m_significand << 8;
    const Uint128 quotient = high << 8 | next / b.m_significand;
    return ExtendedAccess::rounded(negative, quotient, a.m_exponent - b.m_exponent - 72,
                                   next % b.m_significand != 0);
}

Extended sqrt(const Extended& value)
{
    if (value.isNan() || (value.m_negative && !value.isZero()))
        return ExtendedAccess::nan();
    if (!value.isFinite() || value.isZero())
        return value; // +inf, ±0
    // value = radicand × 2^(2 half) with a radicand of 127 or 128 bits, whose
    // integer root has 64.
    const bool oddExponent = (value.m_exponent & 1) != 0;
    const Uint128 radicand = Uint128{value.m_significand} << (oddExponent ? 63 : 64);
    const long half = (value.m_exponent - (oddExponent ? 127 : 128)) / 2;
    // A guess from the double root, one Newton step, then exact.
    constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
    const double guess = std::sqrt(static_cast<double>(radicand));
    std::uint64_t root = guess >= 0x1p64 ? largest : static_cast<std::uint64_t>(guess);
    root = static_cast<std::uint64_t>(std::min<Uint128>((root + radicand / root) / 2, largest));
    while (Uint128{root} * root > radicand)
        --root;
    while (root < largest && Uint128{root + 1} * (root + 1) <= radicand)
        ++root;
    // The root of an integer is never half-way between two integers: the
    // remainder alone tells whether it lies above root + 1/2, and whether the
    // root is exact.
    const Uint128 remainder = radicand - Uint128{root} * root;
    const Uint128 twice = Uint128{root} << 1 | Uint128{remainder > root};
    return ExtendedAccess::rounded(false, twice, half - 1, remainder != 0);
}

Extended Extended::operator-() const
{
    Extended negated = *this;
    if (m_kind != Kind::Nan)
        negated.m_negative = !m_negative;
    return negated;
}

Extended Extended::abs() const
{
    Extended magnitude = *this;
    magnitude.m_negative = false;
    return magnitude;
}

double Extended::toDouble() const
{
    double magnitude = 0;
    switch (m_kind) {
    case Kind::Nan: return std::numeric_limits<double>::quiet_NaN();
    case Kind::Infinity: magnitude = std::numeric_limits<double>::infinity(); break;
    case Kind::Zero: break;
    case Kind::Regular: {
        // n × 2^q exactly, or beyond the range, where ldexp gives the infinity.
        const Scaled scaled = roundToFormat(m_significand, m_exponent - 64, false, doubleFormat);
        magnitude = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(scaled.n)),
                               static_cast<int>(std::min<std::int64_t>(scaled.q, 2000)));
        break;
    }
    }
    return m_negative ? -magnitude : magnitude;
}

namespace {

// The order of magnitudes: zero, the regular values, infinity.
int compareMagnitudes(const Extended& a, const Extended& b)
{
    if (a.kind() != b.kind())
        return a.kind() < b.kind() ? -1 : 1;
    const Extended::Parts x = a.parts();
    const Extended::Parts y = b.parts();
    if (x.exponent != y.exponent)
        return x.exponent < y.exponent ? -1 : 1;
    if (x.significand != y.significand)
        return x.significand < y.significand ? -1 : 1;
    return 0;
}

// -1, 0 or 1; zero of either sign is 0.
int signOf(const Extended& value) { return value.isZero() ? 0 : value.signBit() ? -1 : 1; }

} // namespace

bool operator==(const Extended& a, const Extended& b)
{
    return !a.isNan() && !b.isNan() && signOf(a) == signOf(b) && compareMagnitudes(a, b) == 0;
}

bool operator<(const Extended& a, const Extended& b)
{
    if (a.isNan() || b.isNan())
        return false;
    const int sign = signOf(a);
    if (sign != signOf(b))
        return sign < signOf(b);
    const int order = compareMagnitudes(a, b);
    return sign > 0 ? order < 0 : order > 0;
}

Extended::DecimalDigits Extended::decimalDigits18() const
{
    return decimal::eighteenDigits(m_significand, m_exponent - 64);
}

} // namespace calc
