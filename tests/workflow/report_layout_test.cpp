/*
 * Tests the printed report's layout, where reportLayout places texts, table cells and an optional
 * chart on pages. Each parameter is a subtitle with or without a chart, checked for everything
 * staying inside the page, for the first page holding title, subtitle, ratings and chart, and for
 * later pages holding exactly the worked solution's words. wrappedLines, which breaks text to a
 * width by font metrics, is tested on its own with widths a hair above and below measured text
 * widths. Text comparisons ignore spaces or split on whitespace, so wherever a line breaks, the
 * checks still pass.
 */
#include "workflow/course.h"
#include "workflow/font_metrics.h"
#include "workflow/report_layout.h"
#include "workflow/window_texts.h"
#include "workflow/worked_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

using namespace workflow;

namespace {

// Splits at any whitespace, so breaks placed by the layout vanish from a comparison.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// Collects words from pages first up to but not including last, stopping at the page count.
std::vector<std::string> wordsOf(const std::vector<LaidOutPage>& pages, std::size_t first, std::size_t last)
{
    std::vector<std::string> words;
    for (std::size_t i = first; i < last && i < pages.size(); ++i)
        for (const PlacedText& text : pages[i].texts)
            for (std::string& word : wordsOf(text.text))
                words.push_back(std::move(word));
    return words;
}

// For example repeated("ab", 3, "-") gives "ab-ab-ab".
std::string repeated(const std::string& word, int times, const char* between)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? between : "") + word;
    return text;
}

struct Report {
    const char* name;
    std::string subtitle;
    bool withChart;
};

class ReportLayout : public testing::TestWithParam<Report> {
protected:
    const CalculatedMotor motor = calculateMotor({"15", "1460", "1500", "220"}, {','});
};

// A name of 260 letters in words, and one that is a single word.
const std::string longName = repeated("Шевченко-Квітка-Основ'яненко", 9, " ");
// Sixty copies with nothing between, so only a break between characters can fit it.
const std::string oneWordName = repeated("Ґудзь", 60, "");

TEST_P(ReportLayout, EveryTextLiesWithinTheTextArea)
{
    for (const LaidOutPage& page : reportLayout(motor, GetParam().subtitle, GetParam().withChart)) {
        for (const PlacedText& text : page.texts) {
            EXPECT_GE(text.x, 0) << text.text;
            // The 1e-9 allows rounding in summed widths.
            EXPECT_LE(text.x + textWidth(text.text, text.face, text.size), reportWidth + 1e-9) << text.text;
            // The glyph top, the baseline less the ascender scaled by size over units per em, must
            // not rise above the page.
            EXPECT_GE(text.baseline - text.size * fonts::ascender / fonts::unitsPerEm, 0) << text.text;
            EXPECT_LE(text.baseline, reportHeight) << text.text;
        }
        for (const PlacedBox& cell : page.cells)
            EXPECT_TRUE(cell.x >= 0 && cell.x + cell.width <= reportWidth + 1e-9 && cell.y >= 0
                        && cell.y + cell.height <= reportHeight);
        if (page.chart) {
            EXPECT_TRUE(page.chart->y >= 0 && page.chart->y + page.chart->height <= reportHeight);
        }
    }
}

// The first page says the subtitle whole, then the ratings; a report's
// chart ends its first page, and the worked solution follows on pages of
// its own. An answer key's page has no chart and is alone.
TEST_P(ReportLayout, FirstPageThenTheWorkedSolution)
{
    const auto pages = reportLayout(motor, GetParam().subtitle, GetParam().withChart);
    // Wrapping splits at spaces, so joined lines match the source only with spaces removed.
    const auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    std::string title, subtitle;
    for (const PlacedText& text : pages[0].texts) {
        if (text.text == reportRatingsHeading)
            break;
        (text.size == 20 ? title : subtitle) += text.text;
    }
    EXPECT_EQ(withoutSpaces(title), withoutSpaces(reportTitle));
    EXPECT_EQ(withoutSpaces(subtitle), withoutSpaces(GetParam().subtitle));
    EXPECT_EQ(pages[0].chart.has_value(), GetParam().withChart);
    if (!GetParam().withChart) {
        EXPECT_EQ(pages.size(), 1u);
        return;
    }
    // The figure's caption under the chart, on the same page.
    const auto caption = std::find_if(pages[0].texts.begin(), pages[0].texts.end(),
                                      [](const PlacedText& text) { return text.text == reportFigureCaption; });
    ASSERT_NE(caption, pages[0].texts.end());
    // The caption's top, its baseline less its size, lies below the chart's bottom.
    EXPECT_GT(caption->baseline - caption->size, pages[0].chart->y + pages[0].chart->height);
    // Pages after the first start with this heading, then the solution's lines in order.
    std::string solution = "Хід розрахунку";
    for (const std::string& line : workedSolution(motor))
        solution += " " + line;
    EXPECT_EQ(wordsOf(pages, 1, pages.size()), wordsOf(solution));
}

INSTANTIATE_TEST_SUITE_P(Subtitles, ReportLayout,
                         testing::Values(Report{"report", "", true}, Report{"key_page", "Варіант 7", false},
                                         Report{"student", "Варіант 7 — Петренко І.", true},
                                         Report{"long_name", "Варіант 7 — " + longName, true},
                                         Report{"long_name_key", "Варіант 7 — " + longName, false},
                                         Report{"one_word_name", oneWordName, true}),
                         [](const testing::TestParamInfo<Report>& info) { return std::string(info.param.name); });

// A long subtitle takes the lines it needs and moves the rest down by them.
TEST(ReportLayoutSubtitle, LongOneWrapsAndPushesTheRestDown)
{
    const CalculatedMotor motor = calculateMotor({"15", "1460", "1500", "220"}, {','});
    const auto baselineOf = [](const LaidOutPage& page, const std::string& text) {
        for (const PlacedText& placed : page.texts)
            if (placed.text == text)
                return placed.baseline;
        return -1.0;
    };
    const auto shortOne = reportLayout(motor, "Варіант 7", true)[0];
    const auto longOne = reportLayout(motor, "Варіант 7 — " + longName, true)[0];
    // The subtitle wraps in bold at 14 to the full report width.
    const auto lines = wrappedLines("Варіант 7 — " + longName, Face::Bold, 14, reportWidth).size();
    EXPECT_GE(lines, 3u);
    // Each line past the first moves the ratings heading down 18 units; the short subtitle is
    // taken to fit one line.
    EXPECT_DOUBLE_EQ(baselineOf(longOne, reportRatingsHeading) - baselineOf(shortOne, reportRatingsHeading),
                     18.0 * double(lines - 1));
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
    // Every line, pieces of a broken word included, fits the width.
    for (const std::string& line : lines)
        EXPECT_LE(textWidth(line, Face::Regular, 13), row.width) << line;
}

// "0" is 1139 of 2048 units wide, the space 569: at 13 units to the em a
// digit is 7.23 wide, "00 00" 32.53, "Іван" 24.93 and "Петренко" 57.08.
INSTANTIATE_TEST_SUITE_P(
    Texts, WrappedLines,
    testing::Values(Wrapped{"fits", "00 00", 32.6, {"00 00"}}, Wrapped{"breaks_at_the_space", "00 00", 32.5, {"00", "00"}},
                    Wrapped{"long_word_by_characters", "0000000", 22, {"000", "000", "0"}},
                    Wrapped{"word_then_long_word", "0 00000", 22, {"0", "000", "00"}},
                    Wrapped{"cyrillic_fits", "Іван Петренко", 57.1, {"Іван", "Петренко"}},
                    Wrapped{"cyrillic_a_hair_too_wide", "Іван Петренко", 57.0, {"Іван", "Петренк", "о"}},
                    Wrapped{"empty", "", 100, {""}}),
    [](const testing::TestParamInfo<Wrapped>& info) { return std::string(info.param.name); });

} // namespace
