#include "calc/extended.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gmp.h>
#define MPFR_USE_INTMAX_T // declares mpfr_set_uj
#include <mpfr.h>

namespace calc {
namespace {

constexpr mpfr_prec_t precision = 64;
// MPFR writes a value as 0.1b... × 2^e: the least subnormal of the 80-bit
// format, 2^-16445, has e = -16444; its largest finite value is just below 2^16384.
constexpr mpfr_exp_t minExponent = -16444;
constexpr mpfr_exp_t maxExponent = 16384;

constexpr int limbCount = precision / GMP_NUMB_BITS;
static_assert(limbCount * GMP_NUMB_BITS == precision, "the significand fills whole limbs");

// MPFR keeps the exponent range per thread, and anything may have changed
// it; every operation here sets it first.
void useExtendedRange()
{
    if (mpfr_get_emin() != minExponent)
        mpfr_set_emin(minExponent);
    if (mpfr_get_emax() != maxExponent)
        mpfr_set_emax(maxExponent);
}

} // namespace

// An MPFR number over a copy of an Extended's significand, through MPFR's
// interface for numbers whose storage the caller owns: no allocation.
struct ExtendedAccess {
    mp_limb_t limbs[limbCount] = {};
    mpfr_t number;

    ExtendedAccess()
    {
        mpfr_custom_init(limbs, precision);
        mpfr_custom_init_set(number, MPFR_ZERO_KIND, 0, precision, limbs);
    }

    explicit ExtendedAccess(const Extended& value)
    {
        for (int i = 0; i < limbCount; ++i)
            limbs[i] = static_cast<mp_limb_t>(value.m_significand >> (GMP_NUMB_BITS * i));
        int kind = MPFR_ZERO_KIND;
        switch (value.m_kind) {
        case Extended::Kind::Zero: kind = MPFR_ZERO_KIND; break;
        case Extended::Kind::Regular: kind = MPFR_REGULAR_KIND; break;
        case Extended::Kind::Infinity: kind = MPFR_INF_KIND; break;
        case Extended::Kind::Nan: kind = MPFR_NAN_KIND; break;
        }
        mpfr_custom_init_set(number, value.m_negative ? -kind : kind, value.m_exponent, precision, limbs);
    }

    // `number` points into `limbs`.
    ExtendedAccess(const ExtendedAccess&) = delete;
    ExtendedAccess& operator=(const ExtendedAccess&) = delete;

    Extended value() const
    {
        Extended result;
        const int kind = mpfr_custom_get_kind(number);
        result.m_negative = kind < 0;
        switch (kind < 0 ? -kind : kind) {
        case MPFR_ZERO_KIND: result.m_kind = Extended::Kind::Zero; break;
        case MPFR_INF_KIND: result.m_kind = Extended::Kind::Infinity; break;
        case MPFR_NAN_KIND: result.m_kind = Extended::Kind::Nan; break;
        default:
            result.m_kind = Extended::Kind::Regular;
            result.m_exponent = mpfr_custom_get_exp(number);
            for (int i = 0; i < limbCount; ++i)
                result.m_significand |= static_cast<std::uint64_t>(limbs[i]) << (GMP_NUMB_BITS * i);
        }
        return result;
    }

    // One operation into a fresh number: `operation` rounds to 64 bits and
    // returns MPFR's ternary value, then the result is rounded again only
    // where it falls into the subnormal range, which MPFR's ternary value
    // lets it do without rounding twice.
    template <typename Operation>
    static Extended rounded(Operation operation)
    {
        useExtendedRange();
        ExtendedAccess result;
        const int ternary = operation(result.number);
        mpfr_subnormalize(result.number, ternary, MPFR_RNDN);
        return result.value();
    }

    template <typename Operation>
    static Extended binary(const Extended& a, const Extended& b, Operation operation)
    {
        const ExtendedAccess left(a);
        const ExtendedAccess right(b);
        return rounded([&](mpfr_ptr result) { return operation(result, left.number, right.number, MPFR_RNDN); });
    }
};

Extended::Extended(double value)
{
    *this = ExtendedAccess::rounded([value](mpfr_ptr result) { return mpfr_set_d(result, value, MPFR_RNDN); });
}

Extended Extended::fromDecimal(std::string_view text)
{
    const std::string terminated(text);
    return ExtendedAccess::rounded([&](mpfr_ptr result) {
        char* end = nullptr;
        const int ternary = mpfr_strtofr(result, terminated.c_str(), &end, 10, MPFR_RNDN);
        if (terminated.empty() || *end != '\0') {
            std::fprintf(stderr, "Extended::fromDecimal: \"%s\" is not a decimal number\n", terminated.c_str());
            std::abort();
        }
        return ternary;
    });
}

Extended Extended::fromParts(bool negative, std::uint64_t significand, int exponent)
{
    return ExtendedAccess::rounded([&](mpfr_ptr result) {
        mpfr_set_uj(result, significand, MPFR_RNDN); // exact: 64 bits
        if (negative)
            mpfr_neg(result, result, MPFR_RNDN);
        return mpfr_mul_2si(result, result, exponent, MPFR_RNDN);
    });
}

Extended operator+(const Extended& a, const Extended& b) { return ExtendedAccess::binary(a, b, mpfr_add); }
Extended operator-(const Extended& a, const Extended& b) { return ExtendedAccess::binary(a, b, mpfr_sub); }
Extended operator*(const Extended& a, const Extended& b) { return ExtendedAccess::binary(a, b, mpfr_mul); }
Extended operator/(const Extended& a, const Extended& b) { return ExtendedAccess::binary(a, b, mpfr_div); }

Extended sqrt(const Extended& value)
{
    const ExtendedAccess operand(value);
    return ExtendedAccess::rounded(
        [&](mpfr_ptr result) { return mpfr_sqrt(result, operand.number, MPFR_RNDN); });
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
    const ExtendedAccess value(*this);
    return mpfr_get_d(value.number, MPFR_RNDN);
}

bool operator==(const Extended& a, const Extended& b)
{
    const ExtendedAccess left(a);
    const ExtendedAccess right(b);
    return mpfr_equal_p(left.number, right.number) != 0;
}

bool operator<(const Extended& a, const Extended& b)
{
    const ExtendedAccess left(a);
    const ExtendedAccess right(b);
    return mpfr_less_p(left.number, right.number) != 0;
}

Extended::DecimalDigits Extended::decimalDigits18() const
{
    useExtendedRange();
    const ExtendedAccess magnitude(abs());
    char buffer[18 + 2]; // the digits, a sign MPFR never writes here, the NUL
    mpfr_exp_t exponent = 0;
    mpfr_get_str(buffer, &exponent, 10, 18, magnitude.number, MPFR_RNDN);
    return {buffer, static_cast<long>(exponent)};
}

} // namespace calc
