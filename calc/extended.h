#pragma once

// Extended precision that does not depend on the machine: a 64-bit
// significand, every operation rounded once to nearest (ties to even), the
// exponent range of the 80-bit format with its subnormals. Every shown text
// depends on these roundings, and the C++ extended type is this one only on
// x86; elsewhere it is wider or narrower, so the core computes with this type
// instead, the same way on every processor (including WebAssembly).
//
// Each operation computes its exact result, or enough of it to round by
// (a few bits more and whether anything non-zero lies beyond), and rounds it
// once, at 64 bits or at the fewer bits of a subnormal; nothing is rounded
// first to 64 bits and then again into the subnormal range, which would round
// twice. Plain integer arithmetic, the same on every compiler.

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact: every double fits (and so every int).
    Extended(double value);

    // The value nearest a decimal text such as "0.05", "9.55" or "1e400"
    // (infinity beyond the range). Meant for the core's constants: a text
    // that is not a decimal number is a programming error and aborts.
    static Extended fromDecimal(std::string_view text);

    // ±significand × 2^exponent, rounded once where it does not fit.
    static Extended fromParts(bool negative, std::uint64_t significand, int exponent);

    friend Extended operator+(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a, const Extended& b);
    friend Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended sqrt(const Extended& value);
    Extended operator-() const;
    Extended& operator*=(const Extended& other) { return *this = *this * other; }

    // Rounded to nearest; beyond the double range, an infinity.
    double toDouble() const;

    bool isNan() const { return m_kind == Kind::Nan; }
    bool isInf() const { return m_kind == Kind::Infinity; }
    bool isFinite() const { return m_kind == Kind::Zero || m_kind == Kind::Regular; }
    bool isZero() const { return m_kind == Kind::Zero; }
    bool signBit() const { return m_negative; }
    Extended abs() const;

    // As in IEEE arithmetic: NaN is unequal to everything and neither less
    // nor greater; -0 == +0.
    friend bool operator==(const Extended& a, const Extended& b);
    friend bool operator<(const Extended& a, const Extended& b);
    friend bool operator>(const Extended& a, const Extended& b) { return b < a; }
    friend bool operator<=(const Extended& a, const Extended& b) { return a < b || a == b; }
    friend bool operator>=(const Extended& a, const Extended& b) { return b < a || a == b; }

    // The magnitude as 0.d1d2...d18 × 10^exponent, the 18 digits correctly
    // rounded (ties to even) from the binary value. Finite non-zero values only.
    struct DecimalDigits {
        std::string digits;
        long exponent = 0;
    };
    DecimalDigits decimalDigits18() const;

    // The stored form, for tests against a native 80-bit type: the value is
    // ±significand × 2^(exponent - 64) with the top bit of the significand set.
    struct Parts {
        bool negative = false;
        std::uint64_t significand = 0;
        long exponent = 0;
    };
    Parts parts() const { return {m_negative, m_significand, m_exponent}; }

    enum class Kind : std::uint8_t { Zero, Regular, Infinity, Nan };
    Kind kind() const { return m_kind; }

private:
    friend struct ExtendedAccess;

    std::uint64_t m_significand = 0; // regular values: top bit set
    long m_exponent = 0;             // value = 0.significand × 2^exponent
    Kind m_kind = Kind::Zero;
    bool m_negative = false;
};

} // namespace calc
