#include "cli/command_line.h"

#include "calc/motor.h"
#include "classwork/answer_key.h"
#include "classwork/batch_messages.h"
#include "classwork/batch_row.h"
#include "classwork/report_names.h"
#include "classwork/variant_file.h"
#include "classwork/variants.h"
#include "output/qt_texts.h"
#include "output/regional_settings.h"
#include "output/result_files.h"
#include "output/user_error.h"
#include "workflow/course.h"
#include "workflow/export.h"
#include "workflow/json_text.h"
#include "workflow/window_texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QRegularExpression>
#include <QStringDecoder>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace cli {
namespace {

using namespace classwork;

constexpr int done = 0;
constexpr int failed = 1;
constexpr int misused = 2;

// A failure that ends the command: its message, and the exit status.
struct CommandError {
    QString message;
    int status = failed;
};

void printTo(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void writeOut(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

workflow::CalculatedMotor calculatedOrFail(const std::array<std::string, 4>& ratings, const calc::NumberFormat& format)
{
    try {
        return calculated(ratings, format);
    } catch (const CalculationFailed& failure) {
        throw CommandError{QString::fromUtf8(failure.what())};
    }
}

std::string readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError{QStringLiteral("не вдалося прочитати файл \"%1\": %2").arg(path, file.errorString())};
    return file.readAll().toStdString();
}

// A class list in UTF-8 for the reader: a spreadsheet on a Ukrainian Windows
// saves "CSV" in windows-1251, which is decoded here and said, so that the
// teacher knows how the names were read.
std::string readClassList(const QString& path)
{
    const std::string bytes = readFile(path);
    const ListEncoding encoding = listEncoding(bytes);
    if (encoding == ListEncoding::utf8)
        return bytes;
    QStringDecoder decoder(labelOf(encoding));
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    printTo(stderr, QStringLiteral("motorchar: %1\n").arg(fromStd(encodingNote(path.toStdString(), encoding))));
    return text.toStdString();
}

// Files are written as the windows write them, whole or not at all; a
// failure ends the command in the error box's words.
void writing(const std::function<void()>& write)
{
    try {
        write();
    } catch (const output::FileError& error) {
        throw CommandError{output::errorBoxText(error.what())};
    }
}

// --- what each command prints ---

// Runs of spaces that line up the windows' "=" signs, closed up.
QString simplified(const char* label) { return QString::fromUtf8(label).simplified(); }

std::string tableAsText(const workflow::CalculatedMotor& motor)
{
    QString text;
    const auto row = [&](const workflow::MotorRow& r, const std::string& value) {
        text += QStringLiteral("%1 %2").arg(simplified(r.label), -46).arg(fromStd(value));
        if (r.unit)
            text += QLatin1Char(' ') + QString::fromUtf8(r.unit);
        text += QLatin1Char('\n');
    };
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        row(workflow::ratingRows[i], motor.ratings[i]);
    text += QLatin1Char('\n');
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        row(workflow::parameterRows[i], motor.parameters[i]);
    text += QStringLiteral("\n%1%2%3%4\n")
                .arg(QStringLiteral("S"), -6)
                .arg(QStringLiteral("W, 1/с"), 12)
                .arg(QStringLiteral("n, об/хв"), 12)
                .arg(QStringLiteral("M, Н м"), 12);
    for (std::size_t r = 1; r <= workflow::tableRows; ++r)
        text += QStringLiteral("%1%2%3%4\n")
                    .arg(fromStd(workflow::slipHeader(r)), -6)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::W)), 12)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::n)), 12)
                    .arg(fromStd(motor.cells.at(r, workflow::Quantity::M)), 12);
    return text.toStdString();
}

// Every text as a string, never as a number: nothing is rounded again.
std::string tableAsJson(const workflow::CalculatedMotor& motor)
{
    const auto object = [](const std::vector<std::pair<const char*, std::string>>& members) {
        std::string json = "{";
        for (std::size_t i = 0; i < members.size(); ++i)
            json += (i ? ", " : "") + workflow::jsonString(members[i].first) + ": "
                + workflow::jsonString(members[i].second);
        return json + "}";
    };
    const auto& p = motor.parameters;
    const auto& r = motor.ratings;
    std::string json = "{\n  \"ratings\": "
        + object({{"P", r[0]}, {"n_nom", r[1]}, {"n_sync", r[2]}, {"M_max", r[3]}}) + ",\n  \"parameters\": "
        + object({{"W_nom", p[0]}, {"W_sync", p[1]}, {"M_nom", p[2]}, {"S_nom", p[3]}, {"S_kr", p[4]}})
        + ",\n  \"table\": [\n";
    for (std::size_t row = 1; row <= workflow::tableRows; ++row)
        json += "    "
            + object({{"S", workflow::slipHeader(row)},
                      {"W", motor.cells.at(row, workflow::Quantity::W)},
                      {"n", motor.cells.at(row, workflow::Quantity::n)},
                      {"M", motor.cells.at(row, workflow::Quantity::M)}})
            + (row < workflow::tableRows ? ",\n" : "\n");
    return json + "  ]\n}\n";
}

// --- the commands ---

class CommandLine {
public:
    // A negative value ("-220") would read as options: it is kept aside
    // under a stand-in while the options are parsed.
    explicit CommandLine(const QStringList& arguments)
    {
        static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9.,]"));
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            if (i > 0 && negativeNumber.match(arguments[i]).hasMatch()) {
                m_arguments << QChar(1) + QString::number(m_negatives.size());
                m_negatives << arguments[i];
            } else {
                m_arguments << arguments[i];
            }
        }
    }

    int run()
    {
        try {
            return dispatch();
        } catch (const CommandError& error) {
            printTo(stderr, QStringLiteral("motorchar: %1\n").arg(error.message));
            return error.status;
        }
    }

private:
    int dispatch()
    {
        m_parser.setApplicationDescription(QStringLiteral(
            "Механічна характеристика асинхронного двигуна. Без команди відкриває вікна; з командою рахує без вікон.\n\n"
            "Команди:\n"
            "  table P n_nom n_sync M_max   параметри й таблиця характеристики\n"
            "  report P n_nom n_sync M_max -o ФАЙЛ   звіт PDF (або таблиця .csv, графік .png)\n"
            "  batch ВАРІАНТИ.csv -o ТЕКА   звіт для кожного варіанта, ключ відповідей key.csv і key.pdf\n"
            "  variants --count N [--seed S] [-o ВАРІАНТИ.csv]   варіанти двигунів для групи\n\n"
            "«motorchar КОМАНДА --help» описує команду."));
        m_parser.addPositionalArgument(QStringLiteral("команда"), QStringLiteral("table, report, batch або variants."));
        // Qt's own help option describes itself in English.
        const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Показує цю довідку."));
        const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Показує версію програми."));
        m_parser.addOption(help);
        m_parser.addOption(version);
        const QString command = commandOf();
        if (command.isEmpty()) {
            m_parser.parse(m_arguments);
            if (m_parser.isSet(version))
                m_parser.showVersion();
            if (m_parser.isSet(help))
                m_parser.showHelp(done);
            throw CommandError{QStringLiteral("не вказано команду; «motorchar --help» перелічує команди"), misused};
        }
        m_parser.clearPositionalArguments();
        m_parser.addPositionalArgument(command, QStringLiteral("команда"), command);
        if (command == QLatin1String("table"))
            return table();
        if (command == QLatin1String("report"))
            return report();
        if (command == QLatin1String("batch"))
            return batch();
        if (command == QLatin1String("variants"))
            return variants();
        throw CommandError{QStringLiteral("невідома команда «%1»; «motorchar --help» перелічує команди").arg(command),
                           misused};
    }

    // The first value that is no option's: every command's options are known
    // here, so that an option's value is not taken for the command.
    QString commandOf()
    {
        QCommandLineParser any;
        for (const char* name : {"h", "help", "v", "version"})
            any.addOption({QString::fromLatin1(name), QString()});
        for (const char* name : {"format", "separator", "o", "output", "count", "seed"})
            any.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
        any.parse(m_arguments);
        return any.positionalArguments().value(0);
    }

    // Parses the command's own options and positional values; --help
    // describes the command.
    QStringList parse(const QString& description, const QStringList& positional)
    {
        m_parser.setApplicationDescription(description);
        for (const QString& name : positional)
            m_parser.addPositionalArgument(name, m_descriptions.value(name), name);
        if (!m_parser.parse(m_arguments))
            throw CommandError{m_parser.errorText(), misused};
        if (m_parser.isSet(QStringLiteral("help")))
            m_parser.showHelp(done);
        QStringList values = m_parser.positionalArguments().mid(1);
        for (QString& value : values)
            if (value.startsWith(QChar(1)))
                value = m_negatives.value(value.mid(1).toInt());
        if (values.size() != positional.size())
            throw CommandError{QStringLiteral("потрібно %1 (%2), отримано %3")
                                   .arg(positional.size())
                                   .arg(positional.join(QStringLiteral(", ")))
                                   .arg(values.size()),
                               misused};
        readNumberFormat();
        return values;
    }

    void addSeparatorOption()
    {
        m_parser.addOption({QStringLiteral("separator"),
                            QStringLiteral("Десятковий роздільник чисел: «,» або «.»; без нього — з регіональних налаштувань."),
                            QStringLiteral("роздільник")});
    }

    void addOutputOption(const QString& what)
    {
        m_parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("шлях")});
    }

    // The regional number format, or the one --separator asks for.
    void readNumberFormat()
    {
        m_format = output::regionalNumberFormat();
        if (m_parser.isSet(QStringLiteral("separator"))) {
            const QString given = m_parser.value(QStringLiteral("separator"));
            if (given != QLatin1String(",") && given != QLatin1String("."))
                throw CommandError{QStringLiteral("роздільник «%1» не підходить: лише «,» або «.»").arg(given), misused};
            m_format.decimalSeparator = given.at(0).toLatin1();
        }
    }

    QString requiredOutput()
    {
        if (!m_parser.isSet(QStringLiteral("output")))
            throw CommandError{QStringLiteral("потрібен параметр -o: куди записати результат"), misused};
        return m_parser.value(QStringLiteral("output"));
    }

    static std::array<std::string, 4> ratingsOf(const QStringList& values)
    {
        return {values[0].toStdString(), values[1].toStdString(), values[2].toStdString(), values[3].toStdString()};
    }

    int table()
    {
        m_parser.addOption({QStringLiteral("format"), QStringLiteral("text (типово), csv, tsv або json."),
                            QStringLiteral("формат"), QStringLiteral("text")});
        addSeparatorOption();
        const QStringList values = parse(
            QStringLiteral("Параметри й таблиця механічної характеристики двигуна, як їх показує зведений лист."),
            ratingNames());
        const QString format = m_parser.value(QStringLiteral("format"));
        const std::set<QString> formats = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("tsv"),
                                           QStringLiteral("json")};
        if (!formats.count(format))
            throw CommandError{QStringLiteral("невідомий формат «%1»: text, csv, tsv або json").arg(format), misused};
        const workflow::CalculatedMotor motor = calculatedOrFail(ratingsOf(values), m_format);
        if (format == QLatin1String("csv"))
            writeOut(workflow::tableCsv(motor.cells, motor.numberFormat.decimalSeparator));
        else if (format == QLatin1String("tsv"))
            writeOut(workflow::tableTabSeparated(motor.cells));
        else if (format == QLatin1String("json"))
            writeOut(tableAsJson(motor));
        else
            writeOut(tableAsText(motor));
        return done;
    }

    int report()
    {
        addOutputOption(QStringLiteral("Файл звіту: .pdf, або .csv (таблиця), або .png (графік)."));
        addSeparatorOption();
        const QStringList values = parse(QStringLiteral("Звіт, як його записує «Зберігти як ...»: PDF, або за "
                                                        "розширенням файлу таблиця CSV чи графік PNG."),
                                         ratingNames());
        const QString path = requiredOutput();
        writing([&] { output::resultFileKindOf(path); }); // before the calculation: a wrong name fails first
        const workflow::CalculatedMotor motor = calculatedOrFail(ratingsOf(values), m_format);
        writing([&] { output::writeResultFile(path, {motor, output::ChartView{}}); });
        return done;
    }

    int batch()
    {
        addOutputOption(QStringLiteral("Тека для звітів і ключа відповідей (створюється, якщо її немає)."));
        addSeparatorOption();
        const QStringList values =
            parse(QStringLiteral("Звіт PDF для кожного рядка таблиці варіантів і ключ відповідей (key.csv, key.pdf) "
                                 "у теці -o. Рядок, який не вдалося розрахувати, названо з причиною; решта записуються."),
                  {QStringLiteral("ВАРІАНТИ.csv")});
        const QDir folder(requiredOutput());
        // Dated as the variants file: running again gives the same bytes.
        const QDateTime created = QFileInfo(values[0]).lastModified();
        std::vector<VariantRow> rows;
        try {
            rows = readVariants(readClassList(values[0]));
        } catch (const VariantFileError& error) {
            throw CommandError{QStringLiteral("%1: %2").arg(values[0], QString::fromUtf8(error.what()))};
        }
        if (!folder.exists() && !QDir().mkpath(folder.path()))
            throw CommandError{QStringLiteral("не вдалося створити теку \"%1\"").arg(folder.path())};

        const bool showProgress = isatty(fileno(stderr));
        std::vector<KeyEntry> key;
        ReportNames names;
        int failures = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (showProgress)
                progress(i, rows.size());
            const VariantRow& row = rows[i];
            try {
                const RowOutcome outcome = calculateRow(row, m_format);
                if (!outcome.entry)
                    throw CommandError{fromStd(outcome.error)};
                writing([&] {
                    output::writeResultFile(
                        folder.filePath(fromStd(names.nameFor(row))),
                        {outcome.entry->motor, output::ChartView{}, fromStd(reportSubtitle(row.variant)), created});
                });
                key.push_back(*outcome.entry);
            } catch (const CommandError& error) {
                if (showProgress)
                    printTo(stderr, QStringLiteral("\r\033[K"));
                printTo(stderr, fromStd(rowFailure(row.line, error.message.toStdString())) + QLatin1Char('\n'));
                ++failures;
            }
        }
        if (showProgress) {
            progress(rows.size(), rows.size());
            printTo(stderr, QStringLiteral("\n"));
        }

        writing([&] {
            output::writeBytes(folder.filePath(QStringLiteral("key.csv")),
                               answerKeyCsv(key, m_format.decimalSeparator));
        });
        std::vector<output::Results> pages;
        for (const KeyEntry& entry : key) // the texts to mark against, without charts
            pages.push_back({entry.motor, output::ChartView{}, fromStd(reportSubtitle(entry.variant)), created, false});
        writing([&] { output::writeReports(folder.filePath(QStringLiteral("key.pdf")), pages); });
        if (failures > 0) {
            printTo(stderr, QStringLiteral("motorchar: %1\n")
                                .arg(fromStd(failuresSummary(std::size_t(failures), rows.size()))));
            return failed;
        }
        return done;
    }

    int variants()
    {
        m_parser.addOption({QStringLiteral("count"), QStringLiteral("Скільки варіантів (1–%1).").arg(mostVariants),
                            QStringLiteral("N")});
        m_parser.addOption({QStringLiteral("seed"),
                            QStringLiteral("Зерно випадкових чисел: те саме зерно дає ті самі варіанти (типово 1)."),
                            QStringLiteral("S"), QStringLiteral("1")});
        addOutputOption(QStringLiteral("Файл CSV для варіантів; без нього — стандартний вивід."));
        addSeparatorOption();
        parse(QStringLiteral("Варіанти для групи: різні реалістичні двигуни, кожен розраховується без помилок; "
                             "те саме зерно дає ті самі варіанти."),
              {});
        bool countRead = false, seedRead = false;
        const qulonglong count = m_parser.value(QStringLiteral("count")).toULongLong(&countRead);
        const qulonglong seed = m_parser.value(QStringLiteral("seed")).toULongLong(&seedRead);
        if (!m_parser.isSet(QStringLiteral("count")) || !countRead || count < 1 || count > mostVariants)
            throw CommandError{QStringLiteral("потрібен --count: ціле число від 1 до %1").arg(mostVariants), misused};
        if (!seedRead)
            throw CommandError{QStringLiteral("--seed має бути цілим невід'ємним числом"), misused};
        const std::string csv = variantsCsv(makeVariants(count, seed, m_format), m_format.decimalSeparator);
        if (m_parser.isSet(QStringLiteral("output")))
            writing([&] { output::writeBytes(m_parser.value(QStringLiteral("output")), csv); });
        else
            writeOut(csv);
        return done;
    }

    static QStringList ratingNames()
    {
        return {QStringLiteral("P"), QStringLiteral("n_nom"), QStringLiteral("n_sync"), QStringLiteral("M_max")};
    }

    static void progress(std::size_t doneRows, std::size_t allRows)
    {
        constexpr int width = 30;
        const int filled = allRows ? int(width * doneRows / allRows) : width;
        printTo(stderr, QStringLiteral("\r[%1%2] %3/%4")
                            .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
                            .arg(doneRows)
                            .arg(allRows));
    }

    QStringList m_arguments;
    QStringList m_negatives;
    QCommandLineParser m_parser;
    calc::NumberFormat m_format; // what the command reads and writes numbers in
    QMap<QString, QString> m_descriptions = {
        {QStringLiteral("P"), QStringLiteral("Номінальна потужність, кВт.")},
        {QStringLiteral("n_nom"), QStringLiteral("Номінальна частота обертання, об/хв.")},
        {QStringLiteral("n_sync"), QStringLiteral("Синхронна частота обертання, об/хв.")},
        {QStringLiteral("M_max"), QStringLiteral("Максимальний момент, Н м.")},
        {QStringLiteral("ВАРІАНТИ.csv"), QStringLiteral("Таблиця варіантів: стовпці P, n_nom, n_sync, M_max, "
                                                        "за бажання variant і student.")},
    };
};

} // namespace

bool wantsCommandLine(int argc, char*[]) { return argc > 1; }

int run(int argc, char* argv[])
{
    // Nothing is shown: the report page and the chart are drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same order of fonts in every PDF, so that the same results give the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // Standard error carries the command's own messages; Qt's notes about
    // its surroundings (a missing runtime folder, say) are no concern of its
    // users. Faults still reach it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            printTo(stderr, message + QLatin1Char('\n'));
    });
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("motorchar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MOTORCHAR_VERSION));
    output::useUkrainianQtTexts();
    return CommandLine(QCoreApplication::arguments()).run();
}

} // namespace cli
