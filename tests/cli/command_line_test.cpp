// The program run from the command line as a script would run it: each
// command's output against what the windows give for the same motor, the
// failures with their messages and statuses, and the batch of a whole group.

#include "calc/number_text.h"
#include "tests/support/motor_15kw.h"
#include "workflow/course.h"
#include "workflow/export.h"
#include "workflow/worked_solution.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <clocale>

namespace {

// status stays −1 when the program crashed or did not finish; err is decoded from UTF-8.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

const QString ukrainian = QStringLiteral("uk_UA.UTF-8");

// Whether the C library has the Ukrainian desktop's locale (`make test` generates it).
bool ukrainianLocaleGenerated()
{
    // newlocale yields null when the locale is not installed, and the handle is freed at once
    // because only its existence is checked.
    const locale_t locale = newlocale(LC_ALL_MASK, "uk_UA.UTF-8", locale_t(0));
    if (!locale)
        return false;
    freelocale(locale);
    return true;
}

// Under C.UTF-8 numbers have "." unless --separator says; under uk_UA, ",".
Run motorchar(const QStringList& arguments, const QString& folder = QString(),
              const QString& locale = QStringLiteral("C.UTF-8"))
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Setting LC_ALL decides the decimal separator the program assumes when --separator is absent.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));                   // no display needed
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MOTORCHAR), arguments);
    // Waits at most two minutes; on timeout an empty Run with status −1 makes the caller's checks
    // fail.
    if (!process.waitForFinished(120000))
        return {};
    // A crash also reports −1, which no expected status matches.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A missing file reads as "(missing)", so it never equals an expected empty output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString pdfText(const QString& path)
{
    QProcess process;
    // pdftotext writes to standard output ("-"). If the tool is absent the text is empty, and
    // every contains-check on it fails.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What the windows show for these ratings, through the same course.
workflow::CalculatedMotor windowsResult(const QStringList& ratings, char separator)
{
    // Builds the same course the windows run, with the same ratings and separator, so the
    // program's output is compared with it rather than with fixed texts.
    return workflow::calculateMotor(
        {ratings[0].toStdString(), ratings[1].toStdString(), ratings[2].toStdString(), ratings[3].toStdString()},
        {separator});
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    // Recreated before each test function by init(), so every test starts in an empty folder.
    std::unique_ptr<QTemporaryDir> folder;
    QString file(const QString& name) const { return folder->filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile out(file(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private slots:
    // The failures test relies on this folder being empty before it runs.
    void init() { folder = std::make_unique<QTemporaryDir>(); }

    void tableGivesTheWindowsTexts_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("format");
        const QStringList typical = {"15", "1460", "1500", "220"};
        for (const char* format : {"csv", "tsv", "json", "text"})
            QTest::addRow("15 kW, %s", format) << typical << "," << format;
        QTest::newRow("15 kW, point, csv") << typical << "." << "csv";
        QTest::newRow("0,55 kW, csv") << QStringList{"0,55", "2780", "3000", "3,9"} << "," << "csv";
        QTest::newRow("E forms, tsv") << QStringList{"1E4", "735", "750", "4E5"} << "," << "tsv";
        QTest::newRow("negative torque, json") << QStringList{"15", "1460", "1500", "-220"} << "," << "json";
    }

    void tableGivesTheWindowsTexts()
    {
        QFETCH(QStringList, ratings);
        QFETCH(QString, separator);
        QFETCH(QString, format);
        const Run run = motorchar(QStringList{"table"} + ratings
                                  + QStringList{"--separator", separator, "--format", format});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.err.isEmpty());
        const workflow::CalculatedMotor motor = windowsResult(ratings, separator.at(0).toLatin1());
        if (format == QLatin1String("csv")) {
            // CSV and TSV must match the exporters byte for byte, including the chosen separator.
            QCOMPARE(run.out, QByteArray::fromStdString(workflow::tableCsv(motor.cells, motor.numberFormat.decimalSeparator)));
        } else if (format == QLatin1String("tsv")) {
            QCOMPARE(run.out, QByteArray::fromStdString(workflow::tableTabSeparated(motor.cells)));
        } else {
            // Every text there, as a string in JSON, on its line in the text form.
            const QString out = QString::fromUtf8(run.out);
            // JSON writes every text as a quoted string, while the text form shows it bare, so one
            // substring check covers both.
            const auto quotedIfJson = [&](const std::string& text) {
                const QString shown = QString::fromStdString(text);
                return format == QLatin1String("json") ? QLatin1Char('"') + shown + QLatin1Char('"') : shown;
            };
            for (const std::string& text : motor.parameters)
                QVERIFY2(out.contains(quotedIfJson(text)), qPrintable(QString::fromStdString(text)));
            for (const std::string& cell : motor.cells)
                QVERIFY2(out.contains(quotedIfJson(cell)), qPrintable(QString::fromStdString(cell)));
        }
    }

    void textFormOfThe15kWMotor()
    {
        const Run run = motorchar({"table", "15", "1460", "1500", "220", "--separator", ","});
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        QVERIFY(lines.contains(QStringLiteral("Кутова синхронна частота W синхр. =            157,1 1/с")));
        QVERIFY(lines.contains(QStringLiteral("Ковзання критичне S кр. =                      0,1133")));
        // Each table column's line has the slip left-aligned in 6 places (a negative width in
        // QString::arg pads on the right) and W, n and M right-aligned in 12 each.
        for (const motor15kW::Column& c : motor15kW::table)
            QVERIFY2(lines.contains(QStringLiteral("%1%2%3%4")
                                        .arg(QString::fromUtf8(c.slip), -6)
                                        .arg(QString::fromUtf8(c.W), 12)
                                        .arg(QString::fromUtf8(c.n), 12)
                                        .arg(QString::fromUtf8(c.M), 12)),
                     c.slip);
    }

    // The worked solution of the motor `table` calculates, a line each.
    void solutionPrintsTheWorkedSolution_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QString>("separator"); // none: the regional settings' (".")
        // With no --separator under C.UTF-8 the program uses ".", so the expected result is built
        // with '.' too.
        QTest::newRow("15 1460 1500 220") << QStringList{"15", "1460", "1500", "220"} << "";
        QTest::newRow("0,55 2780 3000 3,9 --separator ,") << QStringList{"0,55", "2780", "3000", "3,9"} << ",";
        QTest::newRow("0.55 2780 3000 3.9 --separator .") << QStringList{"0.55", "2780", "3000", "3.9"} << ".";
        QTest::newRow("15 1460 1500 -220 --separator ,") << QStringList{"15", "1460", "1500", "-220"} << ",";
    }

    void solutionPrintsTheWorkedSolution()
    {
        QFETCH(QStringList, ratings);
        QFETCH(QString, separator);
        const QStringList options = separator.isEmpty() ? QStringList() : QStringList{"--separator", separator};
        const Run run = motorchar(QStringList{"solution"} + ratings + options);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.err.isEmpty());
        QByteArray expected;
        for (const std::string& line :
             workflow::workedSolution(windowsResult(ratings, separator.isEmpty() ? '.' : separator.at(0).toLatin1())))
            expected += QByteArray::fromStdString(line) + '\n';
        QCOMPARE(run.out, expected);
    }

    // Whatever `table` refuses, `solution` refuses in the same words and status.
    void solutionFailsAsTableFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Arguments that are wrong in different ways: a bad number, a torque below the rated one,
        // a zero rating, three values, a bad separator and an unknown option.
        for (const QStringList& arguments :
             {QStringList{"15", "14a", "1500", "220", "--separator", ","}, QStringList{"15", "1460", "1500", "50"},
              QStringList{"0", "1460", "1500", "220"}, QStringList{"15", "1460", "1500"},
              QStringList{"1", "2", "3", "4", "--separator", ";"}, QStringList{"1", "2", "3", "4", "--colour"}})
            QTest::newRow(qPrintable(arguments.join(QLatin1Char(' ')))) << arguments;
    }

    void solutionFailsAsTableFails()
    {
        QFETCH(QStringList, arguments);
        const Run table = motorchar(QStringList{"table"} + arguments);
        const Run solution = motorchar(QStringList{"solution"} + arguments);
        // Both commands must refuse with the same positive status and the same message, and print
        // nothing to standard output.
        QVERIFY(table.status > 0);
        QCOMPARE(solution.status, table.status);
        QCOMPARE(solution.err, table.err);
        QVERIFY(solution.out.isEmpty());
    }

    void reportWritesTheFileTheExtensionAsks()
    {
        const QStringList typical = {"report", "15", "1460", "1500", "220", "--separator", ","};
        // The output's extension alone picks the kind of file: PDF, CSV or PNG.
        QCOMPARE(motorchar(typical + QStringList{"-o", file("r.pdf")}).status, 0);
        QCOMPARE(motorchar(typical + QStringList{"-o", file("r.csv")}).status, 0);
        QCOMPARE(motorchar(typical + QStringList{"-o", file("r.png")}).status, 0);
        const QString text = pdfText(file("r.pdf"));
        for (const char* shown : {"15 кВт", "152,9 1/с", "98,116 Н м", "0,1133", "149,24", "49,22"})
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        const workflow::CalculatedMotor motor = windowsResult({"15", "1460", "1500", "220"}, ',');
        QCOMPARE(contents(file("r.csv")), QByteArray::fromStdString(workflow::tableCsv(motor.cells, ',')));
        // The PNG has the chart's fixed size, 788 by 496 pixels.
        QCOMPARE(QImage(file("r.png")).size(), QSize(788, 496));
    }

    // The figure's thousands grouped as the locale groups them, but never with
    // the decimal separator chosen: under C.UTF-8 "," groups thousands, and
    // with --separator "," a speed of "3,000" would read as three.
    void figuresThousandsNeverReadAsDecimals()
    {
        // With --axes n the speed axis reaches 3000 rpm at slip −1 (1500·(1 − (−1))), which gives
        // the thousands to group.
        const QStringList study = {"report", "15", "1460", "1500", "220", "--range=-1;2", "--axes", "n"};
        QCOMPARE(motorchar(study + QStringList{"--separator", ",", "-o", file("кома.pdf")}).status, 0);
        QCOMPARE(motorchar(study + QStringList{"--separator", ".", "-o", file("крапка.pdf")}).status, 0);
        const QString comma = pdfText(file("кома.pdf"));
        // With a decimal comma the thousands stay ungrouped; with a decimal point they are grouped
        // with the locale's comma.
        QVERIFY(!comma.contains(QStringLiteral("3,000")));
        QVERIFY(comma.contains(QStringLiteral("3000")));
        QVERIFY(pdfText(file("крапка.pdf")).contains(QStringLiteral("3,000")));
    }

    // Bad input: a clear message, a status, never a crash or a partial file.
    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Usage mistakes exit with status 2, and failures of the input, the calculation or the
        // files exit with 1. Each message is matched as a substring of standard error.
        QTest::newRow("no command") << QStringList{"--separator", ","} << 2 << "не вказано команду";
        QTest::newRow("unknown command") << QStringList{"tabel"} << 2 << "невідома команда «tabel»";
        QTest::newRow("unknown option") << QStringList{"table", "1", "2", "3", "4", "--colour"} << 2 << "colour";
        QTest::newRow("three values") << QStringList{"table", "15", "1460", "1500"} << 2 << "потрібно 4";
        QTest::newRow("five values") << QStringList{"table", "15", "1460", "1500", "220", "5"} << 2 << "отримано 5";
        QTest::newRow("bad separator") << QStringList{"table", "1", "2", "3", "4", "--separator", ";"} << 2 << "«;»";
        QTest::newRow("bad format") << QStringList{"table", "1", "2", "3", "4", "--format", "xml"} << 2 << "«xml»";
        QTest::newRow("not a number") << QStringList{"table", "15", "14a", "1500", "220", "--separator", ","} << 1
                                      << "motorchar: '14a' is not a valid floating point value.";
        QTest::newRow("point under comma")
            << QStringList{"table", "1.5", "1460", "1500", "220", "--separator", ","} << 1
            << "'1.5' is not a valid floating point value.";
        QTest::newRow("torque below rated") << QStringList{"table", "15", "1460", "1500", "50"} << 1
                                            << "motorchar: Invalid floating point operation.";
        QTest::newRow("zero rating") << QStringList{"table", "0", "1460", "1500", "220"} << 1 << "ненульовими";
        QTest::newRow("report without -o") << QStringList{"report", "15", "1460", "1500", "220"} << 2 << "-o";
        QTest::newRow("report of no kind") << QStringList{"report", "15", "1460", "1500", "220", "-o", "r.txt"} << 1
                                           << "unknown file type";
        QTest::newRow("report into no folder")
            << QStringList{"report", "15", "1460", "1500", "220", "-o", "missing/r.pdf"} << 1
            << "No such file or directory";
        QTest::newRow("variants without count") << QStringList{"variants"} << 2 << "--count";
        QTest::newRow("variants, count 0") << QStringList{"variants", "--count", "0"} << 2 << "--count";
        QTest::newRow("variants, bad seed") << QStringList{"variants", "--count", "3", "--seed", "x"} << 2 << "--seed";
        QTest::newRow("batch, no file") << QStringList{"batch", "none.csv", "-o", "out"} << 1 << "none.csv";
        QTest::newRow("quiz without -o") << QStringList{"quiz", "group.csv"} << 2 << "-o";
        QTest::newRow("quiz of no kind") << QStringList{"quiz", "group.csv", "-o", "q.txt"} << 2 << ".xml";
        QTest::newRow("quiz, tolerance 0") << QStringList{"quiz", "group.csv", "-o", "q.xml", "--tolerance", "0"} << 2
                                           << "допуск «0»";
        QTest::newRow("quiz, tolerance no number")
            << QStringList{"quiz", "group.csv", "-o", "q.xml", "--tolerance", "0.5", "--separator", ","} << 2
            << "допуск «0.5»";
        QTest::newRow("quiz, slip off the table")
            << QStringList{"quiz", "group.csv", "-o", "q.xml", "--slips", "0,12", "--separator", ","} << 2
            << "ковзання «0,12» немає в таблиці";
        QTest::newRow("quiz, no file") << QStringList{"quiz", "none.csv", "-o", "q.xml"} << 1 << "none.csv";
        const QStringList motor = {"table", "15", "1460", "1500", "220", "--separator", ","};
        QTest::newRow("voltage above the rated") << motor + QStringList{"--voltage", "0,9;1,5"} << 2
                                                 << "U/Uн = «1,5» не підходить: потрібне число від 0,1 до 1,2";
        QTest::newRow("rotor resistance below its own") << motor + QStringList{"--rotor", "0,5"} << 2
                                                        << "(R2 + Rд)/R2 = «0,5»";
        QTest::newRow("range backwards") << motor + QStringList{"--range=2;-1"} << 2 << "діапазон ковзань «2;-1»";
        QTest::newRow("points in CSV") << motor + QStringList{"--points", "bench.csv", "--format", "csv"} << 2
                                       << "text або json";
        QTest::newRow("points, no file") << motor + QStringList{"--points", "none.csv"} << 1 << "none.csv";
        QTest::newRow("points, measured what") << motor + QStringList{"--measured", "M"} << 2 << "--measured «M»";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Runs inside the test's folder, so relative outputs such as "r.txt" would land there.
        const Run run = motorchar(arguments, folder->path());
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // Hidden files count too, so not even a half-written or temporary file may remain after a
        // refusal.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The lab's study: the artificial characteristics over the whole curve,
    // their relations worked out, and the bench's points against the natural one.
    void studyOfTheTypicalMotor()
    {
        const QStringList motor = {"15", "1460", "1500", "220", "--separator", ","};
        // Four characteristics result: the natural one and one each for voltage 0,8, rotor ratio 2
        // and frequency 0,5, over slips −1 … 2.
        const QStringList family = {"--voltage", "0,8", "--rotor", "2", "--frequency", "0,5", "--range=-1;2"};
        const Run text = motorchar(QStringList{"table"} + motor + family);
        QCOMPARE(text.status, 0);
        const QString out = QString::fromUtf8(text.out);
        // Frequency 0,5 halves 1500 rpm to 750. In the last text, slip 0,10 gives n = 1500·(1 −
        // 0,1) = 1350.
        for (const char* expected : {"Природна характеристика", "Штучна характеристика: U/Uн = 0,8",
                                     "n синхр. = 750 об/хв, W синхр. = 78,55 1/с, М max. = 220 Н м, S кр. = 0,2266",
                                     "— генераторний режим", "— гальмування противмиканням",
                                     "0,10            141,39          1350         218,3"})
            QVERIFY2(out.contains(QString::fromUtf8(expected)), expected);
        // The slip 2,00 that ends the range starts one line in each of the four tables.
        QCOMPARE(out.count(QStringLiteral("\n2,00 ")), 4);

        const Run csv = motorchar(QStringList{"table"} + motor + family + QStringList{"--format", "csv"});
        // The CSV begins with a UTF-8 byte-order mark and CRLF line ends.
        QVERIFY(csv.out.startsWith("\xEF\xBB\xBFS;\"W (1/с), природна\""));
        QCOMPARE(csv.out.count("\r\n"), 62);

        const Run solution = motorchar(QStringList{"solution"} + motor + QStringList{"--rotor", "2"});
        // With rotor ratio 2 the solution ends by scaling the critical slip, 0,1133·2, and keeping
        // the maximum torque.
        QVERIFY(QString::fromUtf8(solution.out).endsWith(
            QStringLiteral("S' кр. = S кр. · (R2 + Rд)/R2 = 0,1133 · 2 = 0,2266\nМ' max. = М max. = 220 Н м\n"
                           "M' = 2 · М' max. / (S / S' кр. + S' кр. / S)\n")));

        QFile bench(file("стенд.csv"));
        QVERIFY(bench.open(QIODevice::WriteOnly));
        // The bench file has a header and the measured pairs of speed and torque.
        bench.write("n;M\r\n1440;120\r\n1200;190\r\n");
        bench.close();
        const Run points = motorchar(QStringList{"table"} + motor + QStringList{"--points", file("стенд.csv")});
        QCOMPARE(points.status, 0);
        QVERIFY(QString::fromUtf8(points.out).contains(QStringLiteral("Середнє відхилення: 6,9 %")));
        bench.open(QIODevice::WriteOnly);
        bench.write("1440;120\nx;1\n");
        bench.close();
        const Run faulty = motorchar(QStringList{"table"} + motor + QStringList{"--points", file("стенд.csv")});
        QCOMPARE(faulty.status, 1);
        QVERIFY(faulty.out.isEmpty());
        QVERIFY2(faulty.err.startsWith(QStringLiteral("рядок 2: «x» — не число\nmotorchar: виміряні точки")),
                 qPrintable(faulty.err));

        // The report goes on with the study; the CSV holds its tables, the PNG its figure.
        const QStringList report = QStringList{"report"} + motor + QStringList{"--voltage", "0,8", "--axes", "n"};
        QCOMPARE(motorchar(report + QStringList{"-o", file("звіт.pdf")}).status, 0);
        const QString pdf = pdfText(file("звіт.pdf"));
        for (const char* expected : {"Таблиця 2 – Штучна механічна характеристика: U/Uн = 0,8",
                                     "Рисунок 2 – Механічні характеристики асинхронного двигуна n = f(M)",
                                     "М' max. = М max. · (U/Uн)² = 220 · 0,8² = 140,8 Н м"})
            QVERIFY2(pdf.contains(QString::fromUtf8(expected)), expected);
        QCOMPARE(motorchar(report + QStringList{"-o", file("сімейство.csv")}).status, 0);
        // The report's CSV must equal what `table --format csv` prints for the same options.
        QCOMPARE(contents(file("сімейство.csv")),
                 motorchar(QStringList{"table"} + motor + QStringList{"--voltage", "0,8", "--format", "csv"}).out);
        QCOMPARE(motorchar(report + QStringList{"-o", file("сімейство.png")}).status, 0);
        QVERIFY(!QImage(file("сімейство.png")).isNull());
        // --axes M is refused as usage (status 2).
        QCOMPARE(motorchar(report + QStringList{"--axes", "M", "-o", file("x.pdf")}).status, 2);
    }

    void helpAndVersion()
    {
        const Run help = motorchar({"--help"});
        QCOMPARE(help.status, 0);
        // The general help lists the commands with their arguments, and each command has its own
        // help.
        QVERIFY(help.out.contains("variants --count N"));
        QVERIFY(help.out.contains("solution P n_nom n_sync M_max"));
        const Run tableHelp = motorchar({"table", "--help"});
        QCOMPARE(tableHelp.status, 0);
        QVERIFY(QString::fromUtf8(tableHelp.out).contains(QStringLiteral("Номінальна потужність, кВт.")));
        const Run solutionHelp = motorchar({"solution", "--help"});
        QCOMPARE(solutionHelp.status, 0);
        QVERIFY(QString::fromUtf8(solutionHelp.out).contains(QStringLiteral("Хід розрахунку")));
        const Run version = motorchar({"--version"});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("motorchar "));
    }

    void variantsAreRealisticDistinctAndRepeatable()
    {
        // The same seed must give the same bytes, and another seed a different list.
        const Run first = motorchar({"variants", "--count", "40", "--seed", "5", "--separator", ","});
        const Run again = motorchar({"variants", "--count", "40", "--seed", "5", "--separator", ","});
        const Run other = motorchar({"variants", "--count", "40", "--seed", "6", "--separator", ","});
        QCOMPARE(first.status, 0);
        QCOMPARE(first.out, again.out);
        QVERIFY(first.out != other.out);

        // The list starts with a byte-order mark and a header that batch and quiz read back.
        QVERIFY(first.out.startsWith("\xEF\xBB\xBFvariant;student;P;n_nom;n_sync;M_max\r\n"));
        const QStringList lines = QString::fromUtf8(first.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // 41 lines: the header and 40 variants.
        QCOMPARE(lines.size(), 41);
        const QStringList powers = {"0,75", "1,1", "1,5", "2,2", "3", "4", "5,5", "7,5", "11", "15",
                                    "18,5", "22", "30", "37", "45", "55", "75", "90", "110"};
        QSet<QString> motors;
        for (int i = 1; i < lines.size(); ++i) {
            QStringList fields = lines[i].split(QLatin1Char(';'));
            QCOMPARE(fields.size(), 6);
            for (QString& f : fields)
                f.remove(QLatin1Char('"'));
            QCOMPARE(fields[0], QString::number(i));
            QVERIFY2(powers.contains(fields[2]), qPrintable(lines[i]));
            const int sync = fields[4].toInt();
            QVERIFY2(QList<int>({3000, 1500, 1000, 750}).contains(sync), qPrintable(lines[i]));
            const double slip = 1 - fields[3].toDouble() / sync;
            // Rated slip between 1 % and 8,5 %, with a small margin for rounding.
            QVERIFY2(slip >= 0.0099 && slip <= 0.0851, qPrintable(lines[i]));
            // Rated torque is P·1000/(n/9.55), the same 9.55 as the calculation. For 15 kW at 1460
            // rpm that is about 98,1 N·m, and 220 N·m then gives an overload ratio of about 2,24.
            const double ratedTorque = QString(fields[2]).replace(',', '.').toDouble() * 1000 / (fields[3].toDouble() / 9.55);
            const double overload = fields[5].toDouble() / ratedTorque;
            QVERIFY2(overload > 1.9 && overload < 3.1, qPrintable(lines[i]));
            motors.insert(fields.mid(2).join(QLatin1Char(';')));
        }
        // All forty motors differ in their four ratings.
        QCOMPARE(motors.size(), 40);
    }

    // The teacher's course end to end: a group's variants, their reports
    // and the answer key, twice with the same bytes.
    void batchOfAGroup()
    {
        QCOMPARE(motorchar({"variants", "--count", "30", "--seed", "2026", "--separator", ",", "-o", file("group.csv")}).status, 0);
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("reports"), "--separator", ","});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.err.isEmpty()); // no progress bar where standard error is no terminal
        const QStringList reports = QDir(file("reports")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(reports.size(), 31); // thirty reports and the key
        // The generated list's student field is empty, so names carry the number alone.
        QVERIFY(reports.contains(QStringLiteral("варіант_30.pdf")));
        QVERIFY(pdfText(file("reports/варіант_7.pdf")).contains(QStringLiteral("Варіант 7")));
        QVERIFY(pdfText(file("reports/key.pdf")).contains(QStringLiteral("Варіант 30")));
        const QList<QByteArray> key = contents(file("reports/key.csv")).split('\n');
        QCOMPARE(key.size(), 32); // header, thirty rows, the end
        QCOMPARE(key[0].count(';'), 70); // 2 + 4 + 5 + 60 columns

        // A second batch of the same list into another folder must give every file byte for byte,
        // so nothing varies from run to run.
        QCOMPARE(motorchar({"batch", file("group.csv"), "-o", file("again"), "--separator", ","}).status, 0);
        for (const QString& name : QDir(file("reports")).entryList(QDir::Files))
            QVERIFY2(contents(file("reports/" + name)) == contents(file("again/" + name)), qPrintable(name));
    }

    void batchReportsEachFailedRowAndWritesTheOthers()
    {
        writeFile("group.csv", "\xEF\xBB\xBFvariant;student;P;n_nom;n_sync;M_max\r\n"
                               "1;Петренко І.;15;1460;1500;220\r\n"
                               "2;Коваль;\"1,5,0\";1460;1500;220\r\n"
                               "3;Бойко;15;1460;1500;50\r\n"
                               "4;Гнатюк;15;1460;1500;220;9\r\n"
                               "5;\"Лисенко; Н.\";4;1430;1500;70\r\n");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("out"), "--separator", ","});
        // One failed row sets status 1, yet the good rows' reports and the key are still written.
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("рядок 3: '1,5,0' is not a valid floating point value.\n")), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("рядок 4: Invalid floating point operation.\n")));
        QVERIFY(run.err.contains(QStringLiteral("рядок 5: забагато полів")));
        // The ";" taken from inside quotes stays in the file name.
        QCOMPARE(QDir(file("out")).entryList({"*.pdf"}, QDir::Files, QDir::Name),
                 QStringList({"key.pdf", "варіант_1_Петренко_І..pdf", "варіант_5_Лисенко;_Н..pdf"}));
    }

    void batchRefusesFilesThatAreNoTableOfVariants_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "файл порожній";
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF\r\n") << "файл порожній";
        QTest::newRow("missing column") << QByteArray("P;n_nom;M_max\n15;1460;220\n") << "немає стовпця «n_sync»";
        QTest::newRow("a header alone")
            << QByteArray("\xEF\xBB\xBFvariant;student;P;n_nom;n_sync;M_max\r\n") << "немає жодного варіанта";
        // Rows a spreadsheet keeps below a table once they were touched.
        QTest::newRow("a header and empty rows")
            << QByteArray("variant;student;P;n_nom;n_sync;M_max\r\n;;;;;\r\n;;;;;\r\n") << "немає жодного варіанта";
    }

    void batchRefusesFilesThatAreNoTableOfVariants()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        writeFile("group.csv", file);
        const Run run = motorchar({"batch", this->file("group.csv"), "-o", this->file("out")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A refused list leaves no output folder behind.
        QVERIFY(!QDir(this->file("out")).exists());
    }

    // Commas between fields, a point for decimals, columns in another order, LF.
    void batchReadsOtherSpreadsheetsForms()
    {
        // The header's field separator is ",", and the name with a comma is quoted.
        writeFile("group.csv", "M_max,n_sync,n_nom,P,student\n220,1500,1460,15,\"Шевченко, Т.\"\n");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("out"), "--separator", "."});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // With no variant column, the name starts from the row's line.
        QVERIFY(QFile::exists(file("out/рядок_2_Шевченко,_Т..pdf")));
        // The key uses the list's own field separator, so the name with a comma stays quoted
        // there.
        QVERIFY(contents(file("out/key.csv")).contains("\"Шевченко, Т.\",15,1460,1500,220,\"152.9\""));
    }

    // A group's quizzes for Moodle: the randomised one, the students' own
    // variants as Moodle XML and as GIFT, the same bytes again.
    void quizOfAGroup()
    {
        QCOMPARE(motorchar({"variants", "--count", "30", "--seed", "2026", "--separator", ",", "-o", file("group.csv")}).status, 0);
        const QStringList list = {"quiz", file("group.csv"), "--separator", ","};
        // Each output is written twice, and the second run over an existing file must also
        // succeed.
        for (const QString& name : QStringList{"random.xml", "own.xml", "own.gift"}) {
            QStringList arguments = list + QStringList{"-o", file(name)};
            if (name == QLatin1String("own.xml"))
                arguments << "--students";
            const Run run = motorchar(arguments);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QVERIFY(run.err.isEmpty());
            QVERIFY(run.out.isEmpty());
            QCOMPARE(motorchar(arguments).status, 0);
        }
        const QByteArray random = contents(file("random.xml"));
        QVERIFY(random.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>"));
        // Nine calculated questions; the dataset items add up to 9 × 4 × 30.
        QCOMPARE(random.count("<question type=\"calculated\">"), 9);
        QCOMPARE(random.count("<dataset_item>"), 9 * 4 * 30);
        QCOMPARE(contents(file("own.xml")).count("<question type=\"cloze\">"), 30);
        const QByteArray gift = contents(file("own.gift"));
        // The GIFT file has no byte-order mark.
        QVERIFY(!gift.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(gift.count("$CATEGORY: $course$/top/"), 30);
        QCOMPARE(gift.count("{#"), 30 * 9);
        // Other slips, another tolerance, and the numbers with "." whatever the list's separator.
        const Run chosen = motorchar({"quiz", file("group.csv"), "-o", file("chosen.gift"), "--separator", ",",
                                      "--tolerance", "0,5", "--slips", "0,05", "--slips", "0,5;1"});
        QVERIFY2(chosen.status == 0, qPrintable(chosen.err));
        const QByteArray chosenGift = contents(file("chosen.gift"));
        QCOMPARE(chosenGift.count("{#"), 30 * 8);
        QVERIFY(chosenGift.contains("M при S \\= 0.05::"));
        QVERIFY(chosenGift.contains("M при S \\= 1.00::"));
        // Under uk_UA with no --separator the output must equal the run with "," given, byte for
        // byte.
        if (ukrainianLocaleGenerated()) {
            QCOMPARE(motorchar({"quiz", file("group.csv"), "-o", file("local.xml")}, {}, ukrainian).status, 0);
            QCOMPARE(contents(file("local.xml")), random);
        }
    }

    // Rows that do not calculate are named and left out; a list Moodle
    // cannot take, or one with no motor, writes nothing.
    void quizLeavesOutFailedRowsAndRefusesWhatMoodleCannotTake()
    {
        writeFile("group.csv", "variant;student;P;n_nom;n_sync;M_max\r\n"
                               "1;\"<script>alert(1)</script>\";15;1460;1500;220\r\n"
                               "2;\"{1:NUMERICAL:=1:100}\";\"1,5,0\";1460;1500;220\r\n"
                               "3;Бойко;15;1460;1500;50\r\n");
        const Run run = motorchar({"quiz", file("group.csv"), "-o", file("own.xml"), "--students", "--separator", ","});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("рядок 3: '1,5,0' is not a valid floating point value.\n")), qPrintable(run.err));
        QVERIFY(run.err.contains(QStringLiteral("рядок 4: Invalid floating point operation.\n")));
        QVERIFY(run.err.contains(QStringLiteral("motorchar: 2 з 3 рядків не розраховано\n")));
        const QByteArray own = contents(file("own.xml"));
        QCOMPARE(own.count("<question type=\"cloze\">"), 1);
        // The name's angle brackets come out as "&amp;lt;" and "&amp;gt;", so no tag survives into
        // the question text.
        QVERIFY(!own.contains("<script"));
        QVERIFY(own.contains("&amp;lt;script&amp;gt;"));

        QByteArray many = "P;n_nom;n_sync;M_max\n";
        // 101 motors with speeds cycling through 1400 … 1489 and torques from 200 to 300.
        for (int i = 0; i < 101; ++i)
            many += "15;" + QByteArray::number(1400 + i % 90) + ";1500;" + QByteArray::number(200 + i) + "\n";
        writeFile("many.csv", many);
        const Run tooMany = motorchar({"quiz", file("many.csv"), "-o", file("many.xml")});
        QCOMPARE(tooMany.status, 1);
        // Moodle XML takes at most 100 motors and is not written past that, while GIFT takes the
        // same list.
        QVERIFY2(tooMany.err.contains(QStringLiteral("не більше 100")), qPrintable(tooMany.err));
        QVERIFY(!QFile::exists(file("many.xml")));
        QCOMPARE(motorchar({"quiz", file("many.csv"), "-o", file("many.gift")}).status, 0);

        // Every row fails, so there is nothing to write, and the status is 1.
        writeFile("none.csv", "P;n_nom;n_sync;M_max\n15;1460;1500;50\n");
        const Run none = motorchar({"quiz", file("none.csv"), "-o", file("none.xml")});
        QCOMPARE(none.status, 1);
        QVERIFY2(none.err.contains(QStringLiteral("рядок 2: Invalid floating point operation.\nmotorchar: у списку немає "
                                                  "жодного двигуна")),
                 qPrintable(none.err));
        QVERIFY(!QFile::exists(file("none.xml")));
    }

    // --- class lists as spreadsheets save them, on a Ukrainian desktop ---

    void variantsAreTheSameUnderTheUkrainianLocale()
    {
        if (!ukrainianLocaleGenerated())
            QSKIP("uk_UA.UTF-8 is not generated here (make test generates it)");
        // Under uk_UA without --separator the list must equal the one with "," given.
        const Run local = motorchar({"variants", "--count", "40", "--seed", "5"}, {}, ukrainian);
        const Run plain = motorchar({"variants", "--count", "40", "--seed", "5", "--separator", ","});
        QVERIFY2(local.status == 0, qPrintable(local.err));
        QCOMPARE(local.out, plain.out);
    }

    // "CSV" from a spreadsheet on a Ukrainian Windows: windows-1251.
    void batchReadsAListSavedInWindows1251()
    {
        // The header and names in windows-1251 bytes, which are not valid UTF-8.
        writeFile("group.csv", "\xE2\xE0\xF0\xB3\xE0\xED\xF2;\xF1\xF2\xF3\xE4\xE5\xED\xF2;P;n_nom;n_sync;M_max\r\n"
                               "1;\xCF\xE5\xF2\xF0\xE5\xED\xEA\xEE \xB2\xE2\xE0\xED;15;1460;1500;220\r\n"
                               "2;\xA5\xF3\xE4\xE7\xFC \xAA\xE2\xE3\xE5\xED\xB3\xFF;5,5;1440;1500;110\r\n");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("out")}, {}, ukrainian);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // The encoding notice goes to standard error while the status stays 0.
        QCOMPARE(run.err, QStringLiteral("motorchar: файл \"%1\" не в UTF-8, прочитано як windows-1251\n").arg(file("group.csv")));
        QCOMPARE(QDir(file("out")).entryList({"*.pdf"}, QDir::Files, QDir::Name),
                 QStringList({"key.pdf", "варіант_1_Петренко_Іван.pdf", "варіант_2_Ґудзь_Євгенія.pdf"}));
        // The quiz reads the list the same way.
        const Run quiz = motorchar({"quiz", file("group.csv"), "-o", file("own.gift")}, {}, ukrainian);
        QVERIFY2(quiz.status == 0, qPrintable(quiz.err));
        QVERIFY(quiz.err.contains(QStringLiteral("прочитано як windows-1251")));
        QVERIFY(contents(file("own.gift")).contains("Варіант 2 — Ґудзь Євгенія (рядок 3)"));
        // GIFT writes numbers with "." even when the list holds "5,5".
        QVERIFY(contents(file("own.gift")).contains("Рн \\= 5.5 кВт"));
        QVERIFY(pdfText(file("out/варіант_2_Ґудзь_Євгенія.pdf")).contains(QStringLiteral("Варіант 2 — Ґудзь Євгенія")));
        const QString key = QString::fromUtf8(contents(file("out/key.csv")));
        QVERIFY2(key.contains(QStringLiteral("\r\n1;Петренко Іван;15;1460;1500;220;")), qPrintable(key));
        QVERIFY2(key.contains(QStringLiteral("\r\n2;Ґудзь Євгенія;\"5,5\";1440;1500;110;")), qPrintable(key));
    }

    // A name a spreadsheet would run as a formula goes into the key as text;
    // a negative torque stays a number.
    void batchWritesFormulasIntoTheKeyAsText()
    {
        // Names starting with "=", "+", "@" and "-", one of them quoted with doubled quotes
        // inside.
        writeFile("group.csv", "\xEF\xBB\xBFvariant;student;P;n_nom;n_sync;M_max\r\n"
                               "1;\"=HYPERLINK(\"\"http://x\"\";\"\"клік\"\")\";15;1460;1500;220\r\n"
                               "2;+380 50 123 45 67;15;1460;1500;220\r\n"
                               "3;@SUM(A1);15;1460;1500;220\r\n"
                               "4;-Коваль;15;1460;1500;-220\r\n");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("out")}, {}, ukrainian);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QStringList key = QString::fromUtf8(contents(file("out/key.csv"))).split(QStringLiteral("\r\n"));
        // Each such name gets a leading apostrophe in the key.
        QVERIFY2(key[1].startsWith(QStringLiteral("1;\"'=HYPERLINK(\"\"http://x\"\";\"\"клік\"\")\";15;")), qPrintable(key[1]));
        QVERIFY2(key[2].startsWith(QStringLiteral("2;'+380 50 123 45 67;15;")), qPrintable(key[2]));
        QVERIFY2(key[3].startsWith(QStringLiteral("3;'@SUM(A1);15;")), qPrintable(key[3]));
        // The torque −220 keeps no apostrophe and stays a number.
        QVERIFY2(key[4].startsWith(QStringLiteral("4;'-Коваль;15;1460;1500;-220;")), qPrintable(key[4]));
        QVERIFY2(key[4].contains(QStringLiteral(";\"-")), qPrintable(key[4])); // negative table texts, unguarded
        QVERIFY(QFile::exists(file("out/варіант_4_-Коваль.pdf")));
    }

    // A full name in Cyrillic, 260 letters (520 bytes), twice: each report
    // gets a name of 100 whole letters and signs (200 bytes at most), the
    // key the name whole.
    void batchShortensALongName()
    {
        // "Ї" is one UTF-16 unit and 2 UTF-8 bytes, so 260 letters are 520 bytes.
        const QByteArray name = QStringLiteral("Ї").repeated(260).toUtf8();
        writeFile("group.csv", "variant;student;P;n_nom;n_sync;M_max\r\n1;" + name + ";15;1460;1500;220\r\n1;" + name
                                   + ";4;1430;1500;70\r\n");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("out")}, {}, ukrainian);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QStringList reports = QDir(file("out")).entryList({"варіант_1_*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(reports.size(), 2);
        for (const QString& report : reports) {
            // QString::size counts UTF-16 units, which here equal characters.
            QVERIFY2(report.size() == 100 && report.toUtf8().size() <= 200, qPrintable(report));
            // The first name ends on its letters, and the second on its line tag.
            QVERIFY2(report.endsWith(QStringLiteral("Ї.pdf")) || report.endsWith(QStringLiteral("_рядок_3.pdf")),
                     qPrintable(report));
        }
        QVERIFY(contents(file("out/key.csv")).contains(";" + name + ";"));
    }

    void batchIntoAFolderThatCannotBeMade()
    {
        writeFile("group.csv", "P;n_nom;n_sync;M_max\r\n15;1460;1500;220\r\n");
        // A file named "plain" stands where the output folder's parent would be.
        writeFile("plain", "a file, not a folder");
        const Run run = motorchar({"batch", file("group.csv"), "-o", file("plain/out")});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("не вдалося створити теку")), qPrintable(run.err));
    }
};

// QTEST_MAIN supplies main(). The moc output is included because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
