/*
 * Turns a built study into the results window's text, one string per line. Each characteristic is
 * added in turn, with an empty line between them. The worked relations and the bench comparison
 * follow, each after an empty line, but only when they exist. tabbed joins table cells with tabs,
 * and both helpers append to the one vector in order.
 */
#include "ui/windows/study_results.h"

#include "study/worked_relations.h"

#include <optional>

namespace ui {
namespace {

// A tab goes between cells but not at either end: {"S", "W, 1/с"} gives "S\tW, 1/с".
std::string tabbed(std::initializer_list<std::string> cells)
{
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : "\t") + cell;
    return line;
}

void addCharacteristic(std::vector<std::string>& lines, const study::CharacteristicOfStudy& c, bool beyondMotoring)
{
    // A characteristic with a change is captioned as artificial with its own caption. Without a
    // change it is the natural one, and no caption is shown.
    lines.push_back(c.characteristic.change ? "Штучна характеристика: " + c.caption : "Природна характеристика");
    const study::ParameterTexts& p = c.parameters;
    lines.push_back("n синхр. = " + p.syncSpeed + " об/хв, W синхр. = " + p.omegaSync + " 1/с, М max. = "
                    + p.maxTorque + " Н м, S кр. = " + p.slipCritical);
    lines.push_back(tabbed({"S", "W, 1/с", "n, об/хв", "M, Н м"}));
    std::optional<study::Region> region;
    for (const study::TableRow& row : c.table) {
        // region starts empty, so the first row always gets a heading. After that, a heading
        // appears only where a row's region differs from the previous row's.
        if (beyondMotoring && region != study::regionOf(row.slip)) {
            region = study::regionOf(row.slip);
            lines.push_back(std::string("— ") + study::regionName(*region));
        }
        lines.push_back(tabbed({row.slipText, row.omegaText, row.speedText, row.torqueText}));
    }
}

void addBench(std::vector<std::string>& lines, const study::BenchComparison& bench)
{
    lines.push_back("Виміряні точки проти природної характеристики");
    lines.push_back(tabbed({"№", "рядок", "S", "M вим., Н м", "M розр., Н м", "δ, %"}));
    for (std::size_t i = 0; i < bench.points.size(); ++i) {
        const study::PointComparison& p = bench.points[i];
        lines.push_back(tabbed({std::to_string(i + 1), std::to_string(p.point.line), p.slipText, p.point.torqueText,
                                p.calculatedTorqueText, p.deviationText}));
    }
    // largestPoint counts from zero, while the table above numbers points from 1, so one is added
    // to match.
    lines.push_back("Найбільше відхилення: " + bench.largestText + " % (точка " + std::to_string(bench.largestPoint + 1)
                    + ")");
    lines.push_back("Середнє відхилення: " + bench.meanText + " %");
}

} // namespace

std::vector<std::string> studyResultLines(const study::Study& study)
{
    std::vector<std::string> lines;
    // Region headings are wanted only when the range starts below 0 or ends above 20; inside those
    // bounds the table stays unbroken.
    const bool beyondMotoring = study.range.first < 0 || study.range.last > 20;
    for (const study::CharacteristicOfStudy& c : study.characteristics) {
        // No empty line goes before the first characteristic.
        if (!lines.empty())
            lines.emplace_back();
        addCharacteristic(lines, c, beyondMotoring);
    }
    const std::vector<std::string> worked = study::workedRelations(study);
    if (!worked.empty()) {
        lines.emplace_back();
        lines.insert(lines.end(), worked.begin(), worked.end());
    }
    if (study.bench) {
        lines.emplace_back();
        addBench(lines, *study.bench);
    }
    return lines;
}

} // namespace ui
