// Extended against the hardware's own 80-bit arithmetic where there is one
// (x86), over seeded random operands that reach the subnormal range, the
// overflow edge and the rounding ties; and its fixed points everywhere.

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "native_extended.h"
#include "test_support.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

using calc::Extended;

namespace {

TEST(Extended, ConstantsAreTheNearestValues)
{
    // 0.05 and 9.55 to 64 bits: 0xCCCC...CD × 2^-68 and 0x98CC...CD × 2^-60.
    EXPECT_EQ(ext("0.05").parts().significand, 0xCCCCCCCCCCCCCCCDull);
    EXPECT_EQ(ext("0.05").parts().exponent, -4);
    EXPECT_EQ(ext("9.55").parts().significand, 0x98CCCCCCCCCCCCCDull);
    EXPECT_EQ(ext("9.55").parts().exponent, 4);
    EXPECT_EQ(ext("0.25"), 0.25);
    EXPECT_NE(ext("0.35"), 0.35);
}

TEST(Extended, RoundsTiesToEvenAtSixtyFourBits)
{
    const Extended top = Extended::fromParts(false, 1, 63); // 2^63
    EXPECT_EQ(top + 1, Extended::fromParts(false, (1ull << 63) + 1, 0));
    EXPECT_EQ((top + top) + 1, top + top);                 // 2^64 + 1: a tie, to even
    EXPECT_EQ((top + top) + 3, (top + top) + 4);           // 2^64 + 3: a tie, to even
    EXPECT_EQ(Extended(1) / 3 * 3, 1);
}

TEST(Extended, KeepsTheEightyBitRangeWithSubnormals)
{
    const Extended leastSubnormal = Extended::fromParts(false, 1, -16445);
    EXPECT_FALSE(leastSubnormal.isZero());
    EXPECT_TRUE((leastSubnormal / 2).isZero());             // a tie to the even zero
    EXPECT_EQ(leastSubnormal * 3 / 2, leastSubnormal * 2);  // 1.5 units: a tie to even
    EXPECT_TRUE((ext("1e4932") * 10).isInf());
    EXPECT_TRUE(ext("1e5000").isInf());
    EXPECT_EQ(ext("3e-4951"), leastSubnormal);              // nearer 2^-16445 than 0
    EXPECT_EQ(ext("1e-400").toDouble(), 0.0);
    EXPECT_EQ(Extended(std::numeric_limits<double>::denorm_min()).toDouble(),
              std::numeric_limits<double>::denorm_min());
}

TEST(Extended, ComparesAndClassifiesAsIeeeValues)
{
    const Extended nan = Extended(0) / 0;
    EXPECT_TRUE(nan.isNan());
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < 0 || nan > 0);
    EXPECT_EQ(-Extended(0), Extended(0));
    EXPECT_TRUE((-Extended(0)).signBit());
    EXPECT_TRUE((Extended(1) / 0).isInf());
    EXPECT_TRUE(sqrt(Extended(-1)).isNan());
    EXPECT_LT(ext("0.1"), 0.1); // the double 0.1 lies above one tenth, the extended one below
}

TEST(Extended, ExtremeTextsReadAndShowAsOnX86)
{
    // What the program shows of each text, with 5 and 18 digits, as it did
    // when it computed in the x86's own 80-bit arithmetic.
    const std::pair<const char*, const char*> cases[] = {
        {"1e-4932", "1E-4932 1E-4932"}, // subnormal: 1 / 10^4932
        {"1e4932", "1E4932 1E4932"},
        {"1,18973149535723176502e4932", "1,1897E4932 1,18973149535723176E4932"},
        {"123456789012345678901234,5", "1,2346E23 1,23456789012345679E23"},
        {"18446744073709551617", "1,8447E19 1,84467440737095516E19"},
        {"1e-4940", "error"}, // 10^4940 is beyond the range
        {"1,2e4932", "error"},
    };
    for (const auto& [text, expected] : cases) {
        std::string shown = "error";
        try {
            const Extended value = calc::parseNumber(text, decimalComma);
            shown = calc::formatGeneral(value, 5, decimalComma) + " " + calc::formatGeneral(value, 18, decimalComma);
        } catch (const calc::EConvertError&) {
        }
        EXPECT_EQ(shown, expected) << text;
    }
}

#ifdef HAVE_NATIVE_EXTENDED

bool sameNative(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Operands spread over the whole exponent range, weighted towards its two
// edges, with significands that often end in long runs of ones or zeros
// (where ties and carries happen).
class RandomOperands {
public:
    explicit RandomOperands(std::uint32_t seed) : m_random(seed) {}

    long double next()
    {
        std::uint64_t significand = m_random();
        switch (m_random() % 4) {
        case 0: significand |= (1ull << (m_random() % 64)) - 1; break;
        case 1: significand &= ~((1ull << (m_random() % 64)) - 1); break;
        default: break;
        }
        int exponent = 0;
        switch (m_random() % 4) {
        case 0: exponent = static_cast<int>(m_random() % 32768) - 16446 - 63; break;
        case 1: exponent = static_cast<int>(m_random() % 200) - 16445 - 63; break; // subnormal edge
        case 2: exponent = 16384 - 64 - static_cast<int>(m_random() % 100);    // overflow edge
            break;
        default: exponent = static_cast<int>(m_random() % 200) - 100 - 63; break;
        }
        const long double magnitude = std::ldexp(static_cast<long double>(significand | 1ull << 63), exponent);
        return m_random() % 2 ? -magnitude : magnitude;
    }

private:
    std::mt19937_64 m_random;
};

TEST(ExtendedAgainstNative, RoundTripsEveryValue)
{
    RandomOperands operands(1);
    for (int i = 0; i < 100'000; ++i) {
        const long double value = operands.next();
        ASSERT_TRUE(sameNative(toNative(fromNative(value)), value)) << static_cast<double>(value);
    }
}

TEST(ExtendedAgainstNative, ArithmeticGivesTheSameBits)
{
    RandomOperands operands(20261212);
    for (int i = 0; i < 200'000; ++i) {
        const long double a = operands.next();
        // Half of the pairs close in magnitude, where cancellation and
        // subnormal differences happen.
        const long double b = i % 2 ? operands.next() : std::nextafter(a, 0.0L) * (i % 4 ? 1 : -1);
        const Extended x = fromNative(a), y = fromNative(b);
        ASSERT_TRUE(sameNative(toNative(x + y), a + b)) << i;
        ASSERT_TRUE(sameNative(toNative(x - y), a - b)) << i;
        ASSERT_TRUE(sameNative(toNative(x * y), a * b)) << i;
        ASSERT_TRUE(sameNative(toNative(x / y), a / b)) << i;
        ASSERT_TRUE(sameNative(toNative(sqrt(x.abs())), std::sqrt(std::fabs(a)))) << i;
        ASSERT_EQ(x.toDouble(), static_cast<double>(a)) << i;
        ASSERT_EQ(x < y, a < b) << i;
        ASSERT_EQ(x == y, a == b) << i;
    }
}

TEST(ExtendedAgainstNative, DecimalTextsGiveTheSameDigitsAndValues)
{
    RandomOperands operands(7);
    std::mt19937 random(11);
    for (int i = 0; i < 50'000; ++i) {
        const long double value = std::fabs(operands.next());
        char native[64];
        std::snprintf(native, sizeof native, "%.17Le", value);
        const Extended::DecimalDigits digits = fromNative(value).decimalDigits18();
        std::string nativeDigits = std::string(1, native[0]) + std::string(native + 2, 17);
        ASSERT_EQ(digits.digits, nativeDigits) << native;
        ASSERT_EQ(digits.exponent, std::atol(std::strchr(native, 'e') + 1) + 1) << native;

        // Texts with up to 21 digits, read back.
        std::snprintf(native, sizeof native, "%.*Le", static_cast<int>(random() % 21), value);
        ASSERT_TRUE(sameNative(toNative(Extended::fromDecimal(native)), std::strtold(native, nullptr))) << native;
    }
}

TEST(ExtendedAgainstNative, NumberTextsAgreeWithNativeArithmeticAtTheExtremes)
{
    const long double top = std::strtold("1e4932", nullptr);
    EXPECT_TRUE(sameNative(toNative(calc::parseNumber("1e4932", decimalComma)), top));
    EXPECT_TRUE(sameNative(toNative(calc::parseNumber("1e-4932", decimalComma)), 1 / top));
    EXPECT_TRUE(sameNative(toNative(calc::parseNumber("0,0000000000000000000001e-4910", decimalComma)), 1 / top));
}

#endif

} // namespace
