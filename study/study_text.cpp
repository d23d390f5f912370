/*
 * Lays out a study as rows for reading. Each characteristic gets its heading, its parameters line,
 * a column header and its table, with an empty row between characteristics. The worked relations
 * and the bench comparison follow, each after an empty row when present. resultLines joins each
 * row's cells with tabs into one line per row.
 */
#include "study/study_text.h"

#include "study/worked_relations.h"

#include <optional>

namespace study {
namespace {

using Rows = std::vector<std::vector<std::string>>;

void addCharacteristic(Rows& lines, const CharacteristicOfStudy& c, bool beyondMotoring)
{
    // Only an artificial characteristic carries a change, which is what picks the heading here.
    lines.push_back({c.characteristic.change ? "Штучна характеристика: " + c.caption : "Природна характеристика"});
    const ParameterTexts& p = c.parameters;
    lines.push_back({"n синхр. = " + p.syncSpeed + " об/хв, W синхр. = " + p.omegaSync + " 1/с, М max. = "
                     + p.maxTorque + " Н м, S кр. = " + p.slipCritical});
    lines.push_back({"S", "W, 1/с", "n, об/хв", "M, Н м"});
    std::optional<Region> region;
    for (const TableRow& row : c.table) {
        // Region headings appear only beyond motoring. Since region starts empty, the first row
        // always gets one, and a new one follows each change: for −1…2 that means generator, motor
        // and braking.
        if (beyondMotoring && region != regionOf(row.slip)) {
            region = regionOf(row.slip);
            lines.push_back({std::string("— ") + regionName(*region)});
        }
        lines.push_back({row.slipText, row.omegaText, row.speedText, row.torqueText});
    }
}

void addBench(Rows& lines, const BenchComparison& bench)
{
    lines.push_back({"Виміряні точки проти природної характеристики"});
    lines.push_back({"№", "рядок", "S", "M вим., Н м", "M розр., Н м", "δ, %"});
    for (std::size_t i = 0; i < bench.points.size(); ++i) {
        const PointComparison& p = bench.points[i];
        lines.push_back({std::to_string(i + 1), std::to_string(p.point.line), p.slipText, p.point.torqueText,
                         p.calculatedTorqueText, p.deviationText});
    }
    // largestPoint counts from zero; adding one matches the numbering column, which starts at 1.
    lines.push_back({"Найбільше відхилення: " + bench.largestText + " % (точка " + std::to_string(bench.largestPoint + 1)
                     + ")"});
    lines.push_back({"Середнє відхилення: " + bench.meanText + " %"});
}

} // namespace

Rows resultRows(const Study& study)
{
    Rows lines;
    // In twentieths, first < 0 means a slip below 0 and last > 20 one above 1: wholeRange −20…40
    // is beyond motoring, tableRange 1…20 is not.
    const bool beyondMotoring = study.range.first < 0 || study.range.last > 20;
    for (const CharacteristicOfStudy& c : study.characteristics) {
        // The empty row separates characteristics; none goes before the first.
        if (!lines.empty())
            lines.emplace_back();
        addCharacteristic(lines, c, beyondMotoring);
    }
    const std::vector<std::string> worked = workedRelations(study);
    if (!worked.empty())
        lines.emplace_back();
    for (const std::string& line : worked)
        lines.push_back({line});
    if (study.bench) {
        lines.emplace_back();
        addBench(lines, *study.bench);
    }
    return lines;
}

std::vector<std::string> resultLines(const Study& study)
{
    std::vector<std::string> lines;
    for (const auto& row : resultRows(study)) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i)
            line += (i > 0 ? "\t" : "") + row[i];
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace study
