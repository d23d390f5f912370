/*
 * Checks how a motor's report is laid out as blocks of a document, with odfText putting class-list
 * names into ODF text, reportDocument putting out a title page, a title and subtitle, the ratings,
 * the worked solution, two slip tables and an empty conclusions paragraph, and titlePageLines
 * filling in the given fields of a ReportTitle. Names go through odfText as parameterised cases
 * keyed by a readable test name, and the title page through three ReportTitle cases, from nothing
 * given to everything given.
 */
#include "report/odf_text.h"
#include "report/report_document.h"
#include "report/report_title.h"
#include "workflow/course.h"
#include "workflow/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace report;
using namespace workflow;

namespace {

// The name only labels the generated test; text is the input and element what odfText must give.
struct Escaped {
    const char* name;
    std::string text;
    std::string element;
};

class OdfText : public testing::TestWithParam<Escaped> {};

// Names come from class lists as they are: nothing of them may be read as
// markup, and what XML cannot hold is dropped rather than breaking the file.
TEST_P(OdfText, IsShownAsWrittenAndNeverAsMarkup) { EXPECT_EQ(odfText(GetParam().text), GetParam().element); }

// All control characters, tab, newline, DEL and NUL among them, are dropped, and the string is
// built with an explicit length of 10 so that the NUL is kept. In a run of spaces the first is
// kept and the rest become one text:s element, while a leading run becomes text:s alone. Bytes
// that are not UTF-8, and the non-character U+FFFE, are dropped rather than replaced.
INSTANTIATE_TEST_SUITE_P(
    Names, OdfText,
    testing::Values(Escaped{"plain", "Петренко І.", "Петренко І."},
                    Escaped{"markup", "<b>&amp;</b>", "&lt;b&gt;&amp;amp;&lt;/b&gt;"},
                    Escaped{"cdata_end", "a]]>b", "a]]&gt;b"},
                    Escaped{"quotes", "\"Q\" 'q'", "&quot;Q&quot; 'q'"},
                    Escaped{"control_characters", std::string("a\x01" "b\tc\nd\x7F" "\0e", 10), "abcde"},
                    Escaped{"runs_of_spaces", "  Іван   Петренко ", "<text:s text:c=\"2\"/>Іван <text:s text:c=\"2\"/>Петренко "},
                    Escaped{"right_to_left_mark", "\xE2\x80\x8F" "Ахмед", "\xE2\x80\x8F" "Ахмед"},
                    Escaped{"not_utf8", "a\xFF\xC3z", "az"},
                    Escaped{"non_character", "a\xEF\xBF\xBEz", "az"}),
    [](const testing::TestParamInfo<Escaped>& info) { return std::string(info.param.name); });

TEST(ReportDocument, HoldsTheReportTheSolutionAndRoomForConclusions)
{
    const CalculatedMotor motor = calculateMotor({"15", "1460", "1500", "220"}, {','});
    ReportTitle title;
    title.student = "Петренко І.";
    const ReportDocument document = reportDocument(motor, "Варіант 7 — Петренко І.", title);
    using Kind = DocumentBlock::Kind;
    const auto& blocks = document.blocks;
    // True when any block has exactly this kind and text.
    const auto has = [&](Kind kind, const std::string& text) {
        return std::any_of(blocks.begin(), blocks.end(),
                           [&](const DocumentBlock& b) { return b.kind == kind && b.text == text; });
    };
    EXPECT_EQ(document.title, "Механічна характеристика асинхронного двигуна");
    EXPECT_TRUE(has(Kind::Subtitle, "Варіант 7 — Петренко І."));
    EXPECT_TRUE(has(Kind::TitlePage, "Петренко І."));
    EXPECT_TRUE(has(Kind::Paragraph, "Номінальна частота обертання n ном. = 1460 об/хв"));
    // The motor was calculated with ',', so the report writes its numbers with a comma.
    EXPECT_TRUE(has(Kind::Paragraph, "Ковзання критичне S кр. = 0,1133"));
    for (const std::string& line : workedSolution(motor))
        EXPECT_TRUE(has(Kind::Paragraph, line)) << line;
    // The report ends with a "Висновки" heading followed by an empty paragraph for the student to
    // write in.
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ(blocks[blocks.size() - 2].text, "Висновки");
    EXPECT_EQ(blocks.back().kind, Kind::Paragraph);
    EXPECT_EQ(blocks.back().text, "");

    std::vector<const DocumentTable*> tables;
    for (const DocumentBlock& block : blocks)
        if (block.kind == Kind::Table)
            tables.push_back(&block.table);
    // The twenty slips are split into two tables, 0,05 to 0,50 and 0,55 to 1,00, each with a label
    // column; the 49,22 in the last column of the second table matches the torque at S = 1 in the
    // quiz's answers.
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[1]->name, "Ковзання від 0,55 до 1,00");
    EXPECT_EQ(tables[0]->rows[0], (std::vector<std::string>{"S", "0,05", "0,10", "0,15", "0,20", "0,25", "0,30",
                                                            "0,35", "0,40", "0,45", "0,50"}));
    EXPECT_EQ(tables[0]->rows[1][1], "149,24");
    EXPECT_EQ(tables[1]->rows[3][10], "49,22");
}

TEST(ReportDocument, BeginsWithItsTitlePage)
{
    const ReportDocument document =
        reportDocument(calculateMotor({"15", "1460", "1500", "220"}, {','}), "", ReportTitle{});
    std::vector<std::string> titlePage;
    for (const DocumentBlock& block : document.blocks) {
        // Collection stops at the first block of another kind, so the title page must come first
        // and be unbroken.
        if (block.kind != DocumentBlock::Kind::TitlePage)
            break;
        titlePage.push_back(block.text);
    }
    std::vector<std::string> expected;
    for (const TitleLine& line : titlePageLines({}))
        expected.push_back(line.text);
    EXPECT_EQ(titlePage, expected);
    // The Title block follows straight after the title page.
    EXPECT_EQ(document.blocks.at(titlePage.size()).kind, DocumentBlock::Kind::Title);
}

struct TitleCase {
    const char* name;
    ReportTitle title;
    std::vector<std::string> lines;
};

class TitlePage : public testing::TestWithParam<TitleCase> {};

// What is given is written in; what is not is a line to fill in by hand.
TEST_P(TitlePage, WritesWhatIsGivenAndLeavesLinesForTheRest)
{
    std::vector<std::string> lines;
    for (const TitleLine& line : titlePageLines(GetParam().title))
        lines.push_back(line.text);
    EXPECT_EQ(lines, GetParam().lines);
}

ReportTitle filledIn()
{
    ReportTitle title;
    title.institution = "Національний технічний університет";
    title.department = "Кафедра електромеханіки";
    title.discipline = "Електричні машини";
    title.labNumber = "3";
    title.student = "Петренко І.";
    title.group = "ЕМ-21";
    title.teacher = "Коваль О. М.";
    title.city = "Київ";
    title.year = "2026";
    return title;
}

// With nothing given, each field becomes a run of underscores to fill in by hand (50, 40 or 30
// long); an empty topic gives the default topic line.
INSTANTIATE_TEST_SUITE_P(
    Titles, TitlePage,
    testing::Values(
        TitleCase{"nothing_given", {},
                  {std::string(50, '_'), std::string(40, '_'), "Лабораторна робота № ____",
                   "з дисципліни «" + std::string(30, '_') + "»",
                   "на тему: «Розрахунок механічної характеристики асинхронного двигуна»",
                   "Виконав: студент(ка) групи ____________", std::string(30, '_'),
                   "Перевірив: ____________________", "____________ – ____"}},
        TitleCase{"everything_given", filledIn(),
                  {"Національний технічний університет", "Кафедра електромеханіки", "Лабораторна робота № 3",
                   "з дисципліни «Електричні машини»",
                   "на тему: «Розрахунок механічної характеристики асинхронного двигуна»",
                   "Виконав: студент(ка) групи ЕМ-21", "Петренко І.", "Перевірив: Коваль О. М.", "Київ – 2026"}},
        TitleCase{"empty_topic_is_the_default", [] {
                      // The topic is cleared after everything else is filled in, so only the empty
                      // topic differs from everything_given.
                      ReportTitle title = filledIn();
                      title.topic.clear();
                      return title;
                  }(),
                  {"Національний технічний університет", "Кафедра електромеханіки", "Лабораторна робота № 3",
                   "з дисципліни «Електричні машини»",
                   "на тему: «Розрахунок механічної характеристики асинхронного двигуна»",
                   "Виконав: студент(ка) групи ЕМ-21", "Петренко І.", "Перевірив: Коваль О. М.", "Київ – 2026"}}),
    [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

} // namespace
