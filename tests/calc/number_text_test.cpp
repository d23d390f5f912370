/*
 * Tests number reading and writing through table-driven, parameterised suites whose rows each hold
 * a text or value and the result expected. parseNumber either returns the Extended a text stands
 * for or throws EConvertError, and formatGeneral, plainText and exactText turn values back into
 * text with a given digit count and separator. Most tests use decimalComma, so a point in a text
 * is refused there, and one test checks decimalPoint against it.
 */
#include "calc/errors.h"
#include "calc/number_text.h"
#include "test_support.h"

#include <cmath>
#include <string>

using calc::EConvertError;
using calc::formatGeneral;
using calc::parseNumber;

namespace {

// One parse row: expected is compared only when isNumber is set, so the 0 written into refused
// rows is never read.
struct ParseCase {
    const char* name;
    std::string text;
    calc::Extended expected; // ignored when the text is not a number
    bool isNumber;
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsTheAcceptedFormOnly)
{
    const ParseCase& c = GetParam();
    if (c.isNumber) {
        // Extended's == compares values, so the rows reading -0 and -, pass against 0; their sign
        // bit is checked by MinusZeroKeepsItsSign instead.
        EXPECT_EQ(parseNumber(c.text, decimalComma), c.expected) << '"' << c.text << '"';
    } else {
        EXPECT_THROW(parseNumber(c.text, decimalComma), EConvertError) << '"' << c.text << '"';
    }
}

// Accepted forms include an E with no exponent digits, a lone separator and leading zeros in the
// exponent. Refused ones include tabs, inner spaces, a NUL byte inside the string and values
// beyond the 80-bit range, such as 2E4932, where only the mantissa carries it past the top.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumber,
    ::testing::Values(
        ParseCase{"Integer", "15", 15, true},
        ParseCase{"SpacesAround", " 12 ", 12, true},
        ParseCase{"Fraction", "157,1", ext("157.1"), true},
        ParseCase{"SmallFraction", "0,1133", ext("0.1133"), true},
        ParseCase{"PlusSign", "+7", 7, true},
        ParseCase{"LowerExponent", "1e3", 1000, true},
        ParseCase{"SignedExponent", "1E+3", 1000, true},
        ParseCase{"NegativeExponent", "25E-2", ext("0.25"), true},
        ParseCase{"ExponentWithoutDigits", "1E", 1, true},
        ParseCase{"ExponentSignWithoutDigits", "1E-", 1, true},
        ParseCase{"FractionAndExponent", "1,5E2", 150, true},
        ParseCase{"SeparatorAlone", ",", 0, true},
        ParseCase{"TrailingSeparator", "5,", 5, true},
        ParseCase{"LeadingSeparator", ",5", ext("0.5"), true},
        ParseCase{"MinusZero", "-0", 0, true},
        ParseCase{"MinusSeparator", "-,", 0, true},
        ParseCase{"NegativeValue", "-0,5", -ext("0.5"), true},
        ParseCase{"LeadingZerosInExponent", "1E0000000000005", ext("1e5"), true},
        ParseCase{"ExponentBeyondDouble", "1E500", ext("1e500"), true},
        // Exponent digits are taken while the exponent is below 500: a zero
        // shows where reading stops without any overflow in the way.
        ParseCase{"ExponentOf499ThenDigit", "0E4999", 0, true},
        ParseCase{"ExponentNearExtendedTop", "1E4932", ext("1e4932"), true},
        ParseCase{"ExactPowerOfTen27", "1E27", ext("1e27"), true},
        ParseCase{"Empty", "", 0, false},
        ParseCase{"OnlySpaces", "   ", 0, false},
        ParseCase{"MinusAlone", "-", 0, false},
        ParseCase{"PlusAlone", "+", 0, false},
        ParseCase{"ExponentAlone", "E5", 0, false},
        ParseCase{"PointWhileSeparatorIsComma", "1.5", 0, false},
        ParseCase{"InnerSpace", "1 5", 0, false},
        ParseCase{"TrailingLetter", "12a", 0, false},
        ParseCase{"TwoSeparators", "1,2,3", 0, false},
        ParseCase{"TwoSigns", "--1", 0, false},
        ParseCase{"Tab", "\t1", 0, false},
        ParseCase{"NulByte", std::string("1\0", 2), 0, false},
        ParseCase{"ExponentOf500ThenDigit", "1E5000", 0, false},
        ParseCase{"ZeroWithExponentOf500ThenDigit", "0E5000", 0, false},
        ParseCase{"ExtendedOverflow", "1E4999", 0, false},
        ParseCase{"ExtendedOverflowByMantissa", "2E4932", 0, false},
        ParseCase{"PowerBeyondExtended", "1E-4999", 0, false},
        ParseCase{"SecondExponent", "1E5E5", 0, false}),
    RowName());

TEST(NumberTexts, MinusZeroKeepsItsSign)
{
    EXPECT_TRUE(parseNumber("-0", decimalComma).signBit());
    EXPECT_TRUE(parseNumber("-,", decimalComma).signBit());
}

TEST(NumberTexts, TinyValuesReadBelowTheDoubleRange)
{
    // Both texts lie far below the least double, so they are compared as a ratio, which is near 1
    // and fits a double, while each value alone converts to 0.0, as the second check shows.
    for (const auto& [text, expected] : {std::pair{"1E-400", ext("1e-400")}, std::pair{"1E-4930", ext("1e-4930")}}) {
        const calc::Extended value = parseNumber(text, decimalComma);
        EXPECT_NEAR((value / expected).toDouble(), 1.0, 1e-18) << text;
        EXPECT_EQ(value.toDouble(), 0.0) << text;
    }
}

TEST(NumberTexts, ErrorMessageQuotesTheText)
{
    // Returns the message of the EConvertError, or a marker text when parseNumber does not throw,
    // so a missing error shows up as a mismatch in the message.
    const auto messageFor = [](const std::string& text) {
        try {
            parseNumber(text, decimalComma);
        } catch (const EConvertError& e) {
            return e.message();
        }
        return std::string("(no error)");
    };
    // The message quotes the text as given, so even an empty text appears as ''.
    EXPECT_EQ(messageFor("abc"), "'abc' is not a valid floating point value");
    EXPECT_EQ(messageFor(""), "'' is not a valid floating point value");
    EXPECT_EQ(messageFor("1.5"), "'1.5' is not a valid floating point value");
}

TEST(NumberTexts, LongDigitStringsReadOrFailCleanly)
{
    // A million zeros read as 0, while a million nines go past the range and throw. A 1 with 27
    // zeros and E-27 must come back exactly 1, and the 400-zero case must come within 1e-15 of 1
    // although its digits alone exceed the double range.
    EXPECT_EQ(parseNumber(std::string(1'000'000, '0'), decimalComma), 0);
    EXPECT_EQ(parseNumber("1" + std::string(27, '0') + "E-27", decimalComma), 1);
    EXPECT_NEAR(parseNumber("1" + std::string(400, '0') + "E-400", decimalComma).toDouble(), 1, 1e-15);
    EXPECT_THROW(parseNumber(std::string(1'000'000, '9'), decimalComma), EConvertError);
}

TEST(NumberTexts, FollowTheFormatTheyAreGiven)
{
    // The default NumberFormat uses a point. Each format refuses the other's separator when
    // parsing and writes its own when formatting.
    EXPECT_EQ(calc::NumberFormat().decimalSeparator, '.');
    EXPECT_EQ(parseNumber("1.5", decimalPoint), ext("1.5"));
    EXPECT_THROW(parseNumber("1,5", decimalPoint), EConvertError);
    EXPECT_EQ(formatGeneral(157.0681, 4, decimalPoint), "157.1");
    EXPECT_EQ(formatGeneral(157.0681, 4, decimalComma), "157,1");
}

struct FormatCase {
    const char* name;
    calc::Extended value;
    int digits;
    const char* expected;
};

class FormatGeneral : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatGeneral, GivesTheShownText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatGeneral(c.value, c.digits, decimalComma), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatGeneral,
    ::testing::Values(
        FormatCase{"RoundsToFourDigits", ext("157.06806282722513"), 4, "157,1"},
        FormatCase{"WholeNumber", 1500, 4, "1500"},
        FormatCase{"BeyondDigitsGoesScientific", 15000, 4, "1,5E4"},
        FormatCase{"RoundsDown", ext("9999.4"), 4, "9999"},
        FormatCase{"CarryIntoScientific", ext("9999.5"), 4, "1E4"},
        FormatCase{"SmallestPlain", ext("0.0001"), 4, "0,0001"},
        FormatCase{"SmallGoesScientific", ext("0.00001234"), 4, "1,234E-5"},
        FormatCase{"Negative", -ext("0.5"), 4, "-0,5"},
        FormatCase{"Slip", ext("0.04") / ext("1.5"), 4, "0,02667"},
        FormatCase{"FiveDigitsScientific", 123456, 5, "1,2346E5"},
        FormatCase{"NegativeZero", -calc::Extended(0.0), 4, "0"},
        FormatCase{"One", 1, 4, "1"},
        FormatCase{"FiveHundredths", ext("0.05"), 5, "0,05"},
        FormatCase{"CarryIntoPlain", ext("0.000099996"), 4, "0,0001"},
        FormatCase{"CarryToNextDecade", ext("0.00099996"), 4, "0,001"},
        FormatCase{"NegativeScientific", -15000, 4, "-1,5E4"},
        FormatCase{"LargeExponent", ext("1e20"), 4, "1E20"},
        FormatCase{"NegativeExponentScientific", ext("1.5e-10"), 4, "1,5E-10"},
        FormatCase{"ExactTieRoundsUp", ext("0.125"), 2, "0,13"},
        FormatCase{"BinaryBelowTie", 1.005, 3, "1"},
        FormatCase{"DigitsClampedToTwo", ext("1234.5678"), 1, "1,2E3"},
        FormatCase{"DigitsClampedToEighteen", ext("0.1"), 30, "0,1"},
        FormatCase{"FiveDigitsOfFourteenHundred", 1425, 5, "1425"},
        FormatCase{"HalfWayHeldBelow", calc::Extended(157.1) - calc::Extended(157.1) * ext("0.05"), 5, "149,24"}),
    RowName());

// The texts a line or a file writes a number with: plain where some number of
// digits gives it, and the shortest that reads back as the double.
struct PlainCase {
    const char* name;
    calc::Extended value;
    int digits;
    const char* plain;
};

class PlainText : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainText, TakesDigitsUntilPlain)
{
    const PlainCase& c = GetParam();
    EXPECT_EQ(calc::plainText(c.value, c.digits, decimalComma), c.plain);
}

// 152.879... at 5 digits gives 152,88. 15000 stays plain at 4 digits, where formatGeneral writes
// 1,5E4. 1e30 and 1.5e-10 have no plain form within the digits and stay in E notation.
INSTANTIATE_TEST_SUITE_P(
    Values, PlainText,
    ::testing::Values(PlainCase{"KeptOmega", ext("152.87958115183246"), 5, "152,88"},
                      PlainCase{"WholeBeyondDigits", 15000, 4, "15000"},
                      PlainCase{"NoPlainFormScientific", ext("1e30"), 4, "1E30"},
                      PlainCase{"TinyStaysScientific", ext("1.5e-10"), 4, "1,5E-10"}),
    RowName());

struct ExactCase {
    const char* name;
    double value;
    const char* exact;
};

class ExactText : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactText, ShortestThatReadsBack)
{
    const ExactCase& c = GetParam();
    // The shortest text must also read back to the same double, which the next check confirms
    // through parseNumber.
    EXPECT_EQ(calc::exactText(c.value, decimalComma), c.exact);
    EXPECT_EQ(parseNumber(c.exact, decimalComma).toDouble(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, ExactText,
                         ::testing::Values(ExactCase{"Whole", 1460, "1460"}, ExactCase{"Fraction", 0.75, "0,75"},
                                           ExactCase{"Tenth", 0.1, "0,1"}, ExactCase{"Negative", -220, "-220"},
                                           ExactCase{"Thousands", 15000, "15000"}),
                         RowName());

} // namespace
