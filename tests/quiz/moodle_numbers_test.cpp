// Numbers as a quiz file writes them: with "." whatever the list's
// separator, and the tolerances worked out by the program's own arithmetic,
// the headers' examples among the rows.

#include "quiz/moodle_numbers.h"
#include "quiz/quiz.h"

#include <gtest/gtest.h>

using namespace quiz;

namespace {

// fileNumber turns a number as the windows show it, with the list's separator, into plain decimal
// with a point; an exponent is spelled out, so "1,2346E5" becomes "123460" and "1,5E-5" becomes
// "0.000015".
TEST(MoodleNumbers, TheWindowsTextsWithAPoint)
{
    struct Case {
        const char* shown;
        char separator;
        const char* written;
    };
    for (const Case& c : {Case{"152,9", ',', "152.9"}, Case{"1,2346E5", ',', "123460"}, Case{"1,5E-5", ',', "0.000015"}, Case{"-1,5E1", ',', "-15"}, Case{"152.9", '.', "152.9"},
                          Case{"-0,05", ',', "-0.05"}, Case{"1500", ',', "1500"}})
        EXPECT_EQ(fileNumber(c.shown, {c.separator}), c.written) << c.shown;
}

// ratingNumber writes the shortest decimal that reads back as the same double, never with an
// exponent: 1e30 comes out as a 1 followed by thirty zeros, and 0.1 as "0.1".
TEST(MoodleNumbers, RatingsInTheFewestDigitsThatReadBack)
{
    struct Case {
        double value;
        const char* written;
    };
    for (const Case& c : {Case{15, "15"}, Case{0.75, "0.75"}, Case{1460, "1460"}, Case{5.5, "5.5"}, Case{-220, "-220"},
                          Case{1e30, "1000000000000000000000000000000"}, Case{1.5e-7, "0.00000015"}, Case{0.1, "0.1"}})
        EXPECT_EQ(ratingNumber(c.value), c.written) << c.value;
}

TEST(MoodleNumbers, TolerancesFromTheProgramsArithmetic)
{
    const calc::Extended eightTenThousandths = calc::Extended::fromDecimal("0.0008");
    struct Case {
        const char* answer;
        calc::Extended tolerance;
        const char* margin;
    };
    // The margin is the answer times the relative tolerance, rounded to three significant digits:
    // 152.9 × 0.0008 = 0.12232 gives "0.122", 218.3 × 0.0008 = 0.17464 gives "0.175". A negative
    // answer still gives a positive margin, and 0 gives "0".
    for (const Case& c : {Case{"152.9", eightTenThousandths, "0.122"}, Case{"-0.05", calc::Extended::fromDecimal("0.001"), "0.00005"},
                          Case{"218.3", eightTenThousandths, "0.175"}, Case{"0.1133", eightTenThousandths, "0.0000906"},
                          Case{"123460", eightTenThousandths, "98.8"}, Case{"0", eightTenThousandths, "0"}})
        EXPECT_EQ(absoluteToleranceText(c.answer, c.tolerance), c.margin) << c.answer;
    EXPECT_EQ(relativeToleranceText(eightTenThousandths), "0.0008");
    // readTolerance takes per cent: "0,5" per cent is 0.005 as a fraction, and "1E-3" per cent is
    // 0.00001.
    EXPECT_EQ(relativeToleranceText(readTolerance("0,5", {','})), "0.005");
    EXPECT_EQ(relativeToleranceText(readTolerance("0.08", {'.'})), "0.0008");
    EXPECT_EQ(relativeToleranceText(readTolerance("1E-3", {'.'})), "0.00001");
}

} // namespace
