#include "cli/study_tables.h"

#include "cli/command.h"
#include "text/json_text.h"

#include <QString>

#include <utility>
#include <vector>

namespace cli {
namespace {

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
    return "";
}

QString benchAsText(const study::BenchComparison& bench)
{
    QString text = QStringLiteral("\nВиміряні точки проти природної характеристики\n%1%2%3%4%5%6\n")
                       .arg(QStringLiteral("№"), -4)
                       .arg(QStringLiteral("рядок"), -7)
                       .arg(QStringLiteral("S"), 9)
                       .arg(QStringLiteral("M вим., Н м"), 14)
                       .arg(QStringLiteral("M розр., Н м"), 14)
                       .arg(QStringLiteral("δ, %"), 9);
    for (std::size_t i = 0; i < bench.points.size(); ++i) {
        const study::PointComparison& p = bench.points[i];
        text += QStringLiteral("%1%2").arg(i + 1, -4).arg(p.point.line, -7) + column(p.slipText, 9)
            + column(p.point.torqueText, 14) + column(p.calculatedTorqueText, 14) + column(p.deviationText, 9)
            + QLatin1Char('\n');
    }
    return text
        + QStringLiteral("Найбільше відхилення: %1 % (точка %2)\nСереднє відхилення: %3 %\n%4\n")
              .arg(fromStd(bench.largestText))
              .arg(bench.largestPoint + 1)
              .arg(fromStd(bench.meanText), fromStd(bench.conclusion));
}

} // namespace

std::string studyAsText(const study::Study& study)
{
    QString text;
    const bool beyondMotoring = study.range.first < 0 || study.range.last > 20;
    for (const study::CharacteristicOfStudy& c : study.characteristics) {
        text += c.characteristic.change ? QStringLiteral("\nШтучна характеристика: %1\n").arg(fromStd(c.caption))
                                        : QStringLiteral("\nПриродна характеристика\n");
        text += QStringLiteral("n синхр. = %1 об/хв, W синхр. = %2 1/с, М max. = %3 Н м, S кр. = %4\n")
                    .arg(fromStd(c.parameters.syncSpeed), fromStd(c.parameters.omegaSync),
                         fromStd(c.parameters.maxTorque), fromStd(c.parameters.slipCritical));
        text += QStringLiteral("%1%2%3%4\n")
                    .arg(QStringLiteral("S"), -6)
                    .arg(QStringLiteral("W, 1/с"), 12)
                    .arg(QStringLiteral("n, об/хв"), 12)
                    .arg(QStringLiteral("M, Н м"), 12);
        std::optional<study::Region> region;
        for (const study::TableRow& row : c.table) {
            if (beyondMotoring && region != study::regionOf(row.slip)) {
                region = study::regionOf(row.slip);
                text += QStringLiteral("— %1\n").arg(QString::fromUtf8(study::regionName(*region)));
            }
            text += QStringLiteral("%1").arg(fromStd(row.slipText), -6) + column(row.omegaText, 12)
                + column(row.speedText, 12) + column(row.torqueText, 12) + QLatin1Char('\n');
        }
    }
    if (study.bench)
        text += benchAsText(*study.bench);
    return text.toStdString();
}

std::string studyJsonMembers(const study::Study& study)
{
    const calc::NumberFormat& format = study.format;
    std::string json = "  \"range\": " + text::jsonString(study::slipRangeText(study.range, format))
        + ",\n  \"characteristics\": [\n";
    for (std::size_t i = 0; i < study.characteristics.size(); ++i) {
        const study::CharacteristicOfStudy& c = study.characteristics[i];
        const auto& p = c.parameters;
        json += "    {\"caption\": " + text::jsonString(c.caption);
        if (c.characteristic.change)
            json += ", \"change\": " + text::jsonString(changeKey(c.characteristic.change->change))
                + ", \"factor\": " + text::jsonString(calc::formatGeneral(c.characteristic.change->factor, 4, format));
        json += ",\n     \"parameters\": "
            + text::jsonObject({{"n_sync", p.syncSpeed}, {"W_sync", p.omegaSync}, {"M_max", p.maxTorque},
                          {"S_kr", p.slipCritical}})
            + ",\n     \"table\": [\n";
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
        json += "  ], \"largest_percent\": " + text::jsonString(bench.largestText)
            + ", \"largest_point\": " + text::jsonString(std::to_string(bench.largestPoint + 1))
            + ", \"mean_percent\": " + text::jsonString(bench.meanText)
            + ",\n  \"conclusion\": " + text::jsonString(bench.conclusion) + "}";
    }
    return json;
}

} // namespace cli
