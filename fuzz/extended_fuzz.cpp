// Extended against GNU MPFR, bit for bit: the bytes give two operands
// (either kind, sign, significand and exponent, from anywhere in the range
// and beyond it through fromParts) and a decimal text; every operation, the
// comparisons, the conversion to double, the 18 digits and the reading of
// the text must give what MPFR gives.

#include "calc/extended.h"
#include "mpfr_reference.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using calc::Extended;
namespace reference = mpfr_reference;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <typename T>
    T take()
    {
        T value{};
        const std::size_t count = std::min(sizeof value, m_size);
        std::memcpy(&value, m_data, count);
        m_data += count;
        m_size -= count;
        return value;
    }

    std::string rest() const { return {reinterpret_cast<const char*>(m_data), m_size}; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

[[noreturn]] void fail(const char* what, const std::string& operands, const std::string& ours,
                       const std::string& theirs)
{
    std::fprintf(stderr, "%s of %s: %s instead of %s\n", what, operands.c_str(), ours.c_str(), theirs.c_str());
    std::abort();
}

// Most operands regular, from fromParts (itself checked) with an exponent
// within the range or near it; the rest zero, infinity or NaN.
Extended operand(Bytes& bytes)
{
    const auto shape = bytes.take<std::uint8_t>();
    const auto significand = bytes.take<std::uint64_t>();
    const int exponent = bytes.take<std::int16_t>() - 64;
    const bool negative = (shape & 1) != 0;
    switch (shape >> 1 & 15) {
    case 0: return negative ? -Extended(0) : Extended(0);
    case 1: return negative ? -(Extended(1) / 0) : Extended(1) / 0;
    case 2: return Extended(0) / 0;
    default: break;
    }
    const Extended value = Extended::fromParts(negative, significand, exponent);
    const reference::Value expected = reference::fromParts(negative, significand, exponent);
    if (!(reference::of(value) == expected))
        fail("fromParts", std::to_string(significand) + " × 2^" + std::to_string(exponent),
             reference::describe(reference::of(value)), reference::describe(expected));
    return value;
}

[[noreturn]] void fail(const char* what, const Extended& a, const Extended& b, const std::string& ours,
                       const std::string& theirs)
{
    fail(what, reference::describe(reference::of(a)) + " and " + reference::describe(reference::of(b)), ours, theirs);
}

void check(const char* what, const Extended& a, const Extended& b, const Extended& ours,
           const reference::Value& theirs)
{
    if (!(reference::of(ours) == theirs))
        fail(what, a, b, reference::describe(reference::of(ours)), reference::describe(theirs));
}

// The text as a decimal number in the forms fromDecimal reads, or "".
std::string decimalText(const std::string& raw)
{
    std::string text;
    for (const char c : raw)
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')
            text += c;
    // The same check as the one fromDecimal aborts on, without aborting.
    std::size_t pos = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    bool digits = false, point = false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] >= '0' && text[pos] <= '9')
            digits = true;
        else if (text[pos] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digits)
        return "";
    if (pos < text.size()) {
        if (text[pos] != 'e' && text[pos] != 'E')
            return "";
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (pos == text.size())
            return "";
        for (; pos < text.size(); ++pos)
            if (text[pos] < '0' || text[pos] > '9')
                return "";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const Extended a = operand(bytes);
    const Extended b = operand(bytes);
    check("sum", a, b, a + b, reference::add(a, b));
    check("difference", a, b, a - b, reference::subtract(a, b));
    check("product", a, b, a * b, reference::multiply(a, b));
    check("quotient", a, b, a / b, reference::divide(a, b));
    check("square root", a, b, sqrt(a), reference::squareRoot(a));
    if ((a == b) != reference::equal(a, b) || (a < b) != reference::less(a, b))
        fail("order", a, b, "", "");
    const double ours = a.toDouble();
    const double theirs = reference::toDouble(a);
    if (std::isnan(ours) != std::isnan(theirs) || (!std::isnan(ours) && std::memcmp(&ours, &theirs, sizeof ours) != 0))
        fail("double", a, b, std::to_string(ours), std::to_string(theirs));
    check("from double", a, b, Extended(theirs), reference::fromDouble(theirs));
    if (a.isFinite() && !a.isZero()) {
        const Extended::DecimalDigits digits = a.decimalDigits18();
        const Extended::DecimalDigits expected = reference::decimalDigits18(a);
        if (digits.digits != expected.digits || digits.exponent != expected.exponent)
            fail("18 digits", a, b, digits.digits + "e" + std::to_string(digits.exponent),
                 expected.digits + "e" + std::to_string(expected.exponent));
        // Those digits read back, and the digits of the value read.
        const std::string text = "0." + digits.digits + "e" + std::to_string(digits.exponent);
        check(text.c_str(), a, b, Extended::fromDecimal(text), reference::fromDecimal(text));
    }
    const std::string text = decimalText(bytes.rest());
    if (!text.empty() && text.size() < 5000)
        check(("\"" + text + "\"").c_str(), a, b, Extended::fromDecimal(text), reference::fromDecimal(text));
    return 0;
}
