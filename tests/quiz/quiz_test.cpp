// A group's quiz as makeQuiz writes it: what each file holds, the rows left
// out as the batch tells them, Moodle's limits, hostile names, and the same
// bytes whatever the list's separator.

#include "classwork/batch.h"
#include "classwork/variant_file.h"
#include "quiz/quiz.h"

#include "gift_braces.h"

#include <gtest/gtest.h>

#include <string>

using namespace quiz;

namespace {

const calc::NumberFormat comma{','};

// The search goes on from one past each find, so overlapping matches are counted too: "aa" is
// found twice in "aaa".
std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// Only the kind and format are set; the slip rows and tolerance keep QuizOptions' defaults.
QuizOptions options(QuizKind kind, QuizFormat format)
{
    QuizOptions chosen;
    chosen.kind = kind;
    chosen.format = format;
    return chosen;
}

// Three motors in two groups; the third one's power "5,5" reads as a number only with the comma
// separator.
const std::string group = "variant;student;group;P;n_nom;n_sync;M_max\n"
                          "7;Петренко І.;КН-21;15;1460;1500;220\n"
                          "8;Коваль;КН-21;4;1430;1500;70\n"
                          "9;Бойко;КН-22;5,5;1440;1500;110\n";

TEST(Quiz, RandomisedHoldsAQuestionPerResultAndAnItemPerMotor)
{
    // With default options the quiz is the randomised Moodle XML one, made of calculated
    // questions.
    const Quiz quiz = makeQuiz(classwork::readVariants(group), comma, {});
    EXPECT_EQ(quiz.motors, 3u);
    EXPECT_TRUE(quiz.failures.empty());
    EXPECT_EQ(quiz.summary, "");
    const std::string& xml = quiz.file;
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n", 0), 0u);
    EXPECT_EQ(count(xml, "<question type=\"category\">"), 1u);
    // Nine questions: five results, plus the torque at each of the four default slips.
    EXPECT_EQ(count(xml, "<question type=\"calculated\">"), 5u + 4u);
    EXPECT_EQ(count(xml, "<synchronize>1</synchronize>"), 9u);
    // Each question carries the four datasets {Pn}, {nn}, {n0} and {Mmax} shared between
    // questions, so one motor is drawn for the whole quiz.
    EXPECT_EQ(count(xml, "<status><text>shared</text></status>"), 9u * 4u);
    // Every dataset has one item per motor: 9 questions × 4 datasets × 3 motors.
    EXPECT_EQ(count(xml, "<dataset_item>"), 9u * 4u * 3u);
    // The third motor's power appears once per question and is written with a point.
    EXPECT_EQ(count(xml, "<value>5.5</value>"), 9u);
    EXPECT_EQ(count(xml, "<tolerancetype>1</tolerancetype>"), 9u);
    EXPECT_NE(xml.find("<text>{nn}/9.55</text>"), std::string::npos);
    EXPECT_NE(xml.find("Рн = {Pn} кВт, n ном. = {nn} об/хв, n синхр. = {n0} об/хв, М max. = {Mmax} Н м"),
              std::string::npos);
    EXPECT_NE(xml.find("<name><text>M при S = 0.10</text></name>"), std::string::npos);
    EXPECT_EQ(xml.find("Петренко"), std::string::npos); // the randomised quiz names no student
}

TEST(Quiz, OwnVariantsAnswerWithTheWindowsTexts)
{
    const auto rows = classwork::readVariants(group);
    const std::string xml = makeQuiz(rows, comma, options(QuizKind::ownVariants, QuizFormat::moodleXml)).file;
    EXPECT_EQ(count(xml, "<question type=\"cloze\">"), 3u);
    EXPECT_EQ(count(xml, "{1:NUMERICAL:="), 3u * 9u);
    // The margin 0.122 is 152.9 × 0.0008 at the default tolerance, as in the numbers tests.
    EXPECT_NE(xml.find("W ном. = {1:NUMERICAL:=152.9:0.122} 1/с"), std::string::npos);
    EXPECT_NE(xml.find("M при S = 0.10 = {1:NUMERICAL:=218.3:0.175} Н м"), std::string::npos);
    EXPECT_NE(xml.find("/top/Механічна характеристика: варіанти студентів (набір "), std::string::npos);
    // The row counts the header as row 1, so variant 7, the first data row, is row 2.
    EXPECT_NE(xml.find(")/КН-21/Варіант 7 — Петренко І. (рядок 2)</text></category>"), std::string::npos);
    EXPECT_NE(xml.find(")/КН-22/Варіант 9 — Бойко (рядок 4)</text></category>"), std::string::npos);

    const std::string gift = makeQuiz(rows, comma, options(QuizKind::ownVariants, QuizFormat::gift)).file;
    EXPECT_EQ(count(gift, "$CATEGORY: $course$/top/"), 3u);
    EXPECT_EQ(count(gift, "{#"), 3u * 9u);
    // A GIFT numerical answer is written {#answer:margin}; the blank line after it ends the
    // question.
    EXPECT_NE(gift.find("{#152.9:0.122}\n\n"), std::string::npos);
    // GIFT's ":" and "=" in the title and the text are escaped with "\".
    EXPECT_NE(gift.find("::Варіант 7 — Петренко І. (рядок 2)\\: W ном.::[html]"), std::string::npos);
    EXPECT_NE(gift.find("каталожними даними\\: Рн \\= 15 кВт"), std::string::npos);
    // The file starts with a "// " line at byte 0, so nothing comes before it.
    EXPECT_NE(gift.rfind("// ", 0), std::string::npos); // no byte-order mark
}

// The rows that do not calculate are told in the batch's words and left out.
TEST(Quiz, LeavesOutTheRowsTheBatchCannotCalculate)
{
    // Only variant 7 calculates: row 8's power "1,5,0" is not a number, and the M_max of 50 fails
    // in the same way as the single-row list below.
    const auto rows = classwork::readVariants("variant;student;P;n_nom;n_sync;M_max\n"
                                              "7;Петренко І.;15;1460;1500;220\n"
                                              "8;Коваль;1,5,0;1460;1500;220\n"
                                              ";Бойко;15;1460;1500;50\n");
    classwork::Batch batch(rows, comma);
    std::vector<std::string> batchFailures;
    // Failures are gathered by taking every row of the batch, so the quiz's list must match it
    // text for text and in order.
    for (std::size_t i = 0; i < batch.size(); ++i)
        if (const classwork::BatchRow row = batch.take(i); !row.failure.empty())
            batchFailures.push_back(row.failure);
    for (QuizKind kind : {QuizKind::randomised, QuizKind::ownVariants}) {
        const Quiz quiz = makeQuiz(rows, comma, options(kind, QuizFormat::moodleXml));
        EXPECT_EQ(quiz.motors, 1u);
        EXPECT_EQ(quiz.failures, batchFailures);
        EXPECT_EQ(quiz.summary, batch.summary());
    }
    try {
        // When no row calculates, makeQuiz throws instead of writing an empty file, and the error
        // still carries the batch's failure for row 2.
        makeQuiz(classwork::readVariants("P;n_nom;n_sync;M_max\n15;1460;1500;50\n"), comma, {});
        ADD_FAILURE() << "a list of no motor made a quiz";
    } catch (const QuizError& error) {
        EXPECT_STREQ(error.what(), "у списку немає жодного двигуна, який можна розрахувати: тест не записано");
        EXPECT_EQ(error.failures(), std::vector<std::string>{"рядок 2: Invalid floating point operation."});
    }
}

std::string listOf(std::size_t motors)
{
    std::string list = "P;n_nom;n_sync;M_max\n";
    for (std::size_t i = 0; i < motors; ++i)
        list += "15;" + std::to_string(1400 + i % 90) + ";1500;" + std::to_string(200 + i) + "\n";
    return list;
}

// Moodle keeps at most 100 items in a dataset; the students' own variants
// have none.
TEST(Quiz, AHundredMotorsAtMostInADataset)
{
    EXPECT_EQ(makeQuiz(classwork::readVariants(listOf(100)), comma, {}).motors, 100u);
    try {
        // The bad last row fails and is reported as the one failure, yet the 101 good motors alone
        // are over Moodle's limit.
        makeQuiz(classwork::readVariants(listOf(101) + "1;1;1;1\n"), comma, {});
        ADD_FAILURE() << "101 motors in a dataset";
    } catch (const QuizError& error) {
        EXPECT_STREQ(error.what(), "двигунів у списку 101, а в наборі даних Moodle їх може бути не більше 100: "
                                   "розділіть список на частини");
        EXPECT_EQ(error.failures().size(), 1u);
    }
    // The students' own variants use no dataset, so 101 motors go through.
    EXPECT_EQ(makeQuiz(classwork::readVariants(listOf(101)), comma, options(QuizKind::ownVariants, QuizFormat::gift))
                  .motors,
              101u);
}

TEST(Quiz, RefusesWhatMoodleCannotTake)
{
    const auto rows = classwork::readVariants(group);
    // GIFT has no calculated questions, so a randomised quiz cannot be written in it; slip row 21
    // lies past the 20-row table, and a zero tolerance is refused.
    EXPECT_THROW(makeQuiz(rows, comma, options(QuizKind::randomised, QuizFormat::gift)), QuizError);
    QuizOptions wrongSlip;
    wrongSlip.slipRows = {21};
    EXPECT_THROW(makeQuiz(rows, comma, wrongSlip), QuizError);
    QuizOptions noTolerance;
    noTolerance.tolerance = 0;
    EXPECT_THROW(makeQuiz(rows, comma, noTolerance), QuizError);
}

// The list's separator decides how it is read, never a byte of the file:
// the same motors give the same file, and so does the same list again.
TEST(Quiz, TheListsSeparatorChangesNoByte)
{
    const auto withComma = classwork::readVariants(group);
    std::string pointed = group;
    // The same motors written with a point, to be read with the '.' separator.
    pointed.replace(pointed.find("5,5"), 3, "5.5");
    const auto withPoint = classwork::readVariants(pointed);
    for (const QuizOptions& chosen : {options(QuizKind::randomised, QuizFormat::moodleXml),
                                      options(QuizKind::ownVariants, QuizFormat::moodleXml),
                                      options(QuizKind::ownVariants, QuizFormat::gift)}) {
        const std::string file = makeQuiz(withComma, comma, chosen).file;
        EXPECT_EQ(makeQuiz(withPoint, {'.'}, chosen).file, file);
        // Writing the same list a second time gives the same bytes.
        EXPECT_EQ(makeQuiz(withComma, comma, chosen).file, file);
        EXPECT_EQ(file.find("5,5"), std::string::npos);
    }
}

// Whatever a student is called, their own variant has a blank per result
// and no other, and their name is no markup.
TEST(Quiz, HostileNamesMakeNoBlankMarkupOrCategory)
{
    // CSV quoting lets the names hold ";", quotes and braces; the groups hold "/", "//" and
    // "$CATEGORY:", and the last row has no group.
    const auto rows = classwork::readVariants(
        "student;group;P;n_nom;n_sync;M_max\n"
        "\"{1:NUMERICAL:=1:100} {#1}\";\"a/b\";15;1460;1500;220\n"
        "\"<script>alert(1)</script>\";\"//\";15;1460;1500;220\n"
        "\"::x:: ~=#{}\\\";\"$CATEGORY: x\";15;1460;1500;220\n"
        "\"]]> &amp; {Pn}\";;15;1460;1500;220\n");
    const std::string xml = makeQuiz(rows, comma, options(QuizKind::ownVariants, QuizFormat::moodleXml)).file;
    // Moodle looks for blanks in the question texts only.
    std::string questionTexts;
    // Each piece runs from a "<questiontext" to its closing tag, so names in the titles and
    // categories are left out.
    for (std::size_t at = xml.find("<questiontext"); at != std::string::npos; at = xml.find("<questiontext", at + 1))
        questionTexts += xml.substr(at, xml.find("</questiontext>", at) - at);
    EXPECT_EQ(count(questionTexts, "{1:NUMERICAL:"), 4u * 9u);
    // Every "{" in the question texts opens one of the 36 blanks, so no brace from a name is left
    // unescaped.
    EXPECT_EQ(count(questionTexts, "{"), 4u * 9u);
    EXPECT_EQ(count(xml, "<script"), 0u);
    EXPECT_EQ(count(xml, "]]>"), 0u);
    // Each student gets a category of their own, even where two groups' names would read alike.
    EXPECT_EQ(count(xml, "<question type=\"category\">"), 4u);
    // The group "a/b" is written "a//b" in the path, which Moodle reads back as one name holding a
    // "/".
    EXPECT_NE(xml.find("/a//b/"), std::string::npos);
    // The row with no group goes under "Без групи".
    EXPECT_NE(xml.find("/Без групи/"), std::string::npos);

    const std::string gift = makeQuiz(rows, comma, options(QuizKind::ownVariants, QuizFormat::gift)).file;
    std::size_t open = 0, close = 0;
    // The file is scanned line by line; "$CATEGORY:" lines are skipped, since Moodle takes them as
    // they stand, and unescaped braces are counted on every other line.
    for (std::size_t line = 0, end; line < gift.size(); line = end + 1) {
        end = gift.find('\n', line);
        const std::string text = gift.substr(line, end - line);
        if (text.rfind("$CATEGORY: ", 0) == 0)
            continue;
        const GiftBraces braces = giftBraces(text);
        open += braces.open;
        close += braces.close;
    }
    // 4 students × 9 blanks, each opened and closed once.
    EXPECT_EQ(open, 4u * 9u);
    EXPECT_EQ(close, 4u * 9u);
}

// The numbers and the categories' fingerprints come from the program's own
// arithmetic: the same bytes on every processor (the suite runs on 64-bit ARM
// and WebAssembly too).
TEST(Quiz, TheSameBytesOnEveryProcessor)
{
    const auto rows = classwork::readVariants("variant;student;group;P;n_nom;n_sync;M_max\n"
                                              "7;Петренко І.;КН-21;15;1460;1500;220\n");
    const std::string gift = makeQuiz(rows, comma, options(QuizKind::ownVariants, QuizFormat::gift)).file;
    std::vector<std::string> answers;
    // Each answer is taken from its "{#" to the next "}".
    for (std::size_t at = gift.find("{#"); at != std::string::npos; at = gift.find("{#", at + 1))
        answers.push_back(gift.substr(at, gift.find('}', at) + 1 - at));
    // Five results, then M at slips 0,10, 0,30, 0,60 and 1,00; the rated slip 0.02667 is (1500 −
    // 1460) / 1500.
    EXPECT_EQ(answers, (std::vector<std::string>{"{#152.9:0.122}", "{#157.1:0.126}", "{#98.116:0.0785}", "{#0.02667:0.0000213}", "{#0.1133:0.0000906}", "{#218.3:0.175}", "{#145.43:0.116}", "{#80.226:0.0642}", "{#49.22:0.0394}"}));
    // The category fingerprints are fixed here, so any change to the arithmetic or the rows shows
    // up as a failure.
    EXPECT_NE(gift.find("(набір 842A3B2F)/КН-21/"), std::string::npos);
    EXPECT_NE(makeQuiz(rows, comma, {}).file.find("випадковий двигун (набір E323341F)"), std::string::npos);
}

} // namespace
