// parseNumber against the grammar and strtold: it accepts exactly the
// grammar's texts (short of values beyond the extended range), reads the
// value strtold reads within the rounding of its digit-by-digit sum, and
// rejects with the exact message. The first byte picks the separator.

#include "calc/errors.h"
#include "calc/number_text.h"
#include "native_extended.h"
#include "reference_grammar.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const calc::NumberFormat format{separator};

    const auto read = fuzz::readByGrammar(text, separator);
    long double value = 0;
    try {
        value = toNative(calc::parseNumber(text, format));
    } catch (const calc::EConvertError& error) {
        if (error.message() != "'" + text + "' is not a valid floating point value")
            fail("wrong message", text);
        if (!read)
            return 0;
        // The grammar's texts are refused only where the power of ten or the
        // value leaves the extended range.
        const long double reference = std::strtold(read->cLocaleText.c_str(), nullptr);
        const bool beyondRange = !std::isfinite(reference) || std::fabs(read->scale) > 4930
            || (reference != 0 && std::fabs(reference) < 1e-4900L);
        if (!beyondRange)
            fail("refused a text of the grammar", text);
        return 0;
    }
    if (!read)
        fail("accepted a text outside the grammar", text);
    if (!std::isfinite(value))
        fail("not finite", text);
    const long double reference = std::strtold(read->cLocaleText.c_str(), nullptr);
    if (std::signbit(value) != std::signbit(reference))
        fail("wrong sign", text);
    if (reference == 0 || std::fabs(reference) < 1e-4900L) {
        if (std::fabs(value) > 1e-4890L)
            fail("not zero", text);
        return 0;
    }
    // Each digit's step and the scaling round once: a relative error of at
    // most one unit of the 64-bit significand per step.
    const long double bound = static_cast<long double>(read->digitCount + 4) * std::ldexp(1.0L, -63);
    if (std::fabs(value - reference) > bound * std::fabs(reference))
        fail("value differs from strtold's", text);
    return 0;
}
