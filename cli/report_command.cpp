// motorchar report P n_nom n_sync M_max -o FILE: the file "Зберігти як ..."
// writes, of the kind its extension names; with the study's options, the
// report goes on with the study, the CSV holds its tables and the PNG its figure.

#include "cli/command.h"
#include "cli/study_options.h"

#include "output/result_files.h"

#include <map>

namespace cli {
namespace {

// Options are added and parsed, then the output's kind is checked and --axes validated, the study
// request is read, and only then is the motor calculated and the file written.
int report(CommandLine& line)
{
    line.addOutputOption(
        QStringLiteral("Файл звіту: .pdf, або .odt (звіт для редагування), або .csv (таблиця), або .png (графік)."));
    line.addSeparatorOption();
    line.addTitleOptions(true);
    addStudyOptions(line, StudyOptions::all);
    line.parser().addOption({QStringLiteral("axes"),
                             QStringLiteral("Осі рисунка дослідження: S — M = f(S) (типово), n — n = f(M), "
                                            "W — W = f(M)."),
                             QStringLiteral("S|n|W"), QStringLiteral("S")});
    const QStringList values = line.parse(QStringLiteral("Звіт, як його записує «Зберігти як ...»: PDF, або за "
                                                         "розширенням файлу звіт для редагування ODT, таблиця CSV "
                                                         "чи графік PNG; з параметрами дослідження — і дослідження "
                                                         "характеристик."),
                                          ratingArguments());
    const QString path = line.requiredOutput();
    writing([&] { output::resultFileKindOf(path); }); // before the calculation: a wrong name fails first
    const QString axes = line.parser().value(QStringLiteral("axes"));
    // E.g. --axes n picks speedTorque, and the default "S" picks torqueSlip; any other text,
    // lowercase "s" included, ends the command with misused.
    const std::map<QString, study::ChartAxes> axesByName = {{QStringLiteral("S"), study::ChartAxes::torqueSlip},
                                                            {QStringLiteral("n"), study::ChartAxes::speedTorque},
                                                            {QStringLiteral("W"), study::ChartAxes::angularSpeedTorque}};
    if (!axesByName.count(axes))
        throw CommandError{QStringLiteral("--axes «%1»: S, n або W").arg(axes), misused};
    // Empty when no study option is given; the chosen axes then go unused.
    const std::optional<study::StudyRequest> request = studyRequest(line, StudyOptions::all);
    const workflow::CalculatedMotor motor = calculatedMotor(values, line.numberFormat());
    std::optional<report::StudyInReport> studied;
    if (request)
        studied = report::StudyInReport{studyOf(motor, *request), axesByName.at(axes)};
    // results.study points into studied, which lives until this function returns and so outlasts
    // writeResultFile.
    output::Results results{motor, output::ChartView{}, QString(), line.reportTitle()};
    results.study = studied ? &*studied : nullptr;
    writing([&] { output::writeResultFile(path, results); });
    return done;
}

} // namespace

// The value options are the output, separator and axes options plus every title and study option
// this command adds.
const Command reportCommand = {"report", "P n_nom n_sync M_max -o ФАЙЛ",
                               "звіт PDF (або звіт для редагування .odt, таблиця .csv, графік .png)",
                               QStringList{QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("separator"),
                                           QStringLiteral("axes")}
                                   + titleOptionNames() + studyOptionNames(StudyOptions::all),
                               report};

} // namespace cli
