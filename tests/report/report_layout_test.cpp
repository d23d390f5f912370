#include "fonts/liberation.h"
#include "report/report_layout.h"
#include "workflow/course.h"
#include "workflow/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace report;
using namespace workflow;

namespace {

std::string repeated(const std::string& word, int times, const char* between)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? between : "") + word;
    return text;
}

// The lowest ink of a page: its texts' descents, its cells, its chart.
double bottomOf(const LaidOutPage& page)
{
    double bottom = 0;
    for (const PlacedText& text : page.texts)
        bottom = std::max(bottom, text.baseline + text.size * fonts::serifRegular.descender / fonts::serifRegular.unitsPerEm);
    for (const PlacedBox& cell : page.cells)
        bottom = std::max(bottom, cell.y + cell.height);
    if (page.chart)
        bottom = std::max(bottom, page.chart->y + page.chart->height);
    return bottom;
}

struct Report {
    const char* name;
    std::string subtitle;
    ReportTitle title;
    bool answerKey = false;
    bool fullPages = true; // false: a long name's lines move what follows
};

void PrintTo(const Report& report, std::ostream* out) { *out << report.name; }

class ReportLayout : public testing::TestWithParam<Report> {
protected:
    const CalculatedMotor motor = calculateMotor({"15", "1460", "1500", "220"}, {','});
    ReportDocument document() const
    {
        return GetParam().answerKey ? answerKeyDocument(motor, GetParam().subtitle)
                                    : reportDocument(motor, GetParam().subtitle, GetParam().title);
    }
};

// A name of 260 letters in words, and one that is a single word.
const std::string longName = repeated("Шевченко-Квітка-Основ'яненко", 9, " ");
const std::string oneWordName = repeated("Ґудзь", 60, "");

ReportTitle filledTitle()
{
    ReportTitle title;
    title.institution = "Національний технічний університет «Харківський політехнічний інститут»";
    title.department = "Кафедра електричних машин";
    title.discipline = "Електричні машини";
    title.labNumber = "3";
    title.student = "Петренко І. В.";
    title.group = "ЕМ-21";
    title.teacher = "доц. Коваленко О. М.";
    title.city = "Харків";
    title.year = "2026";
    return title;
}

ReportTitle longTitle()
{
    ReportTitle title = filledTitle();
    title.institution = repeated("Університет", 20, " ");
    title.student = longName;
    title.teacher = oneWordName;
    return title;
}

TEST_P(ReportLayout, EveryTextLiesWithinTheTextArea)
{
    for (const LaidOutPage& page : reportLayout(document())) {
        for (const PlacedText& text : page.texts) {
            EXPECT_GE(text.x, 0) << text.text;
            EXPECT_LE(text.x + textWidth(text.text, text.face, text.size), reportWidth + 1e-9) << text.text;
            EXPECT_GE(text.baseline - text.size * fonts::serifRegular.ascender / fonts::serifRegular.unitsPerEm, 0) << text.text;
            EXPECT_LE(text.baseline + text.size * fonts::serifRegular.descender / fonts::serifRegular.unitsPerEm, reportHeight + 1e-9)
                << text.text;
        }
        for (const PlacedBox& cell : page.cells)
            EXPECT_TRUE(cell.x >= 0 && cell.x + cell.width <= reportWidth + 1e-9 && cell.y >= 0
                        && cell.y + cell.height <= reportHeight + 1e-9);
        if (page.chart) {
            EXPECT_TRUE(page.chart->y >= 0 && page.chart->y + page.chart->height <= reportHeight + 1e-9);
        }
    }
}

std::string withoutSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// Every letter of the document, in its order (a word too long for a line
// is broken across lines): the title page's first, on one page alone, then
// the rest, the table's cells row by row.
TEST_P(ReportLayout, SaysTheDocumentInItsOrder)
{
    const ReportDocument report = document();
    const auto pages = reportLayout(report);
    std::string expected, laidOut;
    for (const DocumentBlock& block : report.blocks) {
        if (block.kind != DocumentBlock::Kind::Chart)
            expected += block.text;
        for (const auto& row : block.table.rows)
            for (const std::string& cell : row)
                expected += cell;
    }
    for (const LaidOutPage& page : pages)
        for (const PlacedText& text : page.texts)
            laidOut += text.text;
    EXPECT_EQ(withoutSpaces(laidOut), withoutSpaces(expected));
    const bool titlePageFirst = std::none_of(pages[0].texts.begin(), pages[0].texts.end(), [](const PlacedText& text) {
        return text.text == reportTitle;
    });
    EXPECT_EQ(titlePageFirst, !GetParam().answerKey);
    EXPECT_EQ(pages[0].cells.empty(), !GetParam().answerKey);
    // The title page one page, however long its fields.
    if (!GetParam().answerKey)
        EXPECT_EQ(pages.at(1).texts.at(0).text, reportTitle);
}

// A report's pages are full but for the last: none between the title page
// and the last is left more than a third empty (a long name's pages are
// let be). The figure's caption is under the chart, on its page; an
// answer key is one page, without a chart.
TEST_P(ReportLayout, FillsItsPagesAndCaptionsItsFigure)
{
    const auto pages = reportLayout(document());
    if (GetParam().answerKey) {
        EXPECT_EQ(pages.size(), 1u);
        EXPECT_FALSE(pages[0].chart);
        return;
    }
    for (std::size_t i = 1; i + 1 < pages.size() && GetParam().fullPages; ++i)
        EXPECT_GT(bottomOf(pages[i]), reportHeight * 2 / 3) << "page " << i + 1;
    const auto withChart = std::find_if(pages.begin(), pages.end(), [](const LaidOutPage& page) { return page.chart; });
    ASSERT_NE(withChart, pages.end());
    const auto caption = std::find_if(withChart->texts.begin(), withChart->texts.end(),
                                      [](const PlacedText& text) { return text.text == reportFigureCaption; });
    ASSERT_NE(caption, withChart->texts.end());
    EXPECT_GT(caption->baseline - caption->size, withChart->chart->y + withChart->chart->height);
    // Drawn no smaller than 70 % of the text width, its proportions kept.
    EXPECT_GE(withChart->chart->width, 0.7 * reportWidth);
    EXPECT_NEAR(withChart->chart->height / withChart->chart->width, reportChartHeight / reportChartWidth, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportLayout,
    testing::Values(Report{"report", "", {}}, Report{"key_page", "Варіант 7", {}, true},
                    Report{"student", "Варіант 7 — Петренко І. В.", filledTitle()},
                    Report{"long_name", "Варіант 7 — " + longName, longTitle(), false, false},
                    Report{"long_name_key", "Варіант 7 — " + longName, {}, true},
                    Report{"one_word_name", oneWordName, {}, false, false}),
    [](const testing::TestParamInfo<Report>& info) { return std::string(info.param.name); });

// The title page as a department's, and as the document sets it: the
// institution centred at the head, the work in bold 6 cm under it, who did
// it and who checks it 4 cm under that and 7 cm in, the city and year 5 cm
// under them.
TEST(ReportTitlePage, PutsEachPartInItsPlace)
{
    const CalculatedMotor motor = calculateMotor({"15", "1460", "1500", "220"}, {','});
    const LaidOutPage page = reportLayout(reportDocument(motor, "", filledTitle()))[0];
    const auto placed = [&](const std::string& start) {
        for (const PlacedText& text : page.texts)
            if (text.text.starts_with(start))
                return text;
        ADD_FAILURE() << start << " not on the title page";
        return PlacedText{};
    };
    const auto centreOf = [](const PlacedText& text) {
        return text.x + textWidth(text.text, text.face, text.size) / 2;
    };
    const double cm = 10 * reportUnitsPerMm;
    const PlacedText institution = placed("Національний"), department = placed("Кафедра"),
                     work = placed("Лабораторна робота № 3"), topic = placed("на тему:"),
                     group = placed("Виконав: студент(ка) групи ЕМ-21"), teacher = placed("Перевірив:"),
                     foot = placed("Харків – 2026");
    const double line = department.baseline - institution.baseline; // one and a half lines
    EXPECT_NEAR(centreOf(institution), reportWidth / 2, 1e-9);
    EXPECT_NEAR(centreOf(work), reportWidth / 2, 1e-9);
    EXPECT_NEAR(centreOf(foot), reportWidth / 2, 1e-9);
    EXPECT_EQ(work.face, Face::Bold);
    EXPECT_EQ(topic.face, Face::Bold);
    EXPECT_EQ(work.size, institution.size);
    EXPECT_NEAR(work.baseline - department.baseline, line + 6 * cm, 1e-9);
    EXPECT_NEAR(group.baseline - topic.baseline, line + 4 * cm, 1e-9);
    EXPECT_NEAR(group.x, 7 * cm, 1e-9);
    EXPECT_NEAR(placed("Петренко І. В.").x, 7 * cm, 1e-9);
    EXPECT_NEAR(foot.baseline - teacher.baseline, line + 5 * cm, 1e-9);
}

struct Wrapped {
    const char* name;
    std::string text;
    double width;
    std::vector<std::string> lines;
};

class WrappedLines : public testing::TestWithParam<Wrapped> {};

TEST_P(WrappedLines, BreakBetweenWordsElseBetweenCharacters)
{
    const Wrapped& row = GetParam();
    const auto lines = wrappedLines(row.text, Face::Regular, 13, row.width);
    EXPECT_EQ(lines, row.lines);
    for (const std::string& line : lines)
        EXPECT_LE(textWidth(line, Face::Regular, 13), row.width) << line;
}

// "0" is 1024 of 2048 units wide, the space 512: at 13 units to the em a
// digit is 6.5 wide, "00 00" 29.25, "Іван" 23.19 and "Петренко" 52.88.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedLines,
    testing::Values(Wrapped{"fits", "00 00", 29.3, {"00 00"}}, Wrapped{"breaks_at_the_space", "00 00", 29.2, {"00", "00"}},
                    Wrapped{"long_word_by_characters", "0000000", 20, {"000", "000", "0"}},
                    Wrapped{"word_then_long_word", "0 00000", 20, {"0", "000", "00"}},
                    Wrapped{"cyrillic_fits", "Іван Петренко", 52.9, {"Іван", "Петренко"}},
                    Wrapped{"cyrillic_a_hair_too_wide", "Іван Петренко", 52.8, {"Іван", "Петренк", "о"}},
                    Wrapped{"empty", "", 100, {""}}),
    [](const testing::TestParamInfo<Wrapped>& info) { return std::string(info.param.name); });

} // namespace
