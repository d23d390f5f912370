/*
 * Builds the study's part of the report and splices it into the report. studyBlocks lists, in
 * order, the study heading, the worked relations as paragraphs, a table for each characteristic,
 * the study chart with its caption and, when there is a bench, the measured-points table with a
 * paragraph on its deviations. addTable turns each table into caption and table block pairs.
 * reportDocument inserts all of that just before the conclusions' heading and puts the bench's
 * conclusion lines right under that heading.
 */
#include "report/study_section.h"

#include "study/worked_relations.h"
#include "text/pieces.h"
#include "text/spaces.h"

#include <algorithm>

namespace report {
namespace {

using Kind = DocumentBlock::Kind;
// The most value columns one table block holds, not counting the row headers.
constexpr std::size_t slipsPerBlock = 10;

const char* axesName(study::ChartAxes axes)
{
    switch (axes) {
    case study::ChartAxes::torqueSlip:
        return "M = f(S)";
    case study::ChartAxes::speedTorque:
        return "n = f(M)";
    case study::ChartAxes::angularSpeedTorque:
        return "W = f(M)";
    }
    // Reached only for a value outside the three named axes; the caption then ends with no name.
    return "";
}

// A table of columns (each row's header first) in blocks of at most ten
// columns, as even as they can be, so that no block is a column or two
// stretched over the page; the first captioned, the later ones as its
// continuation.
void addTable(std::vector<DocumentBlock>& blocks, int number, const std::string& caption,
              const std::vector<std::vector<std::string>>& rows, const std::vector<std::string>& firstRowTexts)
{
    const std::size_t columns = firstRowTexts.size();
    // Ceiling division: 1 to 10 columns make one block, 11 to 20 make two, and so on; no columns
    // make no blocks, and nothing is added.
    const std::size_t blockCount = (columns + slipsPerBlock - 1) / slipsPerBlock;
    for (std::size_t b = 0, first = 0; b < blockCount; ++b) {
        // The remainder goes one each to the earliest blocks: 23 columns in 3 blocks are 8, 8 and
        // 7 wide, covering columns 0–7, 8–15 and 16–22.
        const std::size_t width = columns / blockCount + (b < columns % blockCount ? 1 : 0);
        const std::size_t last = first + width - 1;
        blocks.push_back({Kind::TableCaption, first == 0 ? "Таблиця " + std::to_string(number) + " – " + caption
                                                         : "Продовження таблиці " + std::to_string(number)});
        DocumentTable table{"Таблиця " + std::to_string(number) + ": " + firstRowTexts[first] + " … " +
                                firstRowTexts[last],
                            {}};
        for (const auto& row : rows) {
            std::vector<std::string> block{row.front()};
            // Column i sits at index i + 1 in each row, past the row's header, so the copy runs
            // from 1 + first up to and including 1 + last.
            block.insert(block.end(), row.begin() + 1 + long(first), row.begin() + 2 + long(last));
            table.rows.push_back(std::move(block));
        }
        blocks.push_back({Kind::Table, {}, std::move(table)});
        first = last + 1;
    }
}

} // namespace

std::string studyFigureCaption(study::ChartAxes axes)
{
    return std::string("Рисунок 2 – Механічні характеристики асинхронного двигуна ") + axesName(axes);
}

std::vector<DocumentBlock> studyBlocks(const StudyInReport& studied)
{
    const study::Study& s = studied.study;
    std::vector<DocumentBlock> blocks;
    blocks.push_back({Kind::Heading, studyHeading});
    for (const std::string& line : study::workedRelations(s))
        blocks.push_back({Kind::Paragraph, line});

    // Table 1 is the natural characteristic's table earlier in the report, so the study's tables
    // start at 2.
    int number = 2;
    for (const study::CharacteristicOfStudy& c : s.characteristics) {
        // The natural one's table over the table's slips is table 1 already.
        if (!c.characteristic.change && s.range == study::tableRange)
            continue;
        // The slip texts also head the columns that addTable uses to name and split the table.
        std::vector<std::string> slips;
        std::vector<std::vector<std::string>> rows(4);
        const char* names[] = {"S", "W, 1/с", "n, об/хв", "M, Н м"};
        for (std::size_t r = 0; r < rows.size(); ++r)
            rows[r].push_back(names[r]);
        for (const study::TableRow& row : c.table) {
            slips.push_back(row.slipText);
            rows[0].push_back(row.slipText);
            rows[1].push_back(row.omegaText);
            rows[2].push_back(row.speedText);
            rows[3].push_back(row.torqueText);
        }
        const std::string caption = c.characteristic.change
            ? "Штучна механічна характеристика: " + c.caption
            : "Природна механічна характеристика від S = " + slips.front() + " до " + slips.back();
        addTable(blocks, number++, caption, rows, slips);
    }

    blocks.push_back({Kind::StudyChart, "Природна і штучні механічні характеристики двигуна та виміряні точки"});
    blocks.push_back({Kind::FigureCaption, studyFigureCaption(studied.axes)});

    if (s.bench) {
        std::vector<std::vector<std::string>> rows = {
            {"№"}, {"S"}, {"M вим."}, {"M розр."}, {"δ, %"}};
        std::vector<std::string> numbers;
        // Points are numbered from 1 in their order, and those numbers head the columns.
        for (std::size_t i = 0; i < s.bench->points.size(); ++i) {
            const study::PointComparison& p = s.bench->points[i];
            numbers.push_back(std::to_string(i + 1));
            rows[0].push_back(numbers.back());
            rows[1].push_back(p.slipText);
            rows[2].push_back(p.point.torqueText);
            rows[3].push_back(p.calculatedTorqueText);
            rows[4].push_back(p.deviationText);
        }
        addTable(blocks, number++, "Виміряні точки і розрахунок за формулою Клосса (M, Н м)", rows, numbers);
        // largestPoint is a zero-based index into the points; the paragraph shows it as the
        // 1-based number that heads that point's column.
        blocks.push_back({Kind::Paragraph, "Найбільше відхилення " + s.bench->largestText + " % (точка " +
                                               std::to_string(s.bench->largestPoint + 1) + "), середнє " +
                                               s.bench->meanText + " %."});
    }
    return blocks;
}

ReportDocument reportDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle,
                              const ReportTitle& title, const StudyInReport& studied)
{
    ReportDocument document = reportDocument(motor, subtitle, title);
    auto& blocks = document.blocks;
    // Searched again for each insert, because inserting into the vector may move its elements and
    // invalidate an earlier iterator.
    const auto conclusions = [&blocks] {
        return std::find_if(blocks.begin(), blocks.end(), [](const DocumentBlock& block) {
            return block.kind == Kind::Heading && block.text == conclusionsHeading;
        });
    };
    const std::vector<DocumentBlock> study = studyBlocks(studied);
    blocks.insert(conclusions(), study.begin(), study.end());
    // The conclusion as the student left it: a paragraph for each line they
    // wrote; one they cleared leaves the room to write by hand alone.
    if (studied.study.bench) {
        std::vector<DocumentBlock> paragraphs;
        // Lines that are blank after trimming spaces and tabs are skipped rather than kept as
        // empty paragraphs.
        for (const std::string_view line : text::linesOf(studied.study.bench->conclusion))
            if (const std::string_view written = text::withoutSpacesAround(line, " \t"); !written.empty())
                paragraphs.push_back({Kind::Paragraph, std::string(written)});
        // This runs after the study's insert, so the heading it finds is the one the study blocks
        // now precede, and the paragraphs go directly under it.
        blocks.insert(conclusions() + 1, paragraphs.begin(), paragraphs.end());
    }
    return document;
}

} // namespace report
