// formatGeneral over every normal extended value: the text is one that
// parseNumber reads, within half a unit of its last digit of the value, and
// formatting the value read gives the same text again. The input bytes give
// the significand, the binary exponent, the sign, the digits (mostly 4 and
// 5, as the windows use) and the separator.

#include "calc/number_text.h"
#include "native_extended.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, long double value, int digits, const std::string& text)
{
    std::fprintf(stderr, "%s: %.21Lg with %d digits -> \"%s\"\n", what, value, digits, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12)
        return 0;
    std::uint64_t significand = 0;
    std::uint16_t exponentBits = 0;
    std::memcpy(&significand, data, 8);
    std::memcpy(&exponentBits, data + 8, 2);
    const std::uint8_t options = data[10];
    const std::uint8_t digitChoice = data[11];

    significand |= std::uint64_t{1} << 63;
    // Normal values whose texts stay readable: the neighbourhood of the
    // range's ends, where rounding up leaves it, is left out.
    const int binaryExponent = static_cast<int>(exponentBits % 32600) - 16300;
    long double value = std::ldexp(static_cast<long double>(significand), binaryExponent - 63);
    if (options & 1)
        value = -value;
    const char separator = options & 2 ? ',' : '.';
    const int digits = digitChoice < 200 ? 4 + digitChoice % 2 : 2 + digitChoice % 17;
    const calc::NumberFormat format{separator};

    const std::string text = calc::formatGeneral(fromNative(value), digits, format);
    long double read = 0;
    try {
        read = toNative(calc::parseNumber(text, format));
    } catch (...) {
        fail("text not readable", value, digits, text);
    }
    if (std::signbit(read) != std::signbit(value))
        fail("sign lost", value, digits, text);

    // Half a unit in the last shown digit, plus the rounding of the reading.
    const int decimalExponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const long double halfUnit = 0.5L * std::pow(10.0L, static_cast<long double>(decimalExponent - digits + 2));
    if (std::fabs(read - value) > halfUnit)
        fail("text too far from the value", value, digits, text);

    if (calc::formatGeneral(fromNative(read), digits, format) != text)
        fail("text changes when read and formatted again", value, digits, text);
    return 0;
}
