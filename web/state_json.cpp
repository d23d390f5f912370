/*
 * Turns the workflow's state and fixed texts into the JSON the page reads. stateJson writes one
 * object per window (main, table, chart, summary sheet, solution), each mirroring that window's
 * state struct. windowTextsJson gathers every caption, row label, report title field and table
 * header the page needs. The other writers each cover one result: chart extras, the calculated
 * motor, the laid-out report pages and the document package. All of them share one JsonWriter per
 * call and the helpers below for shaded text, point arrays and string arrays.
 */
#include "web/state_json.h"

#include "fonts/liberation.h"
#include "report/report_title.h"
#include "web/json_writer.h"
#include "workflow/export.h"
#include "workflow/window_texts.h"
#include "workflow/worked_solution.h"

#include <array>
#include <utility>

namespace web {
namespace {

using namespace report;
using namespace workflow;

// Maps a shade to the name the page uses. The return after the switch gives "initial" for any
// value outside the three cases.
const char* shadeName(CellShade shade)
{
    switch (shade) {
    case CellShade::Initial: return "initial";
    case CellShade::Cleared: return "cleared";
    case CellShade::Filled: return "filled";
    }
    return "initial";
}

void writeShaded(JsonWriter& json, const ShadedText& value)
{
    json.open('{').key("text").string(value.text).key("shade").string(shadeName(value.shade)).close('}');
}

// Each point becomes a two-number array. A non-finite coordinate becomes null.
void writePoints(JsonWriter& json, const std::vector<SeriesPoint>& points)
{
    json.open('[');
    for (const SeriesPoint& point : points)
        json.open('[').number(point.x).number(point.y).close(']');
    json.close(']');
}

// Accepts any range whose elements bind to const std::string&, such as std::array or std::vector.
template <typename Texts>
void writeTexts(JsonWriter& json, const Texts& texts)
{
    json.open('[');
    for (const std::string& text : texts)
        json.string(text);
    json.close(']');
}

} // namespace

std::string stateJson(const WorkflowState& state)
{
    JsonWriter json;
    json.open('{');

    const MainWindowState& main = state.mainWindow;
    json.key("mainWindow").open('{');
    json.key("ratings");
    // The array's order (power, speed, synchronous speed, maximum torque) fixes the index at which
    // the page finds each rating.
    writeTexts(json, std::array{main.ratedPower, main.ratedSpeed, main.synchronousSpeed, main.maximumTorque});
    json.key("parameters").open('[');
    // Pointers avoid copying the shaded values, and their order fixes each parameter's index in
    // the array.
    for (const ShadedText* parameter :
         {&main.omegaRated, &main.omegaSynchronous, &main.ratedTorque, &main.ratedSlip, &main.criticalSlip})
        writeShaded(json, *parameter);
    json.close(']');
    json.key("enterAvailable").boolean(main.enterAvailable).key("showTableAvailable").boolean(main.showTableAvailable);
    json.key("saveAvailable").boolean(main.saveAvailable).key("saveAsAvailable").boolean(main.saveAsAvailable);
    json.key("printAvailable").boolean(main.printAvailable).key("showChartAvailable").boolean(main.showChartAvailable);
    json.key("copyChartAvailable").boolean(main.copyChartAvailable);
    json.close('}');

    const TableWindowState& table = state.tableWindow;
    json.key("tableWindow").open('{').key("cells").open('[');
    // Besides text and shade, each cell carries an accessible name built from its index and its
    // text, so the name changes whenever the value does.
    for (std::size_t i = 0; i < cellCount; ++i) {
        const ShadedText& cell = table.cells[i];
        json.open('{').key("text").string(cell.text).key("shade").string(shadeName(cell.shade));
        json.key("name").string(cellAccessibleName(i, cell.text)).close('}');
    }
    json.close(']');
    json.key("calculateAvailable").boolean(table.calculateAvailable);
    json.key("showChartAvailable").boolean(table.showChartAvailable).close('}');

    json.key("chartWindow").open('{').key("points");
    writePoints(json, state.chartWindow.points);
    json.close('}');

    const SummarySheetState& sheet = state.summarySheet;
    json.key("summarySheet").open('{');
    json.key("ratings");
    writeTexts(json, std::array{sheet.ratedPower, sheet.ratedSpeed, sheet.synchronousSpeed, sheet.maximumTorque});
    json.key("parameters");
    writeTexts(json, std::array{sheet.omegaRated, sheet.omegaSynchronous, sheet.ratedTorque, sheet.ratedSlip,
                                sheet.criticalSlip});
    json.key("cells").open('[');
    // Summary sheet cells are plain strings with no shade, but they still get a name from their
    // index and text.
    for (std::size_t i = 0; i < cellCount; ++i)
        json.open('{').key("text").string(sheet.cells[i]).key("name").string(cellAccessibleName(i, sheet.cells[i])).close('}');
    json.close(']').close('}');

    json.key("solutionWindow").open('{').key("lines");
    writeTexts(json, state.solutionWindow.lines);
    json.close('}');

    json.close('}');
    return json.take();
}

std::string windowTextsJson()
{
    JsonWriter json;
    json.open('{');
    // A generic lambda, because the two row tables may differ in type. A null unit pointer is
    // written as an empty string.
    const auto writeRows = [&json](const char* name, const auto& rows) {
        json.key(name).open('[');
        for (const MotorRow& row : rows) {
            json.open('{').key("label").string(row.label).key("unit").string(row.unit ? row.unit : "");
            json.key("name").string(rowAccessibleName(row)).close('}');
        }
        json.close(']');
    };
    writeRows("ratingRows", ratingRows);
    writeRows("parameterRows", parameterRows);
    json.key("ratingsCaption").string(ratingsCaption).key("parametersCaption").string(parametersCaption);
    json.key("sheetCaption").string(sheetCaption);
    json.key("sheetLabels").open('[');
    for (const char* label : sheetLabels)
        json.string(label);
    json.close(']');
    json.key("helpText").string(helpText);
    json.key("captions").open('{');
    for (const NamedText& named : namedTexts)
        json.key(named.name).string(named.text);
    json.close('}');
    json.key("resultFileKinds").open('[');
    for (const ResultFileKind& kind : resultFileKinds)
        json.open('{').key("filter").string(kind.filter).key("suffix").string(kind.suffix).close('}');
    json.close(']');
    json.key("report").open('{').key("title").string(reportTitle).close('}');
    json.key("reportTitle").open('{').key("windowTitle").string(reportTitleWindowTitle);
    json.key("entry").string(reportTitleEntry).key("defaultTopic").string(defaultReportTopic).key("fields").open('[');
    for (const ReportTitleField& field : reportTitleFields)
        json.open('{').key("key").string(field.key).key("label").string(field.label).close('}');
    json.close(']').close('}');
    json.key("aboutLines").open('[');
    for (const char* line : aboutLines)
        json.string(line);
    json.close(']');
    json.key("studyChoices").open('{').key("axes");
    writeTexts(json, chartAxesChoices);
    json.key("measuredColumn");
    writeTexts(json, measuredColumnChoices);
    json.close('}');
    json.key("tableRowHeaders").open('[');
    for (const TableRowHeader& header : tableRowHeaders)
        json.open('{').key("text").string(header.text).key("toolTip").string(header.toolTip).close('}');
    json.close(']');
    // Integer halving splits the rows into two blocks. With tableRows 20 the names cover rows 1 to
    // 10 and 11 to 20. An odd count would put the extra row in the second block.
    json.key("tableBlockNames").open('[').string(tableBlockName(1, tableRows / 2));
    json.string(tableBlockName(tableRows / 2 + 1, tableRows)).close(']');
    json.key("slipHeaders").open('[');
    // Rows are numbered from 1, matching the block ranges above.
    for (std::size_t row = 1; row <= tableRows; ++row)
        json.string(slipHeader(row));
    json.close(']');
    json.close('}');
    return json.take();
}

std::string chartExtrasJson(const MotorChartExtras& extras)
{
    JsonWriter json;
    json.open('{').key("curve").open('[');
    // The curve holds calc::ChartPoint rather than SeriesPoint, so it is written inline instead of
    // through writePoints.
    for (const calc::ChartPoint& point : extras.curve)
        json.open('[').number(point.x).number(point.y).close(']');
    json.close(']').key("landmarks");
    writePoints(json, extras.landmarks);
    json.key("landmarkTexts");
    writeTexts(json, extras.landmarkTexts);
    json.key("landmarkCaptions").open('[');
    for (const char* caption : landmarkCaptions)
        json.string(caption);
    json.close(']').close('}');
    return json.take();
}

std::string calculatedMotorJson(const std::optional<CalculatedMotor>& motor)
{
    // With no motor the result is the bare literal null, not an empty object.
    if (!motor)
        return "null";
    JsonWriter json;
    json.open('{');
    json.key("ratings");
    writeTexts(json, motor->ratings);
    json.key("parameters");
    writeTexts(json, motor->parameters);
    json.key("cells");
    writeTexts(json, motor->cells);
    json.key("chartPoints");
    writePoints(json, motor->chartPoints);
    json.key("solution");
    writeTexts(json, workedSolution(*motor));
    // The decimal separator is a single char, wrapped into a one-character string.
    json.key("decimalSeparator").string(std::string(1, motor->numberFormat.decimalSeparator));
    json.key("groupSeparator").string(motor->numberFormat.groupSeparator);
    json.close('}');
    return json.take();
}

std::string reportLayoutJson(const std::vector<LaidOutPage>& pages)
{
    // Writes a box as [x, y, width, height].
    const auto box = [](JsonWriter& json, const PlacedBox& placed) {
        json.open('[').number(placed.x).number(placed.y).number(placed.width).number(placed.height).close(']');
    };
    JsonWriter json;
    json.open('{');
    // Font metrics are divided by units per em to give fractions of the font size: an ascender of
    // 900 at 1000 units gives 0.9.
    json.key("ascent").number(double(fonts::serifRegular.ascender) / fonts::serifRegular.unitsPerEm);
    json.key("descent").number(double(fonts::serifRegular.descender) / fonts::serifRegular.unitsPerEm);
    // The page margins are given in millimetres and converted into report units.
    json.key("left").number(reportPage::leftMm * reportUnitsPerMm);
    json.key("top").number(reportPage::topMm * reportUnitsPerMm);
    json.key("pages").open('[');
    for (const LaidOutPage& page : pages) {
        json.open('{').key("texts").open('[');
        for (const PlacedText& text : page.texts) {
            // Each text is written as [face, size, x, baseline, text], with face 1 for bold and 0
            // for any other face.
            json.open('[').number(text.face == Face::Bold ? 1 : 0).number(text.size).number(text.x);
            json.number(text.baseline).string(text.text).close(']');
        }
        json.close(']').key("cells").open('[');
        for (const PlacedBox& cell : page.cells)
            box(json, cell);
        json.close(']');
        // Both pictures are optional. A present one is written as its box, an absent one as null.
        for (const auto& [name, picture] : {std::pair{"chart", &page.chart}, std::pair{"studyChart", &page.studyChart}}) {
            json.key(name);
            if (*picture)
                box(json, **picture);
            else
                json.json("null");
        }
        json.close('}');
    }
    json.close(']').close('}');
    return json.take();
}

std::string packageJson(const std::vector<report::PackagePart>& parts)
{
    JsonWriter json;
    json.open('[');
    for (const report::PackagePart& part : parts) {
        json.open('{').key("path").string(part.path).key("compressed").boolean(part.compressed).key("text");
        // The bytes of image parts are not sent, so their text is null. Every other part's bytes
        // are sent as a JSON string.
        if (part.mediaType.starts_with("image/"))
            json.json("null");
        else
            json.string(part.bytes);
        json.close('}');
    }
    json.close(']');
    return json.take();
}

} // namespace web
