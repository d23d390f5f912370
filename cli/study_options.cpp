/*
 * Defines the study's options on a command line and turns them into a study::StudyRequest.
 * addStudyOptions and studyOptionNames walk the same factor table, so the options added and the
 * names a Command lists as taking a value agree. With StudyOptions::all, both functions also cover
 * range, points and measured. studyRequest reads the parsed values and the number format, so it
 * must run after CommandLine::parse. studyOf then builds the study from a calculated motor and
 * turns its failures into CommandErrors.
 */
#include "cli/study_options.h"

#include "calc/errors.h"
#include "cli/class_list.h"
#include "study/study_error.h"

namespace cli {
namespace {

// One factor option: its name on the command line, the study change it asks for, and its help
// text.
struct FactorOption {
    const char* name;
    study::Change change;
    const char* what;
};

// The order here is the order in which the changes of several options join the request.
constexpr FactorOption factorOptions[] = {
    {"voltage", study::Change::voltage, "Штучні характеристики при зниженій напрузі: U/Uн через «;», від 0,1 до 1,2."},
    {"rotor", study::Change::rotorResistance,
     "Штучні характеристики з додатковим опором у колі ротора: (R2 + Rд)/R2 через «;», від 1 до 50."},
    {"frequency", study::Change::frequency,
     "Штучні характеристики при іншій частоті (U/f стале): f/fн через «;», від 0,1 до 2."},
};

} // namespace

void addStudyOptions(CommandLine& line, StudyOptions which)
{
    QCommandLineParser& parser = line.parser();
    for (const FactorOption& option : factorOptions)
        parser.addOption({QString::fromLatin1(option.name), QString::fromUtf8(option.what), QStringLiteral("множники")});
    // Commands taking only factors stop here; range, points and measured are not added.
    if (which == StudyOptions::factors)
        return;
    parser.addOption({QStringLiteral("range"),
                      QStringLiteral("Діапазон ковзань таблиць: «перше;останнє», кратні 0,05, від -5 до 5, наприклад "
                                     "--range=\"-1;2\" (уся характеристика: генераторний режим, руховий, гальмування "
                                     "противмиканням). Типово 0,05;1."),
                      QStringLiteral("діапазон")});
    parser.addOption({QStringLiteral("points"),
                      QStringLiteral("Виміряні на стенді точки: CSV, по рядку на точку — швидкість (об/хв) або "
                                     "ковзання і момент (Н м); порівнюються з природною характеристикою."),
                      QStringLiteral("файл")});
    // The default "n" makes value() give a letter even where the option is absent.
    parser.addOption({QStringLiteral("measured"),
                      QStringLiteral("Що в першому стовпці точок без заголовка: n — швидкість (типово), S — ковзання."),
                      QStringLiteral("n|S"), QStringLiteral("n")});
}

QStringList studyOptionNames(StudyOptions which)
{
    QStringList names;
    for (const FactorOption& option : factorOptions)
        names << QString::fromLatin1(option.name);
    if (which == StudyOptions::all)
        names << QStringLiteral("range") << QStringLiteral("points") << QStringLiteral("measured");
    return names;
}

std::optional<study::StudyRequest> studyRequest(CommandLine& line, StudyOptions which)
{
    QCommandLineParser& parser = line.parser();
    const calc::NumberFormat& format = line.numberFormat();
    study::StudyRequest request;
    bool asked = false;
    try {
        for (const FactorOption& option : factorOptions) {
            const QString name = QString::fromLatin1(option.name);
            // An option given several times contributes all its values joined by ";", e.g.
            // "--voltage 0,9 --voltage 0,8" reads as "0,9;0,8"; readFactors' results are appended
            // in the table's order.
            if (!parser.isSet(name))
                continue;
            asked = true;
            for (const auto& change :
                 study::readFactors(option.change, parser.values(name).join(QLatin1Char(';')).toStdString(), format))
                request.changes.push_back(change);
        }
        if (which == StudyOptions::all && parser.isSet(QStringLiteral("range"))) {
            asked = true;
            request.range = study::readSlipRange(parser.value(QStringLiteral("range")).toStdString(), format);
        }
    } catch (const study::StudyError& error) {
        throw CommandError{QString::fromUtf8(error.what()), misused};
    }
    // With factors only, no factor option means no request, so the command's output stays as
    // without a study.
    if (which == StudyOptions::factors)
        return asked ? std::optional(request) : std::nullopt;
    // --measured is checked even when no points are given, so a wrong letter fails either way.
    const QString measured = parser.value(QStringLiteral("measured"));
    if (measured != QLatin1String("n") && measured != QLatin1String("S"))
        throw CommandError{QStringLiteral("--measured «%1»: n (швидкість) або S (ковзання)").arg(measured), misused};
    request.measuredAxis = measured == QLatin1String("S") ? study::MeasuredAxis::slip : study::MeasuredAxis::speed;
    if (parser.isSet(QStringLiteral("points"))) {
        asked = true;
        // Only the file's text is read here, as UTF-8, and spreadsheetText ends the command if the
        // file cannot be read; its rows are parsed later, in studyOf.
        request.measuredPoints = spreadsheetText(parser.value(QStringLiteral("points")));
    }
    if (!asked)
        return std::nullopt;
    return request;
}

study::Study studyOf(const workflow::CalculatedMotor& motor, const study::StudyRequest& request)
{
    try {
        return study::makeStudy(motor, request);
    } catch (const study::StudyError& error) {
        // Only the points can fail here: every faulty row is named at once.
        for (const std::string& failure : error.failures())
            printTo(stderr, fromStd(failure) + QLatin1Char('\n'));
        // Status failed rather than misused: the options were well formed, but the rows were not.
        throw CommandError{QStringLiteral("виміряні точки не прочитано: виправте рядки, названі вище")};
    } catch (const calc::CalcError& error) {
        // Any other calculation fault ends the command with its message and status failed.
        throw CommandError{fromStd(error.message())};
    }
}

} // namespace cli
