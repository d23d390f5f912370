/*
 * Builds a Study from a calculated motor and a request, then lays its tables out side by side for
 * a spreadsheet. makeStudy computes the natural Kloss parameters once and derives each artificial
 * characteristic from them. Every caption, parameter text and table is therefore written in the
 * motor's number format. Bench points, where given, are read and compared against the natural
 * parameters. tableLines relies on the natural characteristic being first and on every table
 * having its rows in the same order. The CSV and tab-separated writers both start from those
 * lines.
 */
#include "study/study.h"

#include "workflow/export.h"

namespace study {

Study makeStudy(const workflow::CalculatedMotor& motor, const StudyRequest& request)
{
    const calc::NumberFormat& format = motor.numberFormat;
    const KlossParameters natural = naturalParameters(motor);
    Study result;
    result.format = format;
    result.range = request.range;
    const auto add = [&](const StudiedCharacteristic& characteristic) {
        result.characteristics.push_back({characteristic, captionOf(characteristic, format),
                                          parameterTexts(characteristic.parameters, format),
                                          characteristicTable(characteristic.parameters, request.range, format)});
    };
    // The natural characteristic goes in first, with no change; tableLines, studyFigure and
    // workedRelations all read the first entry as the natural one.
    add({std::nullopt, natural});
    for (const ArtificialChange& change : request.changes)
        add({change, changedParameters(natural, change)});
    if (request.measuredPoints) {
        // Points are read over figureRange, not the range itself, so a point at a slip below the
        // table's first is still accepted when the range starts above idle.
        const auto points =
            readBenchPoints(*request.measuredPoints, request.measuredAxis, natural, figureRange(request.range), format);
        result.bench = compareWithCalculation(points, natural, format);
    }
    return result;
}

std::vector<std::vector<std::string>> tableLines(const Study& study)
{
    std::vector<std::vector<std::string>> lines(1, {"S"});
    for (const CharacteristicOfStudy& c : study.characteristics)
        for (const char* quantity : {"W (1/с), ", "n (об/хв), ", "M (Н м), "})
            lines[0].push_back(quantity + c.caption);
    // Rows are counted from the natural table and matched by position; every table was built over
    // the same request.range.
    const std::size_t rows = study.characteristics.front().table.size();
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<std::string> line{study.characteristics.front().table[row].slipText};
        for (const CharacteristicOfStudy& c : study.characteristics)
            line.insert(line.end(), {c.table[row].omegaText, c.table[row].speedText, c.table[row].torqueText});
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string tableLinesCsv(const Study& study)
{
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& line : tableLines(study))
        csv += workflow::csvRecord(line, study.format.decimalSeparator);
    return csv;
}

std::string tableLinesTabSeparated(const Study& study)
{
    std::string text;
    for (const auto& line : tableLines(study)) {
        for (std::size_t i = 0; i < line.size(); ++i)
            text += (i > 0 ? "\t" : "") + line[i];
        text += '\n';
    }
    return text;
}

} // namespace study
