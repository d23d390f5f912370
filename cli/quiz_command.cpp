// motorchar quiz VARIANTS.csv -o QUIZ.xml|.gift [--students] [--tolerance P]
// [--slips S]: the group's motors as a quiz for Moodle's question bank, as
// quiz::makeQuiz writes it.

#include "cli/class_list.h"
#include "cli/command.h"

#include "classwork/batch_messages.h"
#include "output/result_files.h"
#include "quiz/quiz.h"

namespace cli {
namespace {

// The output's extension decides the file format; a name quizFormatOf does not recognize, e.g.
// "quiz.txt", ends the command with misused before the class list is read.
quiz::QuizOptions quizOptions(CommandLine& line, const QString& output)
{
    QCommandLineParser& parser = line.parser();
    const calc::NumberFormat& format = line.numberFormat();
    quiz::QuizOptions options;
    const std::optional<quiz::QuizFormat> fileFormat = quiz::quizFormatOf(output.toStdString());
    if (!fileFormat)
        throw CommandError{QStringLiteral("файл тесту «%1» має бути .xml (Moodle XML) або .gift (GIFT)").arg(output),
                           misused};
    options.format = *fileFormat;
    // GIFT holds no datasets: a .gift file is the students' own variants.
    if (parser.isSet(QStringLiteral("students")) || options.format == quiz::QuizFormat::gift)
        options.kind = quiz::QuizKind::ownVariants;
    // Tolerance and slips are read in the command's number format; a QuizError from either is a
    // command line fault, status misused.
    try {
        if (parser.isSet(QStringLiteral("tolerance")))
            options.tolerance = quiz::readTolerance(parser.value(QStringLiteral("tolerance")).toStdString(), format);
        // Repeated --slips values are joined with ";", so "--slips 0,1 --slips 0,5" reads as
        // "0,1;0,5".
        if (parser.isSet(QStringLiteral("slips")))
            options.slipRows =
                quiz::readSlipRows(parser.values(QStringLiteral("slips")).join(QLatin1Char(';')).toStdString(), format);
    } catch (const quiz::QuizError& error) {
        throw CommandError{QString::fromUtf8(error.what()), misused};
    }
    return options;
}

// Each failure goes to standard error on its own line, before the command's final message.
void printFailures(const std::vector<std::string>& failures)
{
    for (const std::string& failure : failures)
        printTo(stderr, fromStd(failure) + QLatin1Char('\n'));
}

// After parsing, the steps run in this order: output path, quiz options, class list, quiz, file. A
// missing -o or a wrong extension or option thus fails before the list is read.
int writeQuiz(CommandLine& line)
{
    QCommandLineParser& parser = line.parser();
    line.addOutputOption(QStringLiteral("Файл тесту: .xml — Moodle XML, .gift — GIFT (лише власні варіанти студентів)."));
    parser.addOption({QStringLiteral("students"),
                      QStringLiteral("Власні варіанти студентів: категорія для кожної групи й студента з питанням про "
                                     "його двигун. Без нього — випадковий двигун списку в кожній спробі (обчислювані "
                                     "питання з наборами даних, до %1 двигунів).")
                          .arg(quiz::mostMotors)});
    // The defaults in the help are shown with a comma whatever the regional format, since the help
    // is built before parse() knows that format.
    const calc::NumberFormat example{','};
    parser.addOption({QStringLiteral("tolerance"),
                      QStringLiteral("Допуск відповіді, відсотків від правильної (типово %1).")
                          .arg(fromStd(quiz::tolerancePercentText(quiz::defaultTolerance(), example))),
                      QStringLiteral("відсотки")});
    parser.addOption({QStringLiteral("slips"),
                      QStringLiteral("Ковзання таблиці, для яких питати момент, через «;» або кількома --slips "
                                     "(типово «%1»).")
                          .arg(fromStd(quiz::slipRowsText(quiz::defaultSlipRows(), example))),
                      QStringLiteral("ковзання")});
    line.addSeparatorOption();
    const QStringList values = line.parse(
        QStringLiteral("Тест для банку питань Moodle з двигунів таблиці варіантів: W ном., W синхр., М ном., S ном., "
                       "S кр. і момент за формулою Клосса. Рядок, який не вдалося розрахувати, названо з причиною "
                       "і пропущено. Числа у файлі — з крапкою; --separator і регіональні налаштування стосуються "
                       "лише таблиці й параметрів команди."),
        {{QStringLiteral("ВАРІАНТИ.csv"),
          QStringLiteral("Таблиця варіантів: стовпці P, n_nom, n_sync, M_max, за бажання variant, student і group.")}});
    const QString output = line.requiredOutput();
    const quiz::QuizOptions options = quizOptions(line, output);
    // readClassList ends the command itself on a file that is no list.
    const std::vector<classwork::VariantRow> rows = readClassList(values[0]);
    quiz::Quiz made;
    // A QuizError here prints the failures it carries, then ends the command with its message and
    // status failed.
    try {
        made = quiz::makeQuiz(rows, line.numberFormat(), options);
    } catch (const quiz::QuizError& error) {
        printFailures(error.failures());
        throw CommandError{QString::fromUtf8(error.what())};
    }
    // Rows that failed are named, yet the quiz is still written from the rest.
    printFailures(made.failures);
    writing([&] { output::writeBytes(output, made.file); });
    // The file stays written; a non-empty summary is printed after it and the exit status becomes
    // failed (1).
    if (!made.summary.empty()) {
        printTo(stderr, QStringLiteral("motorchar: %1\n").arg(fromStd(made.summary)));
        return failed;
    }
    return done;
}

} // namespace

// Each option of this command that takes a value is listed, so commandOf does not take its value
// for the command's name; --students takes none and is left out.
const Command quizCommand = {"quiz", "ВАРІАНТИ.csv -o ТЕСТ.xml|.gift [--students]",
                             "тест для Moodle: випадковий двигун списку або власні варіанти студентів",
                             {QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("separator"),
                              QStringLiteral("tolerance"), QStringLiteral("slips")},
                             writeQuiz};

} // namespace cli
