#include "mpfr_reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gmp.h>
#define MPFR_USE_INTMAX_T // declares mpfr_set_uj
#include <mpfr.h>

namespace mpfr_reference {
namespace {

using calc::Extended;

constexpr mpfr_prec_t precision = 64;
// MPFR writes a value as 0.1b... × 2^e: the least subnormal of the 80-bit
// format, 2^-16445, has e = -16444; its largest finite value is just below 2^16384.
constexpr mpfr_exp_t minExponent = -16444;
constexpr mpfr_exp_t maxExponent = 16384;

constexpr int limbCount = precision / GMP_NUMB_BITS;
static_assert(limbCount * GMP_NUMB_BITS == precision, "the significand fills whole limbs");

// MPFR keeps the exponent range per thread; every operation here sets it first.
void useExtendedRange()
{
    if (mpfr_get_emin() != minExponent)
        mpfr_set_emin(minExponent);
    if (mpfr_get_emax() != maxExponent)
        mpfr_set_emax(maxExponent);
}

// An MPFR number over storage of its own, set from an Extended's parts.
struct Number {
    mp_limb_t limbs[limbCount] = {};
    mpfr_t number;

    Number()
    {
        mpfr_custom_init(limbs, precision);
        mpfr_custom_init_set(number, MPFR_ZERO_KIND, 0, precision, limbs);
    }

    explicit Number(const Extended& value)
    {
        const Extended::Parts parts = value.parts();
        for (int i = 0; i < limbCount; ++i)
            limbs[i] = static_cast<mp_limb_t>(parts.significand >> (GMP_NUMB_BITS * i));
        int kind = MPFR_ZERO_KIND;
        switch (value.kind()) {
        case Extended::Kind::Zero: kind = MPFR_ZERO_KIND; break;
        case Extended::Kind::Regular: kind = MPFR_REGULAR_KIND; break;
        case Extended::Kind::Infinity: kind = MPFR_INF_KIND; break;
        case Extended::Kind::Nan: kind = MPFR_NAN_KIND; break;
        }
        mpfr_custom_init_set(number, parts.negative ? -kind : kind, parts.exponent, precision, limbs);
    }

    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    Value value() const
    {
        Value result;
        const int kind = mpfr_custom_get_kind(number);
        result.parts.negative = kind < 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_ZERO_KIND: result.kind = Extended::Kind::Zero; break;
        case MPFR_INF_KIND: result.kind = Extended::Kind::Infinity; break;
        case MPFR_NAN_KIND: result.kind = Extended::Kind::Nan; break;
        default:
            result.kind = Extended::Kind::Regular;
            result.parts.exponent = mpfr_custom_get_exp(number);
            for (int i = 0; i < limbCount; ++i)
                result.parts.significand |= static_cast<std::uint64_t>(limbs[i]) << (GMP_NUMB_BITS * i);
        }
        return result;
    }
};

// One operation rounded to 64 bits, then again only where the result falls
// into the subnormal range, which MPFR's ternary value lets it do without
// rounding twice.
template <typename Operation>
Value rounded(Operation operation)
{
    useExtendedRange();
    Number result;
    const int ternary = operation(result.number);
    mpfr_subnormalize(result.number, ternary, MPFR_RNDN);
    return result.value();
}

template <typename Operation>
Value binary(const Extended& a, const Extended& b, Operation operation)
{
    const Number left(a);
    const Number right(b);
    return rounded([&](mpfr_ptr result) { return operation(result, left.number, right.number, MPFR_RNDN); });
}

// The text with an exponent of more than nine digits written as ±999999999.
// MPFR 4.2.0 reads an exponent past a long's range as the long's limit and
// then shifts it by the digits' leading zeros without checking, so that
// "0.04333e-9223372036854775808" comes out infinite. Any exponent this far
// out gives zero or infinity for every text shorter than a hundred million
// digits, as the clamped one does.
std::string withExponentInReach(std::string_view text)
{
    std::string result(text);
    const std::size_t e = result.find_first_of("eE");
    if (e == std::string::npos)
        return result;
    std::size_t digits = e + 1;
    if (digits < result.size() && (result[digits] == '+' || result[digits] == '-'))
        ++digits;
    const std::size_t significant = result.find_first_not_of('0', digits);
    if (significant != std::string::npos && result.size() - significant > 9)
        result.replace(digits, std::string::npos, "999999999");
    return result;
}

} // namespace

Value of(const Extended& value) { return {value.kind(), value.parts()}; }

std::string describe(const Value& value)
{
    static const char* const kinds[] = {"zero", "regular", "infinity", "NaN"};
    char text[96];
    std::snprintf(text, sizeof text, "%s %s 0x%016llx e%ld", value.parts.negative ? "-" : "+",
                  kinds[static_cast<int>(value.kind)], static_cast<unsigned long long>(value.parts.significand),
                  value.parts.exponent);
    return text;
}

void PrintTo(const Value& value, std::ostream* out) { *out << describe(value); }

Value fromDouble(double value)
{
    return rounded([value](mpfr_ptr result) { return mpfr_set_d(result, value, MPFR_RNDN); });
}

Value fromDecimal(std::string_view text)
{
    const std::string terminated = withExponentInReach(text);
    return rounded([&](mpfr_ptr result) {
        char* end = nullptr;
        const int ternary = mpfr_strtofr(result, terminated.c_str(), &end, 10, MPFR_RNDN);
        if (terminated.empty() || *end != '\0') {
            std::fprintf(stderr, "mpfr_reference::fromDecimal: \"%s\" is not a decimal number\n", terminated.c_str());
            std::abort();
        }
        return ternary;
    });
}

Value fromParts(bool negative, std::uint64_t significand, int exponent)
{
    return rounded([&](mpfr_ptr result) {
        mpfr_set_uj(result, significand, MPFR_RNDN); // exact: 64 bits
        if (negative)
            mpfr_neg(result, result, MPFR_RNDN);
        return mpfr_mul_2si(result, result, exponent, MPFR_RNDN);
    });
}

Value add(const Extended& a, const Extended& b) { return binary(a, b, mpfr_add); }
Value subtract(const Extended& a, const Extended& b) { return binary(a, b, mpfr_sub); }
Value multiply(const Extended& a, const Extended& b) { return binary(a, b, mpfr_mul); }
Value divide(const Extended& a, const Extended& b) { return binary(a, b, mpfr_div); }

Value squareRoot(const Extended& value)
{
    const Number operand(value);
    return rounded([&](mpfr_ptr result) { return mpfr_sqrt(result, operand.number, MPFR_RNDN); });
}

double toDouble(const Extended& value)
{
    const Number number(value);
    return mpfr_get_d(number.number, MPFR_RNDN);
}

bool equal(const Extended& a, const Extended& b)
{
    const Number left(a);
    const Number right(b);
    return mpfr_equal_p(left.number, right.number) != 0;
}

bool less(const Extended& a, const Extended& b)
{
    const Number left(a);
    const Number right(b);
    return mpfr_less_p(left.number, right.number) != 0;
}

Extended::DecimalDigits decimalDigits18(const Extended& value)
{
    useExtendedRange();
    const Number magnitude(value.abs());
    char buffer[18 + 2]; // the digits, a sign MPFR never writes here, the NUL
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer, &exponent, 10, 18, magnitude.number, MPFR_RNDN);
    return {buffer, static_cast<long>(exponent)};
}

std::string exactHalfWayText(std::uint64_t units, long spacing)
{
    // Enough bits for 2 units + 1 and an exponent range for any spacing; an
    // odd 65-bit integer times a power of two has at most some 11,600
    // significant decimal digits.
    constexpr std::size_t digitCount = 12'000;
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    mpfr_t point;
    mpfr_init2(point, 80);
    mpfr_set_uj(point, units, MPFR_RNDN);
    mpfr_mul_2ui(point, point, 1, MPFR_RNDN);
    mpfr_add_ui(point, point, 1, MPFR_RNDN);
    mpfr_mul_2si(point, point, spacing - 1, MPFR_RNDN);
    std::string digits(digitCount + 2, '\0');
    mpfr_exp_t exponent = 0;
    mpfr_get_str(digits.data(), &exponent, 10, digitCount, point, MPFR_RNDN);
    mpfr_clear(point);
    digits.resize(std::strlen(digits.c_str()));
    digits.erase(digits.find_last_not_of('0') + 1);
    return "0." + digits + "e" + std::to_string(exponent);
}

} // namespace mpfr_reference
