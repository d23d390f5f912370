/*
 * Checks the section that studyBlocks builds from a study of one calculated motor, and where
 * reportDocument places it in the whole report. typicalStudy turns a slip range and optional bench
 * points into a StudyInReport, and textsOf picks the texts of one block kind, so most checks
 * compare lists of captions or paragraphs. The last test also lays the document out and writes it
 * as an ODF text package, to see the study's figure kept apart from the natural one.
 */
#include "report/odf_text.h"
#include "report/report_layout.h"
#include "report/study_section.h"
#include "workflow/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace report;
using Kind = DocumentBlock::Kind;

namespace {

const workflow::CalculatedMotor motor = workflow::calculateMotor({"15", "1460", "1500", "220"}, {','});

// Two changes over the given range: the voltage at 0,8 of nominal and the rotor resistance
// doubled. Bench points are added only when a text is passed, so a null pointer leaves the study
// without a bench table.
StudyInReport typicalStudy(study::SlipRange range, const char* points = nullptr)
{
    study::StudyRequest request;
    request.changes = {{study::Change::voltage, calc::Extended::fromDecimal("0.8")}, {study::Change::rotorResistance, 2}};
    request.range = range;
    if (points)
        request.measuredPoints = points;
    return {study::makeStudy(motor, request), study::ChartAxes::speedTorque};
}

// Collects, in document order, the text of each block of the given kind; an empty result means no
// block of that kind.
std::vector<std::string> textsOf(const std::vector<DocumentBlock>& blocks, Kind kind)
{
    std::vector<std::string> texts;
    for (const DocumentBlock& block : blocks)
        if (block.kind == kind)
            texts.push_back(block.text);
    return texts;
}

// The natural characteristic holds table 1 and figure 1, so the study starts at table 2. Each
// changed characteristic's table runs over two blocks, the second captioned as a continuation, and
// the bench comparison takes the next number.
TEST(StudySection, NumbersItsTablesAndFigureOnFromTheNaturalOnes)
{
    const auto blocks = studyBlocks(typicalStudy(study::tableRange, "n;M\n1440;120\n1200;190\n"));
    EXPECT_EQ(blocks.front().text, studyHeading);
    EXPECT_EQ(textsOf(blocks, Kind::TableCaption),
              (std::vector<std::string>{"Таблиця 2 – Штучна механічна характеристика: U/Uн = 0,8",
                                        "Продовження таблиці 2",
                                        "Таблиця 3 – Штучна механічна характеристика: (R2 + Rд)/R2 = 2",
                                        "Продовження таблиці 3",
                                        "Таблиця 4 – Виміряні точки і розрахунок за формулою Клосса (M, Н м)"}));
    EXPECT_EQ(textsOf(blocks, Kind::FigureCaption),
              (std::vector<std::string>{"Рисунок 2 – Механічні характеристики асинхронного двигуна n = f(M)"}));
    EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.kind == Kind::StudyChart; }), 1);
    const auto relations = textsOf(blocks, Kind::Paragraph);
    // The critical slip scales with the rotor resistance ratio: 0,1133 · 2 = 0,2266.
    EXPECT_NE(std::find(relations.begin(), relations.end(), "S' кр. = S кр. · (R2 + Rд)/R2 = 0,1133 · 2 = 0,2266"),
              relations.end());
    // The bench's table: a column per point, the texts of the comparison.
    const auto bench = std::find_if(blocks.rbegin(), blocks.rend(), [](const auto& b) { return b.kind == Kind::Table; });
    // Searched from the end, so the last table is the bench's. The slips are (1500 − n)/1500, with
    // 1440 → 0,04 and 1200 → 0,2, and the deviation of 120 from 138,12 is (120 − 138,12)/138,12 ≈
    // -13,1 %.
    EXPECT_EQ(bench->table.rows,
              (std::vector<std::vector<std::string>>{{"№", "1", "2"},
                                                     {"S", "0,04", "0,2"},
                                                     {"M вим.", "120", "190"},
                                                     {"M розр.", "138,12", "188,7"},
                                                     {"δ, %", "-13,1", "+0,688"}}));
}

// From -1 to 2 in steps of 0,05 there are 61 slips, and each of the three characteristics gives
// seven blocks, 21 in all. 61 = 9 · 5 + 8 · 2, with the larger blocks first.
TEST(StudySection, SplitsALongTableIntoEvenBlocksOfAtMostTenSlips)
{
    // 61 slips from -1 to 2: seven blocks of nine or eight, the natural one's first.
    const auto blocks = studyBlocks(typicalStudy(study::wholeRange));
    std::vector<std::size_t> widths;
    std::vector<std::string> firstSlips;
    for (const DocumentBlock& block : blocks)
        if (block.kind == Kind::Table) {
            // The first row has a label cell and then the slips, so its size less one is the
            // block's width and its cell 1 is the block's first slip.
            widths.push_back(block.table.rows.front().size() - 1);
            firstSlips.push_back(block.table.rows.front().at(1));
        }
    ASSERT_EQ(widths.size(), 21u);
    EXPECT_EQ(std::vector<std::size_t>(widths.begin(), widths.begin() + 7),
              (std::vector<std::size_t>{9, 9, 9, 9, 9, 8, 8}));
    EXPECT_EQ(firstSlips[0], "-1,00");
    // The seventh block begins after 9 · 5 + 8 = 53 slips: -1 + 53 · 0,05 = 1,65.
    EXPECT_EQ(firstSlips[6], "1,65");
    EXPECT_EQ(textsOf(blocks, Kind::TableCaption)[0], "Таблиця 2 – Природна механічна характеристика від S = -1,00 до 2,00");
}

TEST(StudySection, FollowsTheFigureInTheReportAndLeadsTheConclusions)
{
    const StudyInReport studied = typicalStudy(study::tableRange, "1440;120\n");
    const auto document = reportDocument(motor, "", {}, studied);
    const auto& blocks = document.blocks;
    // Gives the index of the first block with that kind and text, or blocks.size() when there is
    // none.
    const auto at = [&](Kind kind, const std::string& text) {
        return std::find_if(blocks.begin(), blocks.end(),
                            [&](const auto& b) { return b.kind == kind && b.text == text; }) - blocks.begin();
    };
    EXPECT_LT(at(Kind::FigureCaption, "Рисунок 1 – Механічна характеристика асинхронного двигуна"),
              at(Kind::Heading, studyHeading));
    const auto conclusions = at(Kind::Heading, conclusionsHeading);
    EXPECT_EQ(blocks[std::size_t(conclusions) + 1].text, studied.study.bench->conclusion);
    EXPECT_EQ(blocks.back().text, ""); // room to write, as ever

    // Laid out: the study's figure has its own box; written: its own picture.
    const auto pages = reportLayout(document);
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p.studyChart.has_value(); }), 1);
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p.chart.has_value(); }), 1);
    // The study's picture bytes must come out unchanged as Pictures/study.png and be linked from
    // the package's second part.
    const auto parts = odfTextPackage(document, {"chart", 2, 1}, {"study", 2, 1});
    EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                            [](const auto& p) { return p.path == "Pictures/study.png" && p.bytes == "study"; }));
    const std::string& content = parts[1].bytes;
    EXPECT_NE(content.find("xlink:href=\"Pictures/study.png\""), std::string::npos);
    EXPECT_NE(content.find("style:name=\"Characteristic7\""), std::string::npos); // a style for each table
}

} // namespace
