// Extended against GNU MPFR, bit for bit, over directed operands: every
// operation at the places where a rounding depends on a single bit (what an
// addend loses in alignment, a quotient's or a root's remainder, a tie, a
// carry into a new bit or into infinity, the shift into the subnormals),
// which random operands almost never reach.

#include "calc/extended.h"
#include "directed_operands.h"
#include "mpfr_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using calc::Extended;
namespace reference = mpfr_reference;
using namespace directed_operands;

namespace {

std::string describe(const Extended& value) { return reference::describe(reference::of(value)); }

std::string describe(double value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

bool same(const reference::Value& a, const reference::Value& b) { return a == b; }
std::string shown(const reference::Value& value) { return reference::describe(value); }
bool same(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : !std::isnan(b) && std::memcmp(&a, &b, sizeof a) == 0;
}
std::string shown(double value) { return describe(value); }
bool same(bool a, bool b) { return a == b; }
std::string shown(bool value) { return value ? "true" : "false"; }
bool same(const Extended::DecimalDigits& a, const Extended::DecimalDigits& b)
{
    return a.digits == b.digits && a.exponent == b.exponent;
}
std::string shown(const Extended::DecimalDigits& value) { return value.digits + "e" + std::to_string(value.exponent); }

// The cases of one family that differ from MPFR: how many, and the first few
// written out (the operands described only then), so that a fault shows how
// widely it reaches.
class Disagreements {
public:
    template <typename Operands, typename Result>
    void check(const char* what, const Operands& operands, const Result& ours, const Result& theirs)
    {
        ++m_cases;
        if (same(ours, theirs))
            return;
        if (m_count++ < 5)
            m_first += std::string("\n  ") + what + " of " + operands() + ": " + shown(ours) + " instead of "
                + shown(theirs);
    }

    ::testing::AssertionResult none() const
    {
        if (m_count == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << m_count << " of " << m_cases << " cases differ from MPFR" << m_first;
    }

private:
    long m_cases = 0;
    long m_count = 0;
    std::string m_first;
};

struct Operation {
    const char* name;
    Extended (*ours)(const Extended&, const Extended&);
    reference::Value (*theirs)(const Extended&, const Extended&);

    void check(Disagreements& disagreements, const Extended& a, const Extended& b) const
    {
        disagreements.check(name, [&] { return describe(a) + " and " + describe(b); }, reference::of(ours(a, b)),
                            theirs(a, b));
    }
};

constexpr Operation sum{"sum", [](const Extended& a, const Extended& b) { return a + b; }, reference::add};
constexpr Operation difference{"difference", [](const Extended& a, const Extended& b) { return a - b; },
                               reference::subtract};
constexpr Operation product{"product", [](const Extended& a, const Extended& b) { return a * b; },
                            reference::multiply};
constexpr Operation quotient{"quotient", [](const Extended& a, const Extended& b) { return a / b; },
                             reference::divide};

// The signs of two operands, all four pairs in turn.
struct Signs {
    unsigned turn = 0;
    std::pair<bool, bool> next()
    {
        const unsigned pair = turn++ % 4;
        return {(pair & 1) != 0, (pair & 2) != 0};
    }
};

// Sums and differences: the larger operand's exponent, the smaller one's
// lying every alignment distance below it; and whether the smaller one takes
// every shape or a few.
struct SumPlacement {
    const char* name;
    long largerExponent;
    bool everyShape;
};

void PrintTo(const SumPlacement& placement, std::ostream* out) { *out << placement.name; }

class DirectedSums : public ::testing::TestWithParam<SumPlacement> {};

// What the smaller addend loses in alignment decides ties, and runs of ones
// carry through the whole significand: at every distance, in either order,
// the four pairs of signs in turn (each operation then gives a magnitudes'
// sum or difference, the other operation the other). Near one, the smaller
// addend takes every shape, which puts each of its bits at each place around
// the rounding; at the ends of the range, where the placement rather than the
// bits is the point, a few shapes each.
TEST_P(DirectedSums, RoundAsMpfrAtEveryAlignmentDistance)
{
    const long exponent = GetParam().largerExponent;
    const std::vector<std::uint64_t> largerShapes = fewSignificands();
    const std::vector<std::uint64_t> smallerShapes = GetParam().everyShape ? significands() : largerShapes;
    const std::vector<long> alignments = distances();
    Disagreements disagreements;
    Signs signs;
    for (const std::uint64_t larger : largerShapes)
        for (const std::uint64_t smaller : smallerShapes)
            for (const long distance : alignments) {
                const auto [largeNegative, smallNegative] = signs.next();
                const Extended large = regular(largeNegative, larger, exponent);
                const Extended small = regular(smallNegative, smaller, exponent - distance);
                for (const Operation& operation : {sum, difference}) {
                    operation.check(disagreements, large, small);
                    operation.check(disagreements, small, large);
                }
            }
    EXPECT_TRUE(disagreements.none());
}

INSTANTIATE_TEST_SUITE_P(
    Placements, DirectedSums,
    ::testing::Values(SumPlacement{"NearOne", 1, true},
                      // Carries into infinity.
                      SumPlacement{"AtTheOverflowEdge", greatestExponent, false},
                      // Differences falling below the least normal; the
                      // smaller operands subnormal, cut short, or zero.
                      SumPlacement{"AboveTheLeastNormal", normalExponent + 1, false},
                      SumPlacement{"AmongTheSubnormals", normalExponent - 20, false}),
    [](const ::testing::TestParamInfo<SumPlacement>& info) { return std::string(info.param.name); });

// Every pair of shapes, near one: ties and carries in the 128-bit product,
// the quotient's remainder deciding a tie (as in 1 / (1 - 2^-64)).
TEST(DirectedProductsAndQuotients, RoundAsMpfrForEveryPairOfShapes)
{
    const std::vector<std::uint64_t> shapes = significands();
    Disagreements disagreements;
    Signs signs;
    for (const std::uint64_t x : shapes)
        for (const std::uint64_t y : shapes) {
            const auto [aNegative, bNegative] = signs.next();
            const Extended a = regular(aNegative, x, 1);
            const Extended b = regular(bNegative, y, 0);
            product.check(disagreements, a, b);
            quotient.check(disagreements, a, b);
        }
    EXPECT_TRUE(disagreements.none());
}

// Results whose exponent lies at every depth from just above the least
// normal to below the least subnormal, where the rounding moves up bit by bit
// until everything rounds to zero, and at the overflow edge.
TEST(DirectedProductsAndQuotients, RoundAsMpfrIntoTheSubnormalsAndAtOverflow)
{
    const std::vector<long> exponents = exponentsAtTheEnds(normalExponent + 2);
    const std::vector<std::uint64_t> shapes = significands();
    const std::vector<std::uint64_t> fewShapes = fewSignificands();
    Disagreements disagreements;
    Signs signs;
    for (const long exponent : exponents) {
        // The first operand's exponent, half the result's: both operands normal.
        const long middle = exponent < 0 ? -8190 : 8190;
        for (const std::uint64_t x : shapes)
            for (const std::uint64_t y : fewShapes) {
                const auto [aNegative, bNegative] = signs.next();
                const Extended a = regular(aNegative, x, middle);
                product.check(disagreements, a, regular(bNegative, y, exponent - middle));
                quotient.check(disagreements, a, regular(bNegative, y, middle - exponent));
            }
    }
    EXPECT_TRUE(disagreements.none());
}

// Roots of each shape at either exponent parity, of subnormals of every
// depth, of the largest values; and of exact squares and their neighbours,
// where the remainder is zero or the least it can be.
TEST(DirectedSquareRoots, RoundAsMpfr)
{
    std::vector<Extended> operands;
    for (const std::uint64_t shape : significands()) {
        for (const long exponent : {0L, 1L, greatestExponent - 1, greatestExponent})
            for (const bool negative : {false, true})
                operands.push_back(regular(negative, shape, exponent));
        for (long exponent = normalExponent + 1; exponent >= leastExponent; --exponent)
            operands.push_back(regular(false, shape, exponent));
        const std::uint64_t half = shape >> 32;
        for (const int exponent : {0, 1})
            for (const std::uint64_t square : {half * half - 1, half * half, half * half + 1})
                operands.push_back(Extended::fromParts(false, square, exponent));
        const Extended rounded = regular(false, shape, 0) * regular(false, shape, 0);
        const Extended::Parts parts = rounded.parts();
        for (const std::uint64_t neighbour : {parts.significand - 1, parts.significand, parts.significand + 1})
            for (const int exponent : {-64, -63})
                operands.push_back(Extended::fromParts(false, neighbour, exponent));
    }
    Disagreements disagreements;
    for (const Extended& value : operands)
        disagreements.check("square root", [&] { return describe(value); }, reference::of(sqrt(value)),
                            reference::squareRoot(value));
    EXPECT_TRUE(disagreements.none());
}

// fromParts rounds once, into the subnormals at every depth and to infinity:
// each shape, and each cut shorter, with its top bit at every exponent
// around the least normal and around the largest.
TEST(DirectedConversions, FromPartsRoundsAsMpfr)
{
    const std::vector<long> exponents = exponentsAtTheEnds(normalExponent + 1);
    Disagreements disagreements;
    bool negative = false;
    for (const std::uint64_t shape : significands())
        for (const int cut : {0, 1, 11, 32, 63}) {
            const std::uint64_t significand = shape >> cut;
            for (const long exponent : exponents) {
                negative = !negative;
                const int scale = static_cast<int>(exponent - (64 - cut));
                const auto operands = [&] { return std::to_string(significand) + " × 2^" + std::to_string(scale); };
                const Extended value = Extended::fromParts(negative, significand, scale);
                disagreements.check("fromParts", operands, reference::of(value),
                                    reference::fromParts(negative, significand, scale));
            }
        }
    EXPECT_TRUE(disagreements.none());
}

// To double: the 11 bits a double drops hold every tie and carry among the
// shapes; and the double's subnormals at every depth, its overflow edge. The
// double MPFR gives comes back exactly.
TEST(DirectedConversions, DoublesBothWaysAsMpfr)
{
    std::vector<long> exponents = {0, 1, 1023, 1024, 1025};
    for (long e = -1021; e >= -1077; --e) // the least normal double down past the least subnormal
        exponents.push_back(e);
    Disagreements disagreements;
    bool negative = false;
    for (const std::uint64_t shape : significands())
        for (const long exponent : exponents) {
            negative = !negative;
            const Extended value = regular(negative, shape, exponent);
            const double rounded = reference::toDouble(value);
            disagreements.check("toDouble", [&] { return describe(value); }, value.toDouble(), rounded);
            disagreements.check("from double", [&] { return describe(rounded); }, reference::of(Extended(rounded)),
                                reference::fromDouble(rounded));
        }
    EXPECT_TRUE(disagreements.none());
}

// A few shapes at the range's ends and near one, each against each with
// either sign, zeros among them: equal values, neighbours a unit apart (all
// ones against all ones but the lowest), values a power of two apart.
TEST(DirectedComparisons, OrderAsMpfr)
{
    std::vector<Extended> values = {Extended(0), -Extended(0)};
    for (const std::uint64_t shape : fewSignificands())
        for (const long exponent : {leastExponent, normalExponent, 0L, 1L, greatestExponent})
            for (const bool negative : {false, true})
                values.push_back(regular(negative, shape, exponent));
    Disagreements disagreements;
    for (const Extended& a : values)
        for (const Extended& b : values) {
            const auto operands = [&] { return describe(a) + " and " + describe(b); };
            disagreements.check("==", operands, a == b, reference::equal(a, b));
            disagreements.check("<", operands, a < b, reference::less(a, b));
        }
    EXPECT_TRUE(disagreements.none());
}

// 18 digits of each shape at the ends of the range and across the powers of
// two near one, where the binary value's tail decides the last digit.
TEST(DirectedConversions, EighteenDigitsAsMpfr)
{
    std::vector<long> exponents = {leastExponent, leastExponent + 1, normalExponent, normalExponent + 1,
                                   greatestExponent - 1, greatestExponent};
    for (long e = -70; e <= 70; e += 3)
        exponents.push_back(e);
    Disagreements disagreements;
    for (const std::uint64_t shape : significands())
        for (const long exponent : exponents) {
            const Extended value = regular(false, shape, exponent);
            disagreements.check("18 digits", [&] { return describe(value); }, value.decimalDigits18(),
                                reference::decimalDigits18(value));
        }
    EXPECT_TRUE(disagreements.none());
}

} // namespace
