// motorchar table P n_nom n_sync M_max [--format text|csv|tsv|json]: the
// parameters and the table as the summary sheet shows them; with the study's
// options, the artificial characteristics, any range of slip and the bench's
// points too.

#include "cli/command.h"
#include "cli/study_options.h"
#include "cli/study_tables.h"

#include "text/json_text.h"
#include "workflow/export.h"
#include "workflow/window_texts.h"

#include <set>
#include <utility>
#include <vector>

namespace cli {
namespace {

// Runs of spaces that line up the windows' "=" signs, closed up.
QString simplified(const char* label) { return QString::fromUtf8(label).simplified(); }

// The ratings and the parameters; then the table of the natural characteristic
// over the table's slips, unless a study follows in its place.
std::string tableAsText(const workflow::CalculatedMotor& motor, const study::Study* study)
{
    // The text is built in a QString so that the field widths given to arg count characters, not
    // the UTF-8 bytes of the Cyrillic labels and units.
    QString text;
    // Each line is the label, left-aligned in 46 characters (a negative width pads on the right),
    // then a space, then the value, then the unit only when the row has one.
    const auto row = [&](const workflow::MotorRow& r, const std::string& value) {
        text += QStringLiteral("%1 %2").arg(simplified(r.label), -46).arg(fromStd(value));
        if (r.unit)
            text += QLatin1Char(' ') + QString::fromUtf8(r.unit);
        text += QLatin1Char('\n');
    };
    // Ratings and parameters are paired with their rows by position, so the i-th value takes the
    // label and unit of the i-th row.
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        row(workflow::ratingRows[i], motor.ratings[i]);
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        row(workflow::parameterRows[i], motor.parameters[i]);
    // With a study, its text takes the place of the natural table, and the ratings and parameters
    // still come first.
    if (study)
        return text.toStdString() + studyAsText(*study);
    // The slip column is left-aligned in 6 characters and the other three are right-aligned in 12,
    // the same widths as the rows below.
    text += QStringLiteral("\n%1%2%3%4\n")
                .arg(QStringLiteral("S"), -6)
                .arg(QStringLiteral("W, 1/с"), 12)
                .arg(QStringLiteral("n, об/хв"), 12)
                .arg(QStringLiteral("M, Н м"), 12);
    // Rows run from 1 to tableRows inclusive, the numbering that slipHeader and cells.at both
    // take.
    for (std::size_t r = 1; r <= workflow::tableRows; ++r)
        text += QStringLiteral("%1%2%3%4\n")
                    .arg(fromStd(workflow::slipHeader(r)), -6)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::W)), 12)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::n)), 12)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::M)), 12);
    return text.toStdString();
}

// Every text as a string, never as a number: nothing is rounded again.
std::string tableAsJson(const workflow::CalculatedMotor& motor, const study::Study* study)
{
    const auto object = text::jsonObject;
    const auto& p = motor.parameters;
    const auto& r = motor.ratings;
    // The keys follow fixed positions: ratings 0 to 3 are P, n_nom, n_sync and M_max, and
    // parameters 0 to 4 are W_nom, W_sync, M_nom, S_nom and S_kr.
    std::string json = "{\n  \"ratings\": "
        + object({{"P", r[0]}, {"n_nom", r[1]}, {"n_sync", r[2]}, {"M_max", r[3]}}) + ",\n  \"parameters\": "
        + object({{"W_nom", p[0]}, {"W_sync", p[1]}, {"M_nom", p[2]}, {"S_nom", p[3]}, {"S_kr", p[4]}})
        + ",\n  \"table\": [\n";
    // Every row but the last ends with a comma, which keeps the array valid JSON.
    for (std::size_t row = 1; row <= workflow::tableRows; ++row)
        json += "    "
            + object({{"S", workflow::slipHeader(row)},
                      {"W", motor.cells.at(row, workflow::Quantity::W)},
                      {"n", motor.cells.at(row, workflow::Quantity::n)},
                      {"M", motor.cells.at(row, workflow::Quantity::M)}})
            + (row < workflow::tableRows ? ",\n" : "\n");
    json += "  ]";
    // The study's members follow the table after a comma; without a study, the object closes
    // straight after "]".
    if (study)
        json += ",\n" + studyJsonMembers(*study);
    return json + "\n}\n";
}

// Options are registered before parsing, and the format is checked before anything is calculated,
// so a misused command stops without doing any work.
int table(CommandLine& line)
{
    QCommandLineParser& parser = line.parser();
    parser.addOption({QStringLiteral("format"), QStringLiteral("text (типово), csv, tsv або json."),
                      QStringLiteral("формат"), QStringLiteral("text")});
    addStudyOptions(line, StudyOptions::all);
    line.addSeparatorOption();
    const QStringList values = line.parse(
        QStringLiteral("Параметри й таблиця механічної характеристики двигуна, як їх показує зведений лист."),
        ratingArguments());
    const QString format = parser.value(QStringLiteral("format"));
    const std::set<QString> formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("tsv"),
                                       QStringLiteral("json")};
    if (!formats.count(format))
        throw CommandError{QStringLiteral("невідомий формат «%1»: text, csv, tsv або json").arg(format), misused};
    // Bench points are refused for csv and tsv, because those branches below write only the table
    // lines.
    const bool spreadsheet = format == QLatin1String("csv") || format == QLatin1String("tsv");
    if (parser.isSet(QStringLiteral("points")) && spreadsheet)
        throw CommandError{QStringLiteral("виміряні точки виводяться у форматі text або json"), misused};
    // With no study option, the request is empty, so study is nullopt and studied is null, and
    // every writer falls back to the natural table.
    const std::optional<study::StudyRequest> request = studyRequest(line, StudyOptions::all);
    const workflow::CalculatedMotor motor = calculatedMotor(values, line.numberFormat());
    const std::optional<study::Study> study = request ? std::optional(studyOf(motor, *request)) : std::nullopt;
    const study::Study* studied = study ? &*study : nullptr;
    // csv takes the motor's decimal separator for its cells, while tsv is given none.
    if (format == QLatin1String("csv"))
        writeOut(study ? study::tableLinesCsv(*study) : workflow::tableCsv(motor.cells, motor.numberFormat.decimalSeparator));
    else if (format == QLatin1String("tsv"))
        writeOut(study ? study::tableLinesTabSeparated(*study) : workflow::tableTabSeparated(motor.cells));
    else if (format == QLatin1String("json"))
        writeOut(tableAsJson(motor, studied));
    else
        writeOut(tableAsText(motor, studied));
    return done;
}

} // namespace

// The names listed are format, separator and every study option, the same ones table registers
// before it parses.
const Command tableCommand = {"table", "P n_nom n_sync M_max", "параметри й таблиця характеристики",
                              QStringList{QStringLiteral("format"), QStringLiteral("separator")}
                                  + studyOptionNames(StudyOptions::all),
                              table};

} // namespace cli
