// Results leaving the program: the files of "Зберігти як ...", the printed
// report and the table on the clipboard, read back the way other programs
// read them, for a few motors; and every way a save can fail.

#include "calc/number_text.h"
#include "output/png_picture.h"
#include "output/report_page.h"
#include "report/report_layout.h"
#include "tests/support/typical_course.h"
#include "tests/support/tool_output.h"
#include "tests/support/window_test.h"
#include "ui/application.h"
#include "ui/output_commands.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_title_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"
#include "workflow/worked_solution.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>

using ui::MotorApplication;

namespace {

// The text as laid out on the page, line by line.
QString pdfText(const QString& path)
{
    return course::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// One page's text, its words each one space apart: a line the page wrapped
// reads as it was given.
QString pdfPageWords(const QString& path, int page)
{
    const QString number = QString::number(page);
    return course::toolOutput(QStringLiteral("pdftotext"),
                              {QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, QStringLiteral("-")})
        .simplified();
}

int pdfPages(const QString& path)
{
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages: +(\\d+)\\n"))
                                              .match(course::toolOutput(QStringLiteral("pdfinfo"), {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Files in a folder, temporary files of a failed save included.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// For its lifetime, the process meets file permissions as any user does,
// even as root (as in CI): root passes every permission check through two
// capabilities, lowered here from its effective set and raised again after.
class WithoutPermissionOverride {
public:
    WithoutPermissionOverride()
    {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~WithoutPermissionOverride() { syscall(SYS_capset, &m_header, m_saved); }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

// What the report of the 15 kW motor must say, written down: each rating and
// parameter on its line with its unit, and the table's rows with theirs.
// Returns what is missing from `text`, or nothing.
QString missingFromThe15kWReport(const QString& text)
{
    const char* lines[][2] = {
        {"Номінальна потужність двигуна Рн =", "15 кВт"},
        {"Номінальна частота обертання n ном. =", "1460 об/хв"},
        {"Синхронна частота обертання n синхр. =", "1500 об/хв"},
        {"Момент максимальний М max. =", "220 Н м"},
        {"Кутова номінальна частота W ном. =", "152,9 1/с"},
        {"Кутова синхронна частота W синхр. =", "157,1 1/с"},
        {"Момент номінальний М ном. =", "98,116 Н м"},
        {"Ковзання номінальне S ном. =", "0,02667"},
        {"Ковзання критичне S кр. =", "0,1133"},
        {"S", "0,05 +0,10 +0,15 +0,20 +0,25 +0,30 +0,35 +0,40 +0,45 +0,50"},
        {"W, 1/с", "149,24 +141,39 +133,53 +125,68 +117,82 +109,97 +102,11 +94,26 +86,405 +78,55"},
        {"n, об/хв", "1425 +1350 +1275 +1200 +1125 +1050 +975 +900 +825 +750"},
        {"M, Н м", "162,52 +218,3 +211,61 +188,7 +165,43 +145,43 +128,92 +115,37 +104,18 +94,834"},
        {"S", "0,55 +0,60 +0,65 +0,70 +0,75 +0,80 +0,85 +0,90 +0,95 +1,00"},
        {"W, 1/с", "70,695 +62,84 +54,985 +47,13 +39,275 +31,42 +23,565 +15,71 +7,855 +0"},
        {"n, об/хв", "675 +600 +525 +450 +375 +300 +225 +150 +75 +0"},
        {"M, Н м", "86,95 +80,226 +74,434 +69,399 +64,986 +61,09 +57,626 +54,527 +51,74 +49,22"},
    };
    QStringList missing;
    qsizetype at = 0;
    for (const auto& [label, values] : lines) {
        // The label's words as laid out, then the values (a "+" stands for the
        // run of spaces between columns) to the end of the line.
        const QString pattern = QStringLiteral("^ *")
            + QRegularExpression::escape(QString::fromUtf8(label)).replace(QStringLiteral("\\ "), QStringLiteral(" +"))
            + QStringLiteral(" +") + QString::fromUtf8(values) + QStringLiteral(" *$");
        const QRegularExpressionMatch match =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text, at);
        if (!match.hasMatch())
            missing << QStringLiteral("%1 %2").arg(QString::fromUtf8(label), QString::fromUtf8(values));
        else
            at = match.capturedEnd();
    }
    return missing.isEmpty() ? QString() : missing.join(QLatin1Char('\n')) + QStringLiteral("\nin:\n") + text;
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MotorApplication> program;
    std::unique_ptr<QTemporaryDir> folder;
    QStringList errors;
    QStringList suggestions;
    QList<output::ResultFile> kinds;

    MainWindow& main() { return program->mainWindow(); }
    SummarySheet& sheet() { return program->summarySheet(); }

    void calculate(const QStringList& ratings) { course::calculateAndPlot(*program, ratings); }

    // "Зберігти як ..." answered with `path`.
    void saveAs(const QString& path)
    {
        program->output().setFileChooser([this, path](QWidget*, const QString& suggested, output::ResultFile kind) {
            suggestions << suggested;
            kinds << kind;
            return path;
        });
        main().saveAsAction->trigger();
    }

    QString file(const QString& name) const { return folder->filePath(name); }

    // "Друкувати" on a printer that writes a PDF file, whole once the printer ends.
    void printToPdf(const QString& path)
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(output::reportPageLayout());
        ui::printReport(printer, *program->workflow().calculatedMotor(), {});
    }

    // What the program last told screen readers a command did.
    QString announced()
    {
        const QWidget* announcer = main().findChild<QWidget*>(QStringLiteral("Announcer"));
        return announcer ? announcer->accessibleName() : QStringLiteral("(no announcer)");
    }

    // What the summary sheet shows, in the order the report lays it out:
    // ratings, parameters, then each block's slips and W, n, M rows.
    QStringList shownTextsInReportOrder()
    {
        QStringList texts;
        for (QLabel* field : {sheet().ratedPowerField, sheet().ratedSpeedField, sheet().synchronousSpeedField,
                              sheet().maximumTorqueField, sheet().omegaRatedField, sheet().omegaSynchronousField,
                              sheet().ratedTorqueField, sheet().ratedSlipField, sheet().criticalSlipField})
            texts << field->text();
        for (std::size_t firstRow : {std::size_t{1}, std::size_t{11}})
            for (int quantity = -1; quantity < 3; ++quantity)
                for (std::size_t row = firstRow; row < firstRow + 10; ++row)
                    texts << (quantity < 0 ? QString::fromStdString(workflow::slipHeader(row))
                                           : sheet().cells[workflow::cellIndex(row, workflow::Quantity(quantity))]->text());
        return texts;
    }

    // Tab-separated lines of the table a window shows.
    static QString shownTableText(const std::array<QLabel*, workflow::cellCount>& cells)
    {
        QString text = QStringLiteral("S\tW (1/с)\tn (об/хв)\tM (Н м)\n");
        for (std::size_t row = 1; row <= workflow::tableRows; ++row) {
            text += QString::fromStdString(workflow::slipHeader(row));
            for (auto q : {workflow::Quantity::W, workflow::Quantity::n, workflow::Quantity::M})
                text += QLatin1Char('\t') + cells[workflow::cellIndex(row, q)]->text();
            text += QLatin1Char('\n');
        }
        return text;
    }

private slots:
    void init()
    {
        program = course::startProgram(errors);
        folder = std::make_unique<QTemporaryDir>();
        suggestions.clear();
        kinds.clear();
    }

    void cleanup()
    {
        program.reset();
    }

    void filesHoldExactlyTheShownTexts_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::newRow("15 kW") << QStringList{"15", "1460", "1500", "220"};
        QTest::newRow("0,55 kW two-pole") << QStringList{"0,55", "2780", "3000", "3,9"};
        QTest::newRow("large, texts in E form") << QStringList{"1E4", "735", "750", "4E5"};
    }

    void filesHoldExactlyTheShownTexts()
    {
        QFETCH(QStringList, ratings);
        calculate(ratings);
        saveAs(file(QStringLiteral("report.pdf")));
        saveAs(file(QStringLiteral("table.CSV")));
        saveAs(file(QStringLiteral("chart.png")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

        // The report's text holds every shown text, in order.
        const QString text = pdfText(file(QStringLiteral("report.pdf")));
        qsizetype at = 0;
        for (const QString& shown : shownTextsInReportOrder()) {
            const qsizetype found = text.indexOf(shown, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("\"%1\" not after position %2").arg(shown).arg(at)));
            at = found + shown.size();
        }
        const QString info = course::toolOutput(QStringLiteral("pdfinfo"), {file(QStringLiteral("report.pdf"))});
        const auto laidOut = report::reportLayout(
            report::reportDocument(*program->workflow().calculatedMotor(), "", report::ReportTitle{}));
        QCOMPARE(pdfPages(file(QStringLiteral("report.pdf"))), int(laidOut.size()));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        const QStringList fonts = course::toolOutput(QStringLiteral("pdffonts"), {file(QStringLiteral("report.pdf"))})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts)
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +(yes|no) "))), qPrintable(font));

        // The CSV read back line by line is the shown table.
        const QByteArray csv = contents(file(QStringLiteral("table.CSV")));
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        QString asTabs = QString::fromUtf8(csv.mid(3));
        QVERIFY(asTabs.endsWith(QStringLiteral("\r\n")));
        // No field holds a quote or a ";": the quotes only keep numbers whole.
        asTabs.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char(';'), QLatin1Char('\t')).remove(QLatin1Char('"'));
        QCOMPARE(asTabs, shownTableText(sheet().cells));

        // The PNG is the picture "Копіювати графік" copies.
        const QImage png(file(QStringLiteral("chart.png")));
        QCOMPARE(png.size(), QSize(788, 496));
        QCOMPARE(png, program->chartWindow().picture().convertToFormat(png.format()));
    }

    // "Дані звіту ...": the fields typed there, kept between runs, begin
    // every report saved, document and PDF; cancelling keeps what was there.
    void reportTitleIsKeptAndBeginsTheDocument()
    {
        calculate({"15", "1460", "1500", "220"});
        const auto answerWindow = [](const std::function<void(ReportTitleWindow&)>& answer) {
            QTimer::singleShot(0, [answer] {
                auto* window = qobject_cast<ReportTitleWindow*>(QApplication::activeModalWidget());
                QVERIFY(window);
                answer(*window);
            });
        };
        answerWindow([](ReportTitleWindow& window) {
            QLineEdit* student = window.findChild<QLineEdit*>(QStringLiteral("student"));
            QVERIFY(student);
            // A screen reader names each field by its label.
            QCOMPARE(QAccessible::queryAccessibleInterface(student)->text(QAccessible::Name),
                     QStringLiteral("Студент (прізвище та ініціали):"));
            QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("topic"))->text(),
                     QString::fromUtf8(report::defaultReportTopic));
            student->setText(QStringLiteral("Петренко\tІван"));
            window.findChild<QLineEdit*>(QStringLiteral("group"))->setText(QStringLiteral("ЕМ-21"));
            QTest::keyClick(student, Qt::Key_Return);
        });
        main().reportTitleAction->trigger();
        QVERIFY(!QApplication::activeModalWidget());

        answerWindow([](ReportTitleWindow& window) {
            QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("student"))->text(), QStringLiteral("Петренко\tІван"));
            window.findChild<QLineEdit*>(QStringLiteral("group"))->setText(QStringLiteral("інша"));
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        main().reportTitleAction->trigger();

        saveAs(file(QStringLiteral("звіт.odt")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        const QString content = course::toolOutput(QStringLiteral("unzip"),
                                                   {QStringLiteral("-p"), file(QStringLiteral("звіт.odt")),
                                                    QStringLiteral("content.xml")});
        QVERIFY(content.contains(QStringLiteral(">Виконав: студент(ка) групи ЕМ-21<")));
        QVERIFY(content.contains(QStringLiteral(">Петренко Іван<")));
        saveAs(file(QStringLiteral("звіт.pdf")));
        const QString titlePage = pdfPageWords(file(QStringLiteral("звіт.pdf")), 1);
        QVERIFY2(titlePage.contains(QStringLiteral("Виконав: студент(ка) групи ЕМ-21 Петренко Іван")), qPrintable(titlePage));
    }

    // The document's picture reads back pixel for pixel, each channel in its
    // place, from rows of any width.
    void documentsPictureKeepsEveryPixel()
    {
        QImage picture(37, 5, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7, y * 50, 255 - x * 3));
        const QImage read = QImage::fromData(output::quickPng(picture), "PNG");
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
    }

    void reportAndPrintedPageSayEveryValueWithItsUnit()
    {
        calculate({"15", "1460", "1500", "220"});
        saveAs(file(QStringLiteral("report.pdf")));
        printToPdf(file(QStringLiteral("printed.pdf")));
        for (const char* name : {"report.pdf", "printed.pdf"}) {
            const QString missing = missingFromThe15kWReport(pdfText(file(QString::fromLatin1(name))));
            QVERIFY2(missing.isEmpty(), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + missing));
        }
        // And the printer gets the very page the file holds.
        QCOMPARE(pdfText(file(QStringLiteral("printed.pdf"))), pdfText(file(QStringLiteral("report.pdf"))));
    }

    // The report's worked solution, heading and every line, saved and
    // printed alike; the answer key's pages stay one per motor, without it.
    void reportBeginsWithItsTitlePageThenWorksTheSolution_data()
    {
        QTest::addColumn<QStringList>("ratings");
        QTest::newRow("15 kW") << QStringList{"15", "1460", "1500", "220"};
        QTest::newRow("large, texts in E form") << QStringList{"1E4", "735", "750", "4E5"};
    }

    // The title page alone first; the calculation worked out after the
    // data, on the pages that follow.
    void reportBeginsWithItsTitlePageThenWorksTheSolution()
    {
        QFETCH(QStringList, ratings);
        calculate(ratings);
        const workflow::CalculatedMotor& motor = *program->workflow().calculatedMotor();
        saveAs(file(QStringLiteral("report.pdf")));
        printToPdf(file(QStringLiteral("printed.pdf")));
        const QString heading = QStringLiteral("Хід розрахунку");
        for (const char* name : {"report.pdf", "printed.pdf"}) {
            const QString path = file(QString::fromLatin1(name));
            const int pages = pdfPages(path);
            QVERIFY2(pages >= 3, name);
            const QString titlePage = pdfPageWords(path, 1);
            QVERIFY2(titlePage.contains(QStringLiteral("Лабораторна робота №")) && !titlePage.contains(heading),
                     qPrintable(titlePage));
            QString page;
            for (int number = 2; number <= pages; ++number)
                page += pdfPageWords(path, number) + QLatin1Char(' ');
            qsizetype at = page.indexOf(heading);
            QVERIFY2(at > page.indexOf(QStringLiteral("Ковзання критичне")), qPrintable(page));
            for (const std::string& line : workflow::workedSolution(motor)) {
                const QString words = QString::fromStdString(line).simplified();
                const qsizetype found = page.indexOf(words, at);
                QVERIFY2(found >= 0, qPrintable(QStringLiteral("%1: \"%2\" not after position %3 in:\n%4")
                                                    .arg(QString::fromLatin1(name), words)
                                                    .arg(at)
                                                    .arg(page)));
                at = found + words.size();
            }
        }

        const QString key = file(QStringLiteral("key.pdf"));
        const auto keyPage = [&](const QString& subtitle) {
            return output::Results{motor, output::ChartView{}, subtitle, {}, QDateTime(), false};
        };
        output::writeReports(key, {keyPage(QStringLiteral("Варіант 1")), keyPage(QStringLiteral("Варіант 2"))});
        QCOMPARE(pdfPages(key), 2);
        for (int page : {1, 2}) {
            const QString words = pdfPageWords(key, page);
            QVERIFY2(words.contains(QStringLiteral("Варіант %1").arg(page)) && !words.contains(heading),
                     qPrintable(words));
        }
    }

    void csvSeparatorFollowsTheDecimalSeparator()
    {
        calculate({"15", "1460", "1500", "220"});
        course::changeRegionalSettings(*program, QLocale(QLocale::English, QLocale::UnitedStates));
        saveAs(file(QStringLiteral("table.csv")));
        const QList<QByteArray> lines = contents(file(QStringLiteral("table.csv"))).split('\n');
        // The file keeps the separator its texts were calculated with.
        QCOMPARE(lines.value(1), QByteArray("\"0,05\";\"149,24\";1425;\"162,52\"\r"));

        // Calculated with ".": one separator throughout, slips included.
        calculate({"15", "1460", "1500", "220"});
        saveAs(file(QStringLiteral("point.csv")));
        const QList<QByteArray> point = contents(file(QStringLiteral("point.csv"))).split('\n');
        QCOMPARE(point.value(1), QByteArray("\"0.05\",\"149.24\",1425,\"162.52\"\r"));
        QCOMPARE(point.value(20), QByteArray("\"1.00\",0,0,\"49.22\"\r"));
    }

    void defaultNameTellsMotorsApartAndTheFolderIsRemembered()
    {
        calculate({"15", "1460", "1500", "220"});
        saveAs(QString()); // cancelled
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString firstFolder = QDir(documents).exists() ? documents : QDir::homePath();
        QCOMPARE(suggestions.last(), QDir(firstFolder).filePath(QStringLiteral("двигун_15кВт_1460-1500об-хв_220Нм")));
        QVERIFY(errors.isEmpty());
        QVERIFY(filesIn(folder->path()).isEmpty());

        saveAs(file(QStringLiteral("first.csv")));
        QCOMPARE(kinds.last(), output::ResultFile::Report);
        QCOMPARE(announced(), QStringLiteral("Збережено: first.csv")); // told to screen readers
        // New ratings and Enter without Calculate: the files still describe
        // the calculated motor, and are named after it.
        main().maximumTorqueField->setText(QStringLiteral("180"));
        main().enterButton->click();
        saveAs(QString());
        QCOMPARE(suggestions.last(), file(QStringLiteral("двигун_15кВт_1460-1500об-хв_220Нм")));
        QCOMPARE(kinds.last(), output::ResultFile::Table);

        // The folder and the kind outlast the program.
        program.reset();
        program = course::startProgram(errors, false);
        calculate({"4", "1430", "1500", "70"});
        saveAs(QString());
        QCOMPARE(suggestions.last(), file(QStringLiteral("двигун_4кВт_1430-1500об-хв_70Нм")));
        QCOMPARE(kinds.last(), output::ResultFile::Table);
    }

    // What leaves the program describes the calculated motor, whatever the
    // windows have shown since, and the report's chart is whole.
    void filesDescribeTheCalculatedMotorOnly()
    {
        course::calculate(*program); // the chart window never opened
        saveAs(file(QStringLiteral("first.pdf")));
        saveAs(file(QStringLiteral("first.png")));
        main().ratedPowerField->setText(QStringLiteral("4"));
        main().ratedSpeedField->setText(QStringLiteral("1430"));
        main().maximumTorqueField->setText(QStringLiteral("70"));
        main().enterButton->click(); // a new motor's parameters, no table
        program->showWindow(program->chartWindow());
        QTRY_COMPARE(program->chartWindow().markers->dataCount(), 21); // the new motor's markers
        program->chartWindow().plot->xAxis->setRange(0, 10); // zoomed far in
        saveAs(file(QStringLiteral("second.pdf")));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

        for (const char* name : {"first.pdf", "second.pdf"}) {
            const QString missing = missingFromThe15kWReport(pdfText(file(QString::fromLatin1(name))));
            QVERIFY2(missing.isEmpty(), qPrintable(QString::fromLatin1(name) + QStringLiteral(": ") + missing));
        }
        // The chart drawn with the twenty-one markers, before the chart window was opened.
        const QImage png(file(QStringLiteral("first.png")));
        QCOMPARE(png.size(), QSize(788, 496));
        int markerPixels = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                markerPixels += png.pixelColor(x, y) == QColor(255, 128, 128);
        QVERIFY2(markerPixels > 21 * 4, qPrintable(QString::number(markerPixels)));
    }

    void failuresReportAndLeaveTheFilesAsTheyWere_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown extension") << "report.txt"
                                           << "Cannot save \"%1\": unknown file type, choose a .pdf, .odt, .csv or .png name.";
        QTest::newRow("no extension") << "report" << "Cannot save \"%1\": unknown file type, choose a .pdf, .odt, .csv or .png name.";
        QTest::newRow("a folder") << "folder.pdf" << "Cannot create file \"%1\": Is a directory.";
        QTest::newRow("missing folder") << "missing/report.pdf" << "Cannot create file \"%1\": No such file or directory.";
    }

    void failuresReportAndLeaveTheFilesAsTheyWere()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        calculate({"15", "1460", "1500", "220"});
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("folder.pdf")));
        saveAs(file(name));
        QCOMPARE(errors, QStringList{message.arg(file(name))});
        QCOMPARE(filesIn(folder->path()), QStringList());
        QVERIFY(main().isVisible());
    }

    void fullDiskLeavesTheOldFileWhole()
    {
        calculate({"15", "1460", "1500", "220"});
        QFile old(file(QStringLiteral("report.pdf")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old report");
        old.close();

        // A file size limit fails the write as a full disk does.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        saveAs(file(QStringLiteral("report.pdf")));
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);

        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(file(QStringLiteral("report.pdf")))),
                 qPrintable(errors.first()));
        QCOMPARE(contents(file(QStringLiteral("report.pdf"))), QByteArray("the old report"));
        QCOMPARE(filesIn(folder->path()), QStringList{QStringLiteral("report.pdf")});
    }

    void folderWithoutWritePermission()
    {
        const WithoutPermissionOverride asAnyUser; // root too meets the folder's permissions
        calculate({"15", "1460", "1500", "220"});
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("locked")));
        QFile::setPermissions(file(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner);
        saveAs(file(QStringLiteral("locked/report.pdf")));
        QCOMPARE(errors, QStringList{QStringLiteral("Cannot create file \"%1\": Permission denied.")
                                         .arg(file(QStringLiteral("locked/report.pdf")))});
    }

    void tableCopiesAsTextAndAsHtmlWhileItHoldsACalculation()
    {
        TableWindow& table = program->tableWindow();
        QVERIFY(!table.copyTableAction->isEnabled());
        QVERIFY(!sheet().copyTableAction->isEnabled());
        calculate({"15", "1460", "1500", "220"});
        QVERIFY(table.copyTableAction->isEnabled());
        QVERIFY(sheet().copyTableAction->isEnabled());
        QCOMPARE(table.copyTableAction->text(), QStringLiteral("Копіювати таблицю"));
        QCOMPARE(table.copyTableAction->shortcut(), QKeySequence(QKeySequence::Copy));
        QVERIFY(table.actions().contains(table.copyTableAction));
        QCOMPARE(table.contextMenuPolicy(), Qt::ActionsContextMenu);

        for (QWidget* window : std::initializer_list<QWidget*>{&table, &sheet()}) {
            QGuiApplication::clipboard()->clear();
            program->showWindow(*window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            QVERIFY(copied);
            QCOMPARE(copied->text(), shownTableText(table.cells));
            QVERIFY(copied->html().startsWith(QStringLiteral("<table")));
            QVERIFY(copied->html().contains(QStringLiteral("<td>0,05</td><td>149,24</td><td>1425</td><td>162,52</td>")));
            QCOMPARE(announced(), QStringLiteral("Таблицю скопійовано"));
        }

        // An input change empties the table but not the sheet.
        main().ratedPowerField->setText(QStringLiteral("4"));
        QVERIFY(!table.copyTableAction->isEnabled());
        QVERIFY(sheet().copyTableAction->isEnabled());
        program->tableWindow().resetButton->click();
        QVERIFY(!sheet().copyTableAction->isEnabled());
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(OutputTest)
#include "output_test.moc"
