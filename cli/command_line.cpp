#include "cli/command_line.h"

#include "cli/command.h"
#include "output/qt_texts.h"

#include <QApplication>
#include <QHashSeed>

namespace cli {
namespace {

// The commands in the order the top-level help lists them.
const Command* const commands[] = {&tableCommand, &solutionCommand, &reportCommand, &batchCommand,
                                   &variantsCommand, &quizCommand};

QString commandList()
{
    QString list;
    for (const Command* command : commands)
        list += QStringLiteral("  %1 %2   %3\n")
                    .arg(QString::fromUtf8(command->name), QString::fromUtf8(command->synopsis),
                         QString::fromUtf8(command->summary));
    return list;
}

// "table, report, batch, variants або quiz"
QString commandNames()
{
    QStringList names;
    for (const Command* command : commands)
        names << QString::fromUtf8(command->name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" або ") + last;
}

// The first value that is no option's: every command's options are known
// here, so that an option's value is not taken for the command.
QString commandOf(const QStringList& arguments)
{
    QCommandLineParser any;
    for (const char* name : {"h", "help", "v", "version"})
        any.addOption({QString::fromLatin1(name), QString()});
    QStringList valueOptions;
    for (const Command* command : commands)
        valueOptions += command->valueOptions;
    valueOptions.removeDuplicates();
    for (const QString& name : valueOptions)
        any.addOption({name, QString(), QStringLiteral("value")});
    any.parse(arguments);
    return any.positionalArguments().value(0);
}

int dispatch(CommandLine& line)
{
    QCommandLineParser& parser = line.parser();
    parser.setApplicationDescription(
        QStringLiteral("Механічна характеристика асинхронного двигуна. Без команди відкриває вікна; з командою рахує "
                       "без вікон.\n\nКоманди:\n")
        + commandList() + QStringLiteral("\n«motorchar КОМАНДА --help» описує команду."));
    parser.addPositionalArgument(QStringLiteral("команда"), commandNames() + QLatin1Char('.'));
    // Qt's own help option describes itself in English.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Показує цю довідку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показує версію програми."));
    parser.addOption(help);
    parser.addOption(version);
    const QString name = commandOf(line.arguments());
    if (name.isEmpty()) {
        parser.parse(line.arguments());
        if (parser.isSet(version))
            parser.showVersion();
        if (parser.isSet(help))
            parser.showHelp(done);
        throw CommandError{QStringLiteral("не вказано команду; «motorchar --help» перелічує команди"), misused};
    }
    parser.clearPositionalArguments();
    parser.addPositionalArgument(name, QStringLiteral("команда"), name);
    for (const Command* command : commands)
        if (name == QLatin1String(command->name))
            return command->run(line);
    throw CommandError{QStringLiteral("невідома команда «%1»; «motorchar --help» перелічує команди").arg(name),
                       misused};
}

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
    CommandLine line(QCoreApplication::arguments());
    try {
        return dispatch(line);
    } catch (const CommandError& error) {
        printTo(stderr, QStringLiteral("motorchar: %1\n").arg(error.message));
        return error.status;
    }
}

} // namespace cli
