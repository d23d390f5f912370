/*
 * Holds what every command shares: UTF-8 printing, turning a failed file write into a
 * CommandError, the CommandLine of one command, and the motor calculation. A CommandLine is built
 * from the raw arguments, and the command then adds its options (separator, output, title, its
 * own). Next, parse() reads the options, restores negative values, checks the count of positional
 * values and fixes the number format. reportTitle(), requiredOutput() and numberFormat() rely on
 * that parse. calculatedMotor() turns four typed ratings into a calculated motor, ending the
 * command on a classwork::CalculationFailed.
 */
#include "cli/command.h"

#include "classwork/batch_row.h"
#include "output/regional_settings.h"
#include "output/result_files.h"

#include <QRegularExpression>

namespace cli {

// Writes the text's UTF-8 bytes as they are, with no newline added.
void printTo(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.data(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

void writeOut(const std::string& bytes) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// An output::FileError thrown by the write becomes a CommandError with the default status failed
// (1) and the text output::errorBoxText makes of its message; other exceptions pass through
// unchanged.
void writing(const std::function<void()>& write)
{
    try {
        write();
    } catch (const output::FileError& error) {
        throw CommandError{output::errorBoxText(error.what())};
    }
}

CommandLine::CommandLine(const QStringList& arguments)
{
    // A minus followed by a digit, dot or comma, e.g. "-220", "-0,5" or "-.5"; "-o" and "--seed"
    // do not match.
    static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9.,]"));
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Index 0 is the program's name and is never replaced; a match is kept in m_negatives and
        // replaced by character code 1 plus its index, e.g. code 1 then "0" for the first, so the
        // parser sees a plain positional value.
        if (i > 0 && negativeNumber.match(arguments[i]).hasMatch()) {
            m_arguments << QChar(1) + QString::number(m_negatives.size());
            m_negatives << arguments[i];
        } else {
            m_arguments << arguments[i];
        }
    }
}

QStringList CommandLine::parse(const QString& description, const QList<Positional>& positional)
{
    m_parser.setApplicationDescription(description);
    QStringList names;
    for (const Positional& value : positional) {
        m_parser.addPositionalArgument(value.name, value.description, value.name);
        names << value.name;
    }
    // A parse error, such as an unknown option, ends the command with status misused (2).
    if (!m_parser.parse(m_arguments))
        throw CommandError{m_parser.errorText(), misused};
    if (m_parser.isSet(QStringLiteral("help")))
        m_parser.showHelp(done);
    // The first positional value is the command's own name, which dispatch adds as a positional
    // argument, hence mid(1).
    QStringList values = m_parser.positionalArguments().mid(1);
    // A value starting with character code 1 is replaced by the negative at the index after it,
    // e.g. code 1 then "1" becomes the second negative given.
    for (QString& value : values)
        if (value.startsWith(QChar(1)))
            value = m_negatives.value(value.mid(1).toInt());
    // E.g. two values for a command of four gives "потрібно 4 (P, n_nom, n_sync, M_max), отримано
    // 2" with status misused.
    if (values.size() != positional.size())
        throw CommandError{QStringLiteral("потрібно %1 (%2), отримано %3")
                               .arg(positional.size())
                               .arg(names.join(QStringLiteral(", ")))
                               .arg(values.size()),
                           misused};
    // Read only after the parse, since --separator's value is known only then.
    readNumberFormat();
    return values;
}

void CommandLine::addSeparatorOption()
{
    m_parser.addOption({QStringLiteral("separator"),
                        QStringLiteral("Десятковий роздільник чисел: «,» або «.»; без нього — з регіональних налаштувань."),
                        QStringLiteral("роздільник")});
}

void CommandLine::addOutputOption(const QString& what)
{
    m_parser.addOption({{QStringLiteral("o"), QStringLiteral("output")}, what, QStringLiteral("шлях")});
}

QStringList titleOptionNames()
{
    QStringList names;
    // The same keys addTitleOptions turns into option names, so commandOf does not take a title
    // value for the command's name.
    for (const report::ReportTitleField& field : report::reportTitleFields)
        names << QString::fromLatin1(field.key);
    return names;
}

void CommandLine::addTitleOptions(bool withStudent)
{
    // The student field is skipped unless withStudent; each option's help is the field's label in
    // lower case.
    for (const report::ReportTitleField& field : report::reportTitleFields)
        if (withStudent || field.field != &report::ReportTitle::student)
            m_parser.addOption({QString::fromLatin1(field.key),
                                QStringLiteral("Для титульного аркуша: %1.").arg(QString::fromUtf8(field.label).toLower()),
                                QStringLiteral("текст")});
}

report::ReportTitle CommandLine::reportTitle() const
{
    report::ReportTitle title;
    const QStringList given = m_parser.optionNames(); // those on the command line
    for (const report::ReportTitleField& field : report::reportTitleFields) {
        const QString name = QString::fromLatin1(field.key);
        // Only options given overwrite their field through the member pointer; the others keep
        // ReportTitle's defaults.
        if (given.contains(name))
            title.*field.field = m_parser.value(name).toStdString();
    }
    return title;
}

QString CommandLine::requiredOutput()
{
    // -o and --output name one option, so checking "output" covers either spelling.
    if (!m_parser.isSet(QStringLiteral("output")))
        throw CommandError{QStringLiteral("потрібен параметр -o: куди записати результат"), misused};
    return m_parser.value(QStringLiteral("output"));
}

void CommandLine::readNumberFormat()
{
    std::optional<char> decimalSeparator;
    if (m_parser.isSet(QStringLiteral("separator"))) {
        const QString given = m_parser.value(QStringLiteral("separator"));
        // Only a single comma or dot is accepted; any other value, e.g. ";", ends the command with
        // misused.
        if (given != QLatin1String(",") && given != QLatin1String("."))
            throw CommandError{QStringLiteral("роздільник «%1» не підходить: лише «,» або «.»").arg(given), misused};
        decimalSeparator = given.at(0).toLatin1();
    }
    // An empty optional leaves the separator to the regional settings.
    m_format = output::regionalNumberFormat(decimalSeparator);
}

QList<Positional> ratingArguments()
{
    // This order is the order of ratings[0] to ratings[3] that calculatedMotor reads.
    return {{QStringLiteral("P"), QStringLiteral("Номінальна потужність, кВт.")},
            {QStringLiteral("n_nom"), QStringLiteral("Номінальна частота обертання, об/хв.")},
            {QStringLiteral("n_sync"), QStringLiteral("Синхронна частота обертання, об/хв.")},
            {QStringLiteral("M_max"), QStringLiteral("Максимальний момент, Н м.")}};
}

workflow::CalculatedMotor calculatedMotor(const QStringList& ratings, const calc::NumberFormat& format)
{
    // The four strings go in unconverted and are parsed in the given format; a CalculationFailed
    // becomes a CommandError with status failed.
    try {
        return classwork::calculated({ratings[0].toStdString(), ratings[1].toStdString(), ratings[2].toStdString(),
                                      ratings[3].toStdString()},
                                     format);
    } catch (const classwork::CalculationFailed& failure) {
        throw CommandError{QString::fromUtf8(failure.what())};
    }
}

} // namespace cli
