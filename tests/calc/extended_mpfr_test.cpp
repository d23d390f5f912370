// Extended against GNU MPFR (64 bits, the 80-bit exponent range, subnormals
// rounded once), bit for bit: every operation over seeded random operands
// from each part of the range, the special values, half-way cases in and
// below the normal range; the decimal conversions over random texts and over
// the exact decimal expansions of half-way points.

#include "calc/extended.h"
#include "mpfr_reference.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using calc::Extended;
namespace reference = mpfr_reference;

namespace {

constexpr long leastExponent = -16444; // MPFR's exponent of 2^-16445
constexpr long normalExponent = -16381; // from here on, all 64 bits
constexpr long greatestExponent = 16384;

std::string describe(const Extended& value) { return reference::describe(reference::of(value)); }

// A seed from a table row's name, the same on every platform.
std::uint64_t seedOf(const char* name)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (; *name != '\0'; ++name)
        hash = (hash ^ static_cast<unsigned char>(*name)) * 1099511628211ull;
    return hash;
}

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The first operation on which Extended and MPFR differ, if any.
::testing::AssertionResult agreesWithMpfr(const Extended& a, const Extended& b)
{
    const auto differs = [&](const char* what, const std::string& ours, const std::string& theirs) {
        return ::testing::AssertionFailure() << what << " of " << describe(a) << " and " << describe(b) << ": "
                                             << ours << " instead of " << theirs;
    };
    const std::pair<const char*, std::pair<reference::Value, reference::Value>> results[] = {
        {"sum", {reference::of(a + b), reference::add(a, b)}},
        {"difference", {reference::of(a - b), reference::subtract(a, b)}},
        {"product", {reference::of(a * b), reference::multiply(a, b)}},
        {"quotient", {reference::of(a / b), reference::divide(a, b)}},
        {"square root (of the first)", {reference::of(sqrt(a)), reference::squareRoot(a)}},
        {"negation (of the first)", {reference::of(-a), reference::subtract(-Extended(0), a)}},
    };
    for (const auto& [what, pair] : results)
        if (!(pair.first == pair.second))
            return differs(what, reference::describe(pair.first), reference::describe(pair.second));
    const double ours = a.toDouble();
    const double theirs = reference::toDouble(a);
    if (std::isnan(ours) != std::isnan(theirs) || (!std::isnan(ours) && bitsOf(ours) != bitsOf(theirs)))
        return differs("double (of the first)", std::to_string(ours), std::to_string(theirs));
    if ((a == b) != reference::equal(a, b) || (a < b) != reference::less(a, b) || (b < a) != reference::less(b, a))
        return differs("order", "", "");
    if (a.isFinite() && !a.isZero()) {
        const Extended::DecimalDigits digits = a.decimalDigits18();
        const Extended::DecimalDigits expected = reference::decimalDigits18(a);
        if (digits.digits != expected.digits || digits.exponent != expected.exponent)
            return differs("18 digits (of the first)", digits.digits + "e" + std::to_string(digits.exponent),
                           expected.digits + "e" + std::to_string(expected.exponent));
    }
    return ::testing::AssertionSuccess();
}

// A regular value ±0.s × 2^exponent with a random significand, often ending
// in a long run of ones or zeros (where carries and ties are), cut to the
// bits a subnormal of that exponent has.
Extended randomRegular(std::mt19937_64& random, long lowest, long highest)
{
    std::uint64_t significand = random() | 1ull << 63;
    switch (random() % 4) {
    case 0: significand |= (1ull << (random() % 64)) - 1; break;
    case 1: significand &= ~((1ull << (random() % 64)) - 1); break;
    default: break;
    }
    const long exponent = lowest + static_cast<long>(random() % static_cast<std::uint64_t>(highest - lowest + 1));
    const long bits = std::min(64L, exponent - leastExponent + 1);
    significand >>= 64 - bits;
    return Extended::fromParts(random() % 2, significand, static_cast<int>(exponent - bits));
}

// Pairs of operands from two stretches of exponents; `neighbours` makes the
// second a few units from the first instead, for cancellation.
struct OperandRegion {
    const char* name;
    long aLowest, aHighest, bLowest, bHighest;
    bool neighbours = false;
};

void PrintTo(const OperandRegion& region, std::ostream* out) { *out << region.name; }

class ArithmeticAgainstMpfr : public ::testing::TestWithParam<OperandRegion> {};

TEST_P(ArithmeticAgainstMpfr, GivesTheSameBits)
{
    const OperandRegion& region = GetParam();
    std::mt19937_64 random(seedOf(region.name));
    for (int i = 0; i < 5'000; ++i) {
        const Extended a = randomRegular(random, region.aLowest, region.aHighest);
        Extended b = randomRegular(random, region.bLowest, region.bHighest);
        if (region.neighbours) {
            const Extended::Parts parts = a.parts();
            const long bits = std::min(64L, parts.exponent - leastExponent + 1);
            const std::uint64_t units = parts.significand >> (64 - bits);
            const std::uint64_t nudged = units + (random() % 7) - 3;
            b = Extended::fromParts(random() % 2, nudged, static_cast<int>(parts.exponent - bits));
        }
        ASSERT_TRUE(agreesWithMpfr(a, b)) << i;
        ASSERT_TRUE(agreesWithMpfr(b, a)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ArithmeticAgainstMpfr,
    ::testing::Values(
        OperandRegion{"WholeRange", leastExponent, greatestExponent, leastExponent, greatestExponent},
        OperandRegion{"NearOne", -70, 70, -70, 70},
        OperandRegion{"Neighbours", -70, 70, 0, 0, true},
        OperandRegion{"SubnormalNeighbours", leastExponent, normalExponent + 2, 0, 0, true},
        OperandRegion{"Subnormals", leastExponent, normalExponent + 5, leastExponent, normalExponent + 5},
        // Products and quotients that land among the subnormals, round up
        // into the normal range or round to zero.
        OperandRegion{"ProductsNearTheLeastNormal", -8260, -8160, -8260, -8160},
        OperandRegion{"TinyByModerate", leastExponent, normalExponent + 80, -80, 80},
        OperandRegion{"OverflowEdge", greatestExponent - 70, greatestExponent, greatestExponent - 70,
                      greatestExponent},
        OperandRegion{"ProductsNearOverflow", 8160, 8230, 8160, 8230},
        OperandRegion{"HugeByTiny", greatestExponent - 70, greatestExponent, leastExponent, -16300}),
    RowName());

// Ties at a subnormal's precision: few-bit subnormals halved, thirded and
// scaled by small numbers, where results fall exactly half-way.
TEST(ArithmeticAgainstMpfr, SubnormalHalfWayCases)
{
    for (std::uint64_t units = 1; units <= 300; ++units)
        for (std::uint64_t small = 1; small <= 24; ++small) {
            const Extended tiny = Extended::fromParts(false, units, -16445);
            const Extended factor = Extended::fromParts(small % 3 == 0, small, -static_cast<int>(small % 5));
            ASSERT_TRUE(agreesWithMpfr(tiny, factor)) << units << " " << small;
            ASSERT_TRUE(agreesWithMpfr(factor, tiny)) << units << " " << small;
        }
}

TEST(ArithmeticAgainstMpfr, SpecialValuesAndRangeEnds)
{
    const Extended infinity = Extended(1) / 0;
    const std::vector<Extended> values = {
        Extended(0), -Extended(0), infinity, -infinity, Extended(0) / 0, Extended(1), Extended(-2),
        Extended::fromParts(false, 1, -16445),                     // the least subnormal
        Extended::fromParts(true, (1ull << 63) - 1, -16445),       // the largest subnormal
        Extended::fromParts(false, 1ull << 63, -16445),            // the least normal
        Extended::fromParts(false, ~0ull, 16384 - 64),             // the largest value
        -Extended::fromParts(false, ~0ull, 16384 - 64),
        Extended::fromParts(false, ~0ull, -32),
    };
    for (const Extended& a : values)
        for (const Extended& b : values)
            EXPECT_TRUE(agreesWithMpfr(a, b));
}

TEST(ConversionsAgainstMpfr, FromEveryKindOfDouble)
{
    std::mt19937_64 random(3);
    const double specials[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(), -std::numeric_limits<double>::min()};
    for (const double value : specials)
        EXPECT_EQ(reference::of(Extended(value)), reference::fromDouble(value)) << value;
    for (int i = 0; i < 100'000; ++i) {
        std::uint64_t bits = random();
        if (i % 4 == 0)
            bits &= 0x800f'ffff'ffff'ffffull; // a subnormal
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        ASSERT_EQ(reference::of(Extended(value)), reference::fromDouble(value)) << value;
    }
}

TEST(ConversionsAgainstMpfr, FromPartsOfAnySize)
{
    std::mt19937_64 random(5);
    const int exponents[] = {std::numeric_limits<int>::min(), -16600, -16509, -16508, -16446, 16320, 16321,
                             std::numeric_limits<int>::max()};
    for (int i = 0; i < 100'000; ++i) {
        const std::uint64_t significand = random() >> (random() % 65 == 64 ? 63 : random() % 64);
        const int exponent = i < 8 ? exponents[i] : static_cast<int>(random() % 33'300) - 16'650 - 64;
        const bool negative = random() % 2;
        ASSERT_EQ(reference::of(Extended::fromParts(negative, significand, exponent)),
                  reference::fromParts(negative, significand, exponent))
            << significand << " " << exponent;
    }
}

// Decimal texts in the forms the program writes: a sign or none, digits with
// a point anywhere or none, an exponent or none; the value's power of ten
// between the lowest and the highest given, whatever the number of digits.
std::string randomDecimalText(std::mt19937_64& random, int maxDigits, long lowestDecade, long highestDecade)
{
    std::string text;
    text += "\0+-"[random() % 3];
    if (text[0] == '\0')
        text.clear();
    const int digits = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(maxDigits));
    const int point = static_cast<int>(random() % static_cast<std::uint64_t>(digits + 2)) - 1;
    const bool runs = random() % 2; // long runs of 0s and 9s around the rounding
    for (int i = 0; i < digits; ++i) {
        if (i == point)
            text += '.';
        text += runs && random() % 4 ? "09"[random() % 2] : static_cast<char>('0' + random() % 10);
    }
    if (point == digits)
        text += '.';
    const long decade =
        lowestDecade + static_cast<long>(random() % static_cast<std::uint64_t>(highestDecade - lowestDecade + 1));
    const long exponent = decade - (point < 0 ? digits : point);
    if (exponent != 0 || random() % 2) {
        text += "eE"[random() % 2];
        if (exponent >= 0 && random() % 2)
            text += '+';
        text += std::to_string(exponent);
    }
    return text;
}

struct TextFamily {
    const char* name;
    int count;
    int maxDigits;
    long lowestDecade, highestDecade;
};

void PrintTo(const TextFamily& family, std::ostream* out) { *out << family.name; }

class DecimalTextsAgainstMpfr : public ::testing::TestWithParam<TextFamily> {};

TEST_P(DecimalTextsAgainstMpfr, ReadAsTheSameValue)
{
    const TextFamily& family = GetParam();
    std::mt19937_64 random(seedOf(family.name));
    for (int i = 0; i < family.count; ++i) {
        const std::string text =
            randomDecimalText(random, family.maxDigits, family.lowestDecade, family.highestDecade);
        ASSERT_EQ(reference::of(Extended::fromDecimal(text)), reference::fromDecimal(text)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, DecimalTextsAgainstMpfr,
    ::testing::Values(TextFamily{"Short", 50'000, 8, -30, 30}, TextFamily{"TwentyOdd", 50'000, 30, -40, 40},
                      TextFamily{"LargestValues", 5'000, 30, 4925, 4935},
                      TextFamily{"Subnormals", 5'000, 30, -4955, -4925},
                      TextFamily{"Long", 1'000, 600, -5000, 5000},
                      TextFamily{"FarBeyondTheRange", 2'000, 10, -100'000'000, 100'000'000},
                      // Beyond the digits any half-way point has.
                      TextFamily{"Huge", 12, 30'000, -4950, 4932}),
    RowName());

// Exponents past a long's range, some shifted further by the digits'
// leading zeros: zero or infinity, with the text's sign.
TEST(DecimalTextsAgainstMpfr, ExponentsBeyondALong)
{
    const Extended zero = Extended::fromParts(false, 0, 0);
    const Extended infinity = Extended::fromDecimal("1e5000");
    const std::vector<std::pair<std::string, Extended>> texts = {
        {"0.04333e-9223372036854775808", zero},
        {"00000000000.00000000004333e-950000000000000000000000078925583469667942391", zero},
        {"-0.5e-99999999999999999999999", -zero},
        {"12e+99999999999999999999999", infinity},
        {"-0.0001e9223372036854775808", -infinity},
        {"0e999999999999999999999", zero},
    };
    for (const auto& [text, expected] : texts) {
        const Extended read = Extended::fromDecimal(text);
        ASSERT_EQ(reference::of(read), reference::of(expected)) << text;
        ASSERT_EQ(reference::of(read), reference::fromDecimal(text)) << text;
    }
}

// The exact decimal expansions of points half-way between neighbouring
// values, and of points just above and below them.
TEST(DecimalTextsAgainstMpfr, HalfWayPointsAndTheirNeighbours)
{
    std::mt19937_64 random(17);
    std::vector<std::pair<std::uint64_t, long>> points = {
        {~0ull, greatestExponent},     // above the largest value: rounds to infinity
        {~0ull - 1, greatestExponent}, // below it: to the largest value
        {0, leastExponent},            // half the least subnormal: to zero
        {1, leastExponent},
        {(1ull << 63) - 1, normalExponent - 1}, // just below the least normal: rounds up to it
    };
    for (int i = 0; i < 120; ++i) {
        const long exponent = i % 3 == 0 ? leastExponent + static_cast<long>(random() % 80)
                                         : static_cast<long>(random() % 32'768) - 16'380;
        points.emplace_back(random() >> (random() % 64), exponent);
    }
    for (const auto& [units, exponent] : points) {
        // (units + 1/2) × the spacing of values at `exponent`.
        const std::string point = reference::exactHalfWayText(units, std::max(exponent - 64, leastExponent - 1));
        const std::size_t e = point.find('e');
        std::string below = point;
        std::size_t last = e - 1;
        while (below[last] == '0')
            --last;
        --below[last];
        below.insert(e, "999999");
        const std::string above = point.substr(0, e) + "000001" + point.substr(e);
        for (const std::string& text : {point, below, above, "-" + point})
            ASSERT_EQ(reference::of(Extended::fromDecimal(text)), reference::fromDecimal(text)) << text;
    }
}

// 18 digits that end exactly half-way, or carry into a new decade.
TEST(DecimalDigitsAgainstMpfr, TiesAndCarries)
{
    std::mt19937_64 random(23);
    for (int i = 0; i < 20'000; ++i) {
        std::uint64_t integer = random() % 9'000'000'000'000'000'000ull + 1'000'000'000'000'000'000ull;
        switch (i % 3) {
        case 0: integer = integer / 10 * 10 + 5; break;            // the 19th digit a 5
        case 1: integer = integer / 100 * 100 + 50; break;         // a 5 then a 0
        default: integer = 9'999'999'999'999'999'990ull + i % 10; // 99…9x
        }
        const Extended value = Extended::fromParts(false, integer, 0);
        const Extended::DecimalDigits digits = value.decimalDigits18();
        const Extended::DecimalDigits expected = reference::decimalDigits18(value);
        ASSERT_EQ(digits.digits + "e" + std::to_string(digits.exponent),
                  expected.digits + "e" + std::to_string(expected.exponent))
            << integer;
    }
}

} // namespace
