// motorchar batch VARIANTS.csv -o FOLDER: a report per row of a class list
// and the answer key, as classwork::Batch makes them, with a progress bar
// on a terminal.

#include "cli/class_list.h"
#include "cli/command.h"

#include "classwork/batch.h"
#include "classwork/batch_messages.h"
#include "classwork/batch_row.h"
#include "output/result_files.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <vector>

namespace cli {
namespace {

using namespace classwork;

// Redraws one terminal line using \r. With 30 cells, 7 of 20 rows done fills 30·7/20 = 10 cells,
// and zero rows shows a full bar.
void progress(std::size_t doneRows, std::size_t allRows)
{
    constexpr int width = 30;
    const int filled = allRows ? int(width * doneRows / allRows) : width;
    printTo(stderr, QStringLiteral("\r[%1%2] %3/%4")
                        .arg(QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
                        .arg(doneRows)
                        .arg(allRows));
}

// Reads the list and makes the folder. It then writes each row's PDF, plus the .odt with
// --documents, printing failures as it goes, and writes key.csv and key.pdf. It returns failed
// when any row failed.
int batch(CommandLine& line)
{
    line.addOutputOption(QStringLiteral("Тека для звітів і ключа відповідей (створюється, якщо її немає)."));
    line.addSeparatorOption();
    const QString documentsOption = QStringLiteral("documents");
    line.parser().addOption({documentsOption, QStringLiteral("Ще й звіт для редагування (.odt) кожного студента поруч "
                                                             "із його PDF, з уже вписаним ім'ям.")});
    line.addTitleOptions(false);
    const QStringList values = line.parse(
        QStringLiteral("Звіт PDF для кожного рядка таблиці варіантів і ключ відповідей (key.csv, key.pdf) "
                       "у теці -o. Рядок, який не вдалося розрахувати, названо з причиною; решта записуються."),
        {{QStringLiteral("ВАРІАНТИ.csv"),
          QStringLiteral("Таблиця варіантів: стовпці P, n_nom, n_sync, M_max, за бажання variant, student і group "
                         "(група студента; без неї — з --group).")}});
    const calc::NumberFormat& format = line.numberFormat();
    const QDir folder(line.requiredOutput());
    // Dated as the variants file: running again gives the same bytes.
    const QDateTime created = QFileInfo(values[0]).lastModified();
    // The list is read before the folder is made, so a list that cannot be read leaves no new
    // folder behind.
    std::vector<VariantRow> rows = readClassList(values[0]);
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw CommandError{QStringLiteral("не вдалося створити теку \"%1\"").arg(folder.path())};

    Batch batch(std::move(rows), format, line.reportTitle());
    // The bar is drawn only when stderr is a terminal, so redirected output holds just the failure
    // lines.
    const bool showProgress = isatty(fileno(stderr));
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (showProgress)
            progress(i, batch.size());
        const BatchRow row = batch.take(i);
        // Copied because a report that cannot be written replaces the empty failure with the text
        // lastReportLost returns.
        std::string failure = row.failure;
        if (row.report) {
            try {
                const output::Results results{row.report->motor, output::ChartView{}, fromStd(row.report->subtitle),
                                              row.report->title, created};
                writing([&] { output::writeResultFile(folder.filePath(fromStd(row.report->fileName)), results); });
                if (line.parser().isSet(documentsOption))
                    writing([&] {
                        output::writeResultFile(folder.filePath(fromStd(row.report->documentName)), results);
                    });
            } catch (const CommandError& error) {
                failure = batch.lastReportLost(error.message.toStdString());
            }
        }
        if (!failure.empty()) {
            // \r followed by the ANSI erase-line sequence clears the half-drawn bar, so the
            // failure starts on a clean line and the bar redraws beneath it.
            if (showProgress)
                printTo(stderr, QStringLiteral("\r\033[K"));
            printTo(stderr, fromStd(failure) + QLatin1Char('\n'));
        }
    }
    if (showProgress) {
        // Shows the finished bar and then ends its line.
        progress(batch.size(), batch.size());
        printTo(stderr, QStringLiteral("\n"));
    }

    // The key is written only after the loop, once batch has taken every row.
    writing([&] { output::writeBytes(folder.filePath(QStringLiteral("key.csv")), batch.keyCsv()); });
    std::vector<output::Results> pages;
    for (const KeyEntry& entry : batch.key()) // the texts to mark against, without charts
        pages.push_back(
            {entry.motor, output::ChartView{}, fromStd(reportSubtitle(entry.variant)), {}, created, false});
    writing([&] { output::writeReports(folder.filePath(QStringLiteral("key.pdf")), pages); });
    // A non-empty summary makes the exit status failed, even though the key and the calculated
    // reports were written.
    const std::string summary = batch.summary();
    if (!summary.empty()) {
        printTo(stderr, QStringLiteral("motorchar: %1\n").arg(fromStd(summary)));
        return failed;
    }
    return done;
}

} // namespace

// Registers the command with its usage line, its description, its option names and its handler.
const Command batchCommand = {"batch", "ВАРІАНТИ.csv -o ТЕКА [--documents]",
                              "звіт для кожного варіанта, ключ відповідей key.csv і key.pdf",
                              QStringList{QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("separator")}
                                  + titleOptionNames(),
                              batch};

} // namespace cli
