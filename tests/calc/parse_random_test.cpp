// Any text whatever gives a value or EConvertError, and the values agree with
// the C library's own reading of the same text as a double.

#include "calc/errors.h"
#include "calc/number_text.h"
#include "test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Characters that matter to the grammar, and a few that must be refused.
constexpr char alphabet[] = {'0', '1', '5', '9', ',', '.', '+', '-', 'E', 'e',
                             ' ', '\t', '\0', 'a', '\xff', '\xd0'};

std::string randomText(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    std::string text;
    for (int n = length(random); n > 0; --n)
        text += alphabet[pick(random)];
    return text;
}

// The same number as the C library writes it, or "" when the grammar refuses it.
std::string asCText(const std::string& text)
{
    std::string c = text;
    std::replace(c.begin(), c.end(), ',', '.');
    return c;
}

TEST(ParseRandomly, GivesAValueOrAConversionErrorAndAgreesWithStrtold)
{
    std::mt19937 random(20261212);
    int numbers = 0;
    for (int i = 0; i < 50'000; ++i) {
        const std::string text = randomText(random);
        calc::Extended value;
        try {
            value = calc::parseNumber(text, decimalComma);
        } catch (const calc::EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
            continue;
        }
        ++numbers;
        ASSERT_TRUE(value.isFinite()) << '"' << text << '"';
        ASSERT_EQ(text.find_first_of(std::string("\t\0a.\xff\xd0", 6)), std::string::npos) << '"' << text << '"';

        // strtod reads the same digits correctly rounded to a double; ours are
        // closer still, give or take the last bits from accumulating the digits.
        const std::string cText = asCText(text);
        const double reference = std::strtod(cText.c_str(), nullptr);
        if (reference == 0 || !std::isfinite(reference))
            continue;
        EXPECT_NEAR((value / reference).toDouble(), 1.0, 1e-15) << '"' << text << '"';
    }
    EXPECT_GT(numbers, 1000);
}

TEST(ParseRandomly, FormatThenParseGivesTheValueBackAtTheShownPrecision)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 20'000; ++i) {
        const calc::Extended value =
            mantissa(random) * calc::Extended::fromDecimal("1e" + std::to_string(exponent(random)));
        for (int digits : {4, 5}) {
            const std::string shown = calc::formatGeneral(value, digits, decimalComma);
            EXPECT_EQ(calc::formatGeneral(calc::parseNumber(shown, decimalComma), digits, decimalComma), shown) << value.toDouble();
            EXPECT_NEAR((calc::parseNumber(shown, decimalComma) / value).toDouble(), 1.0, 1e-3);
        }
    }
}

} // namespace
