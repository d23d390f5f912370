#include "calc/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace calc::decimal {
namespace {

// A non-negative integer of any size, in 32-bit limbs, least significant
// first, with no zero limb on top. Only what the conversions need.
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(Uint128 value)
    {
        for (; value != 0; value >>= 32)
            m_limbs.push_back(static_cast<std::uint32_t>(value));
    }

    bool isZero() const { return m_limbs.empty(); }
    bool isOne() const { return m_limbs.size() == 1 && m_limbs[0] == 1; }

    long bitLength() const
    {
        if (m_limbs.empty())
            return 0;
        return 32 * static_cast<long>(m_limbs.size() - 1) + static_cast<int>(std::bit_width(m_limbs.back()));
    }

    void multiplyAdd(std::uint64_t factor, std::uint32_t addend)
    {
        Uint128 carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            carry += Uint128{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        for (; carry != 0; carry >>= 32)
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyByPowerOfFive(long n)
    {
        constexpr std::uint64_t fiveToThe27 = 7'450'580'596'923'828'125; // the largest power of five below 2^64
        for (; n >= 27; n -= 27)
            multiplyAdd(fiveToThe27, 0);
        std::uint64_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(long bits)
    {
        if (isZero() || bits == 0)
            return;
        const int within = static_cast<int>(bits % 32);
        if (within != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint32_t out = limb >> (32 - within);
                limb = limb << within | carry;
                carry = out;
            }
            if (carry != 0)
                m_limbs.push_back(carry);
        }
        m_limbs.insert(m_limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    // The low 128 bits of this >> position.
    Uint128 bitsFrom(long position) const
    {
        const long first = position / 32;
        const int within = static_cast<int>(position % 32);
        Uint128 bits = 0;
        for (long i = first + 3; i >= first; --i)
            bits = bits << 32 | limb(i);
        if (within != 0)
            bits = bits >> within | Uint128{limb(first + 4)} << (128 - within);
        return bits;
    }

    bool anyBitBelow(long position) const
    {
        const long whole = std::min<long>(position / 32, static_cast<long>(m_limbs.size()));
        for (long i = 0; i < whole; ++i)
            if (m_limbs[static_cast<std::size_t>(i)] != 0)
                return true;
        const int within = static_cast<int>(position % 32);
        return within != 0 && (limb(position / 32) & ((std::uint32_t{1} << within) - 1)) != 0;
    }

    friend int compare(const BigInt& a, const BigInt& b)
    {
        if (a.m_limbs.size() != b.m_limbs.size())
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        for (std::size_t i = a.m_limbs.size(); i-- > 0;)
            if (a.m_limbs[i] != b.m_limbs[i])
                return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
        return 0;
    }

    // this -= factor × other × 2^(32 offset), which is no more than this.
    void subtractMultiple(const BigInt& other, std::uint32_t factor, std::size_t offset)
    {
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; offset + i < m_limbs.size() && (i < other.m_limbs.size() || carry != 0 || borrow != 0);
             ++i) {
            const std::uint64_t product =
                (i < other.m_limbs.size() ? std::uint64_t{other.m_limbs[i]} * factor : 0) + carry;
            carry = product >> 32;
            const std::uint64_t difference =
                std::uint64_t{m_limbs[offset + i]} - static_cast<std::uint32_t>(product) - borrow;
            m_limbs[offset + i] = static_cast<std::uint32_t>(difference);
            borrow = difference >> 63;
        }
        trim();
    }

    std::size_t limbCount() const { return m_limbs.size(); }

    // The limbs from `first` up (at most four), as one number.
    Uint128 limbsFrom(std::size_t first) const
    {
        Uint128 value = 0;
        for (std::size_t i = m_limbs.size(); i-- > first;)
            value = value << 32 | m_limbs[i];
        return value;
    }

private:
    std::uint32_t limb(long i) const
    {
        return i >= 0 && i < static_cast<long>(m_limbs.size()) ? m_limbs[static_cast<std::size_t>(i)] : 0;
    }

    void trim()
    {
        while (!m_limbs.empty() && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    std::vector<std::uint32_t> m_limbs;
};

struct Quotient {
    Uint128 value = 0;
    bool inexact = false;
};

// floor(numerator × 2^shift / denominator), which the caller knows to be
// below 2^128, and whether anything was left over.
Quotient scaledQuotient(BigInt numerator, BigInt denominator, long shift)
{
    if (denominator.isOne()) {
        if (shift >= 0)
            return {numerator.bitsFrom(0) << shift, false};
        return {numerator.bitsFrom(-shift), numerator.anyBitBelow(-shift)};
    }
    if (shift >= 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    if (numerator.bitLength() <= 128 && denominator.bitLength() <= 128) {
        const Uint128 n = numerator.bitsFrom(0);
        const Uint128 d = denominator.bitsFrom(0);
        return {n / d, n % d != 0};
    }
    // Long division a limb of the quotient at a time. Each limb is estimated
    // from the top limbs, never too large, and what it falls short is taken
    // in the next round; with the divisor shifted to fill its top limb (and
    // made two limbs long at least), every round but the last takes some 31 bits.
    const long normalizing = (32 - denominator.bitLength() % 32) % 32 + (denominator.limbCount() < 2 ? 32 : 0);
    numerator.shiftLeft(normalizing);
    denominator.shiftLeft(normalizing);
    const std::size_t n = denominator.limbCount();
    const Uint128 divisorTop = denominator.limbsFrom(n - 2) + 1; // above the divisor's top 64 bits
    Uint128 quotient = 0;
    while (compare(numerator, denominator) >= 0) {
        const std::size_t m = numerator.limbCount();
        if (m == n) { // below twice the divisor
            numerator.subtractMultiple(denominator, 1, 0);
            quotient += 1;
            continue;
        }
        const std::size_t offset = m - n - 1;
        // At least 1: the numerator's top three limbs make 2^64 or more.
        const Uint128 estimate = std::min<Uint128>(numerator.limbsFrom(m - 3) / divisorTop, 0xffff'ffff);
        numerator.subtractMultiple(denominator, static_cast<std::uint32_t>(estimate), offset);
        quotient += estimate << (32 * offset);
    }
    return {quotient, !numerator.isZero()};
}

// Every half-way point between neighbouring extended values has at most
// 11,516 significant decimal digits (an odd 65-bit integer × 2^-16446).
// Digits beyond these many are kept only as whether any of them is non-zero:
// the value then lies strictly between the same two such points either way.
constexpr std::size_t keptDigits = 12000;

// Beyond these powers of ten a number is infinite or zero in the extended
// format: its largest value is about 1.19e4932 and half its least is 2^-16446,
// about 1.8e-4951.
constexpr long long overflowDecade = 4933;
constexpr long long underflowDecade = -4951;

} // namespace

std::optional<DecimalNumber> readDecimal(std::string_view text)
{
    DecimalNumber number;
    std::size_t pos = 0;
    const auto at = [&](char c) { return pos < text.size() && text[pos] == c; };
    const auto atDigit = [&] { return pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; };

    if (at('+') || at('-'))
        number.negative = text[pos++] == '-';

    long long significantDigits = 0;
    long long fractionDigits = 0;
    bool anyDigit = false;
    bool nonZeroTail = false;
    for (bool fraction = false;; ++pos) {
        if (!fraction && at('.')) {
            fraction = true;
            continue;
        }
        if (!atDigit())
            break;
        anyDigit = true;
        const char digit = text[pos];
        fractionDigits += fraction;
        if (digit == '0' && significantDigits == 0)
            continue; // a leading zero
        ++significantDigits;
        if (number.digits.size() < keptDigits)
            number.digits += digit;
        else
            nonZeroTail = nonZeroTail || digit != '0';
    }
    if (!anyDigit)
        return std::nullopt;

    long long exponent = 0;
    if (at('e') || at('E')) {
        ++pos;
        bool negativeExponent = false;
        if (at('+') || at('-'))
            negativeExponent = text[pos++] == '-';
        if (!atDigit())
            return std::nullopt;
        // Far beyond any power of ten that matters, the exponent stops growing.
        for (; atDigit(); ++pos)
            exponent = std::min(exponent * 10 + (text[pos] - '0'), 1'000'000'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    number.exponent = exponent - fractionDigits + (significantDigits - static_cast<long long>(number.digits.size()));
    if (nonZeroTail) {
        number.digits += '1';
        --number.exponent;
    }
    const std::size_t lastNonZero = number.digits.find_last_not_of('0');
    if (lastNonZero == std::string::npos) {
        number.digits.clear();
        number.exponent = 0;
    } else {
        number.exponent += static_cast<long long>(number.digits.size() - lastNonZero - 1);
        number.digits.erase(lastNonZero + 1);
    }
    return number;
}

BinaryNumber toBinary(const DecimalNumber& number)
{
    const auto digitCount = static_cast<long long>(number.digits.size());
    if (digitCount - 1 + number.exponent >= overflowDecade)
        return {1, 100'000, false};
    if (digitCount + number.exponent <= underflowDecade)
        return {1, -100'000, false};

    BigInt numerator;
    for (std::size_t i = 0; i < number.digits.size(); i += 9) {
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t j = i; j < std::min(i + 9, number.digits.size()); ++j) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(number.digits[j] - '0');
            scale *= 10;
        }
        numerator.multiplyAdd(scale, chunk);
    }
    // digits × 10^e = digits × 5^e × 2^e: the fives go above or below the
    // line, the twos into the binary exponent.
    const long exponent = static_cast<long>(number.exponent);
    BigInt denominator(1);
    if (exponent >= 0)
        numerator.multiplyByPowerOfFive(exponent);
    else
        denominator.multiplyByPowerOfFive(-exponent);
    // A quotient of 67 or 68 bits.
    const long shift = 67 - (numerator.bitLength() - denominator.bitLength());
    const Quotient quotient = scaledQuotient(std::move(numerator), std::move(denominator), shift);
    return {quotient.value, exponent - shift, quotient.inexact};
}

Extended::DecimalDigits eighteenDigits(std::uint64_t significand, long exponent)
{
    constexpr std::uint64_t tenToThe17 = 100'000'000'000'000'000;
    // The first guess of the power of ten is off by one at most; the exact
    // quotient tells.
    const double binaryMagnitude = static_cast<double>(exponent) + static_cast<int>(std::bit_width(significand)) - 0.5;
    long decade = static_cast<long>(std::floor(binaryMagnitude * 0.30102999566398120)) + 1;
    for (;;) {
        // twice value × 10^(18 - decade), where the rounding needs one bit more.
        const long power = 18 - decade;
        BigInt numerator(significand);
        BigInt denominator(1);
        if (power >= 0)
            numerator.multiplyByPowerOfFive(power);
        else
            denominator.multiplyByPowerOfFive(-power);
        const Quotient twice = scaledQuotient(std::move(numerator), std::move(denominator), exponent + power + 1);
        if (twice.value >= 20 * Uint128{tenToThe17}) {
            ++decade;
            continue;
        }
        if (twice.value < 2 * Uint128{tenToThe17}) {
            --decade;
            continue;
        }
        auto digits = static_cast<std::uint64_t>(twice.value >> 1);
        if ((twice.value & 1) != 0 && (twice.inexact || (digits & 1) != 0))
            ++digits;
        if (digits == 10 * tenToThe17) {
            digits = tenToThe17;
            ++decade;
        }
        return {std::to_string(digits), decade};
    }
}

} // namespace calc::decimal
