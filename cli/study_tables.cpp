/*
 * Renders a study for text and for JSON output. studyAsText lays out the rows study::resultRows
 * gives as aligned columns and adds the bench's conclusion. studyJsonMembers writes the range,
 * each characteristic with its parameters and table, and the bench comparison. These JSON members
 * are indented by two spaces, with no enclosing braces, so a caller can place them inside its own
 * object.
 */
#include "cli/study_tables.h"

#include "cli/command.h"
#include "study/study_text.h"
#include "text/json_text.h"

#include <QString>

#include <utility>
#include <vector>

namespace cli {
namespace {

// Right-aligns the text in a field of width characters; longer text is not cut.
QString column(const std::string& text, int width) { return QStringLiteral("%1").arg(fromStd(text), width); }

const char* changeKey(study::Change change)
{
    switch (change) {
    case study::Change::voltage:
        return "voltage";
    case study::Change::rotorResistance:
        return "rotor";
    case study::Change::frequency:
        return "frequency";
    }
    // Reached only for a value outside the three enumerators, giving an empty key.
    return "";
}

} // namespace

std::string studyAsText(const study::Study& study)
{
    QString text = QStringLiteral("\n"); // apart from the parameters above
    // A row of several cells is a table line, a single cell a line of its own, and an empty row a
    // blank line.
    for (const auto& row : study::resultRows(study)) {
        if (row.size() > 1) {
            // A table's first column to the left, the others to the right of theirs.
            text += QStringLiteral("%1").arg(fromStd(row.front()), -8);
            for (std::size_t i = 1; i < row.size(); ++i)
                text += column(row[i], 14);
        } else if (!row.empty()) {
            text += fromStd(row.front());
        }
        text += QLatin1Char('\n');
    }
    if (study.bench)
        text += fromStd(study.bench->conclusion) + QLatin1Char('\n');
    return text.toStdString();
}

std::string studyJsonMembers(const study::Study& study)
{
    const calc::NumberFormat& format = study.format;
    // Each number is written as a JSON string already formatted in the study's format, so a comma
    // separator stays inside the quotes.
    std::string json = "  \"range\": " + text::jsonString(study::slipRangeText(study.range, format))
        + ",\n  \"characteristics\": [\n";
    for (std::size_t i = 0; i < study.characteristics.size(); ++i) {
        const study::CharacteristicOfStudy& c = study.characteristics[i];
        const auto& p = c.parameters;
        json += "    {\"caption\": " + text::jsonString(c.caption);
        // Only an artificial characteristic has a change; the natural one gets no change or factor
        // member.
        if (c.characteristic.change)
            json += ", \"change\": " + text::jsonString(changeKey(c.characteristic.change->change))
                + ", \"factor\": " + text::jsonString(calc::formatGeneral(c.characteristic.change->factor, 4, format));
        json += ",\n     \"parameters\": "
            + text::jsonObject({{"n_sync", p.syncSpeed}, {"W_sync", p.omegaSync}, {"M_max", p.maxTorque},
                          {"S_kr", p.slipCritical}})
            + ",\n     \"table\": [\n";
        // Each element but the last ends in a comma, keeping the array valid: of three rows, rows
        // 0 and 1 end in ",\n" and row 2 in "\n".
        for (std::size_t r = 0; r < c.table.size(); ++r)
            json += "       "
                + text::jsonObject({{"S", c.table[r].slipText},
                              {"W", c.table[r].omegaText},
                              {"n", c.table[r].speedText},
                              {"M", c.table[r].torqueText}})
                + (r + 1 < c.table.size() ? ",\n" : "\n");
        json += std::string("     ]}") + (i + 1 < study.characteristics.size() ? ",\n" : "\n");
    }
    json += "  ]";
    if (study.bench) {
        const study::BenchComparison& bench = *study.bench;
        json += ",\n  \"points\": {\"compared_with\": \"природна\", \"points\": [\n";
        for (std::size_t i = 0; i < bench.points.size(); ++i) {
            const study::PointComparison& p = bench.points[i];
            json += "    "
                + text::jsonObject({{"line", std::to_string(p.point.line)},
                              {"measured", p.point.firstText},
                              {"S", p.slipText},
                              {"M_measured", p.point.torqueText},
                              {"M_calculated", p.calculatedTorqueText},
                              {"deviation_percent", p.deviationText}})
                + (i + 1 < bench.points.size() ? ",\n" : "\n");
        }
        // largestPoint counts from zero; adding 1 gives the point's ordinal, e.g. 0 is written as
        // "1".
        json += "  ], \"largest_percent\": " + text::jsonString(bench.largestText)
            + ", \"largest_point\": " + text::jsonString(std::to_string(bench.largestPoint + 1))
            + ", \"mean_percent\": " + text::jsonString(bench.meanText)
            + ",\n  \"conclusion\": " + text::jsonString(bench.conclusion) + "}";
    }
    return json;
}

} // namespace cli
