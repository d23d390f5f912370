// What a teacher chooses, read as the windows read their fields, failures
// in the same tables as successes.

#include "quiz/moodle_numbers.h"
#include "quiz/quiz.h"

#include <gtest/gtest.h>

using namespace quiz;

namespace {

// Every field here is read with a comma, as a list with ',' is read, so a point is a wrong
// character.
const calc::NumberFormat comma{','};

TEST(QuizOptions, ToleranceInPerCent)
{
    struct Case {
        const char* given;
        const char* relative; // empty: refused
    };
    // Only values strictly between 0 and 100 per cent pass: "99,9" is accepted and "100" and "0"
    // are not. Spaces around the number are trimmed, and "1.5", empty, non-numeric and overflowing
    // texts are refused.
    for (const Case& c : {Case{"0,5", "0.005"}, Case{"5", "0.05"}, Case{" 1 ", "0.01"}, Case{"0,08", "0.0008"},
                          Case{"99,9", "0.999"}, Case{"0", ""}, Case{"100", ""}, Case{"-1", ""}, Case{"abc", ""},
                          Case{"", ""}, Case{"1.5", ""}, Case{"1E500", ""}}) {
        if (*c.relative)
            EXPECT_EQ(relativeToleranceText(readTolerance(c.given, comma)), c.relative) << c.given;
        else
            EXPECT_THROW(readTolerance(c.given, comma), QuizError) << c.given;
    }
    // The per cent goes back out with the list's separator: "0,08" survives the round trip.
    EXPECT_EQ(tolerancePercentText(readTolerance("0,08", comma), comma), "0,08");
}

TEST(QuizOptions, SlipsOfTheTableOnly)
{
    struct Case {
        const char* given;
        std::vector<std::size_t> rows; // empty: refused
    };
    // Each slip names a row of the 20-row table, row = slip / 0,05 (0,3 is row 6). The order given
    // is kept, a repeated slip counts once, and a slip off the 0,05 grid, a trailing ";", 0,
    // negatives and anything past 1 are refused.
    for (const Case& c : {Case{"0,1;0,3;0,6;1", {2, 6, 12, 20}}, Case{"0,05", {1}}, Case{"1,00", {20}},
                          Case{"0,10; 0,10", {2}}, Case{" 0,95 ;0,5", {19, 10}}, Case{"0,12", {}}, Case{"", {}},
                          Case{"0,1;", {}}, Case{"2", {}}, Case{"0.1", {}}, Case{"0", {}}, Case{"-0,05", {}}}) {
        if (!c.rows.empty())
            EXPECT_EQ(readSlipRows(c.given, comma), c.rows) << c.given;
        else
            EXPECT_THROW(readSlipRows(c.given, comma), QuizError) << c.given;
    }
    // Rows 2, 6, 12 and 20 are the slips 0,10, 0,30, 0,60 and 1,00.
    EXPECT_EQ(defaultSlipRows(), (std::vector<std::size_t>{2, 6, 12, 20}));
}

TEST(QuizOptions, TheFileFormatByTheExtension)
{
    // The extension is matched whatever its case; a name that is only "xml" has no extension and
    // no format.
    EXPECT_EQ(quizFormatOf("група.xml"), QuizFormat::moodleXml);
    EXPECT_EQ(quizFormatOf("A.XML"), QuizFormat::moodleXml);
    EXPECT_EQ(quizFormatOf("b.gift"), QuizFormat::gift);
    EXPECT_EQ(quizFormatOf("c.txt"), std::nullopt);
    EXPECT_EQ(quizFormatOf("xml"), std::nullopt);
}

} // namespace
