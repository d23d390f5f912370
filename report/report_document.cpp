/*
 * Builds the report and the answer key as ordered lists of blocks from a calculated motor, using
 * the texts and rows that the windows show. reportDocument adds the title page lines, then the
 * data from addData, the worked solution, addTable's two captioned table blocks, the chart with
 * its caption, and a conclusions heading followed by an empty paragraph. answerKeyDocument keeps
 * only addData and addTable.
 */
#include "report/report_document.h"

#include "workflow/window_texts.h"
#include "workflow/worked_solution.h"

// The document is written in the windows' own texts and rows.
using namespace workflow;

namespace report {
namespace {

// Joins the label, the value and the unit with single spaces; a row with no unit ends at the
// value.
std::string valueLine(const MotorRow& row, const std::string& value)
{
    std::string line = simplifiedLabel(row) + " " + value;
    if (row.unit)
        line += std::string(" ") + row.unit;
    return line;
}

// Row 0 holds the slip headers, and row r below it takes the cells of Quantity r-1, so the entries
// of reportTableRowNames after the first must follow Quantity's order. Slips run from firstRow to
// lastRow inclusive.
DocumentTable tableBlock(const CharacteristicCells<std::string>& cells, std::size_t firstRow, std::size_t lastRow)
{
    DocumentTable table{tableBlockName(firstRow, lastRow), {}};
    for (std::size_t r = 0; r < reportTableRowNames.size(); ++r) {
        std::vector<std::string> row = {reportTableRowNames[r]};
        for (std::size_t slip = firstRow; slip <= lastRow; ++slip)
            row.push_back(r == 0 ? slipHeader(slip) : cells.at(slip, static_cast<Quantity>(r - 1)));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// The title with the subtitle under it, the ratings and the parameters.
void addData(std::vector<DocumentBlock>& blocks, const CalculatedMotor& motor, const std::string& subtitle)
{
    using Kind = DocumentBlock::Kind;
    blocks.push_back({Kind::Title, reportTitle});
    if (!subtitle.empty())
        blocks.push_back({Kind::Subtitle, subtitle});
    blocks.push_back({Kind::Heading, reportRatingsHeading});
    // The i-th rating is paired with ratingRows[i].
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        blocks.push_back({Kind::Paragraph, valueLine(ratingRows[i], motor.ratings[i])});
    // The parameters caption is trimmed of spaces at both ends before it becomes a heading.
    std::string parameters = parametersCaption;
    parameters = parameters.substr(parameters.find_first_not_of(' '));
    blocks.push_back({Kind::Heading, parameters.substr(0, parameters.find_last_not_of(' ') + 1)});
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        blocks.push_back({Kind::Paragraph, valueLine(parameterRows[i], motor.parameters[i])});
}

void addTable(std::vector<DocumentBlock>& blocks, const CalculatedMotor& motor)
{
    using Kind = DocumentBlock::Kind;
    // Splits the slips into two blocks: with 10 rows, 1 to 5 and 6 to 10. An odd count gives the
    // second block the extra row, so 9 gives 1 to 4 and 5 to 9.
    constexpr std::size_t half = tableRows / 2;
    // Each caption comes just before its Table block, and the page layout pairs a table with the
    // caption before it.
    blocks.push_back({Kind::TableCaption, reportTableCaption});
    blocks.push_back({Kind::Table, {}, tableBlock(motor.cells, 1, half)});
    blocks.push_back({Kind::TableCaption, reportTableContinued});
    blocks.push_back({Kind::Table, {}, tableBlock(motor.cells, half + 1, tableRows)});
}

} // namespace

ReportDocument reportDocument(const CalculatedMotor& motor, const std::string& subtitle, const ReportTitle& title)
{
    using Kind = DocumentBlock::Kind;
    ReportDocument document{reportTitle, {}};
    auto& blocks = document.blocks;
    for (TitleLine& line : titlePageLines(title))
        blocks.push_back({Kind::TitlePage, std::move(line.text), {}, line.place});
    addData(blocks, motor, subtitle);

    blocks.push_back({Kind::Heading, solutionWindowTitle});
    for (const std::string& line : workedSolution(motor))
        blocks.push_back({Kind::Paragraph, line});

    addTable(blocks, motor);
    blocks.push_back({Kind::Chart, chartDescription});
    blocks.push_back({Kind::FigureCaption, reportFigureCaption});

    blocks.push_back({Kind::Heading, conclusionsHeading});
    // The empty paragraph is room for the conclusions; the page layout gives it several blank
    // lines to write on by hand.
    blocks.push_back({Kind::Paragraph, ""});
    return document;
}

ReportDocument answerKeyDocument(const CalculatedMotor& motor, const std::string& subtitle)
{
    ReportDocument document{reportTitle, {}};
    addData(document.blocks, motor, subtitle);
    addTable(document.blocks, motor);
    return document;
}

} // namespace report
