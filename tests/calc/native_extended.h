#pragma once

// x86's own 80-bit long double, the reference Extended is checked against:
// conversions both ways, exact. Only where long double is that type.

#if defined(__x86_64__) || defined(__i386__)
#define HAVE_NATIVE_EXTENDED 1

#include "calc/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// 64-bit significand with its top bit explicit, 15-bit biased exponent, sign.
inline calc::Extended fromNative(long double value)
{
    using calc::Extended;
    if (std::isnan(value))
        return Extended(0) / 0;
    if (std::isinf(value))
        return value < 0 ? -(Extended(1) / 0) : Extended(1) / 0;
    if (value == 0)
        return std::signbit(value) ? -Extended(0) : Extended(0);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7fff;
    // Subnormals (biased 0) share the exponent of the least normal.
    return Extended::fromParts(signAndExponent >> 15, significand, (biased == 0 ? 1 : biased) - 16383 - 63);
}

inline long double toNative(const calc::Extended& value)
{
    using calc::Extended;
    switch (value.kind()) {
    case Extended::Kind::Nan: return std::numeric_limits<long double>::quiet_NaN();
    case Extended::Kind::Infinity: return value.signBit() ? -HUGE_VALL : HUGE_VALL;
    case Extended::Kind::Zero: return value.signBit() ? -0.0L : 0.0L;
    case Extended::Kind::Regular: break;
    }
    const Extended::Parts parts = value.parts();
    const long double magnitude =
        std::ldexp(static_cast<long double>(parts.significand), static_cast<int>(parts.exponent - 64));
    return parts.negative ? -magnitude : magnitude;
}

#endif
