/*
 * Carries out saving and printing of a calculated motor's results. saveAs builds a suggested path
 * from the remembered folder and the motor's file stem, then asks the chooser for a file. The
 * chooser is askForFile unless setFileChooser replaced it. saveAs then writes the file and
 * remembers its folder and kind in QSettings for the next run. print opens a print preview, and
 * each of the preview's paint requests runs printReport through the caller's runCommand.
 */
#include "ui/output/output_commands.h"
#include "workflow/window_texts.h"

#include "ui/output/report_page.h"
#include "workflow/export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <qcustomplot.h>

namespace ui {
namespace {

// The save dialog's kinds come in the order of ResultFile.
const workflow::ResultFileKind& kindOf(ResultFile kind)
{
    return workflow::resultFileKinds[static_cast<std::size_t>(kind)];
}

// Where the save dialog opens and which kind it offers first: the last
// folder and kind saved, kept between runs; at first the documents folder,
// or the home folder where there is none.
const QString folderKey = QStringLiteral("save/folder");
const QString kindKey = QStringLiteral("save/kind");

const QString settingsName = QStringLiteral("motorchar"); // ~/.config/motorchar/motorchar.conf

QString startFolder()
{
    const QString saved = QSettings(settingsName, settingsName).value(folderKey).toString();
    // A remembered folder is used only while it still exists. If it has been deleted, the start
    // folder falls back to the documents folder.
    if (!saved.isEmpty() && QDir(saved).exists())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

ResultFile startKind()
{
    const QString saved = QSettings(settingsName, settingsName).value(kindKey).toString();
    // Compares the remembered suffix with each kind's suffix, and the matching index becomes the
    // ResultFile. An unknown or absent value gives Report.
    for (std::size_t i = 0; i < workflow::resultFileKinds.size(); ++i)
        if (saved == QLatin1String(workflow::resultFileKinds[i].suffix))
            return static_cast<ResultFile>(i);
    return ResultFile::Report;
}

// The standard save dialog: the kind follows the filter unless the name
// typed carries its own extension.
QString askForFile(QWidget* parent, const QString& suggestedPath, ResultFile kind)
{
    QFileDialog dialog(parent, QString::fromUtf8(workflow::saveAsTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const workflow::ResultFileKind& k : workflow::resultFileKinds)
        filters << QString::fromUtf8(k.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(QString::fromUtf8(kindOf(kind).filter));
    dialog.setDefaultSuffix(QString::fromLatin1(kindOf(kind).suffix));
    // Choosing a filter moves the default suffix to that filter's kind: picking the second filter
    // makes a name typed without an extension get the second kind's suffix. The filter list is
    // captured by copy.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        if (const qsizetype chosen = filters.indexOf(filter); chosen >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(workflow::resultFileKinds[static_cast<std::size_t>(chosen)].suffix));
    });
    // Opens in the suggested folder with only the suggested file name filled in.
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // A cancelled dialog gives an empty string, which saveAs takes to mean that nothing is saved.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void printReport(QPrinter& printer, const workflow::CalculatedMotor& motor, const ChartExtras& extras)
{
    // The resolution is set before the painter begins, so the page is laid out in reportResolution
    // units.
    printer.setResolution(reportResolution);
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw UserError("Cannot print: the printer is not available");
    paintReportPage(painter, printer.pageLayout(), motor, extras);
}

// The real dialog is the default chooser, and tests replace it through setFileChooser.
OutputCommands::OutputCommands() : m_chooseFile(askForFile) {}

QString OutputCommands::saveAs(QWidget* parent, const Results& results)
{
    const QString suggested =
        QDir(startFolder()).filePath(QString::fromStdString(workflow::motorFileStem(results.motor.ratings)));
    const QString path = m_chooseFile(parent, suggested, startKind());
    if (path.isEmpty())
        return {};
    // The file is written before the settings change. If writeResultFile throws, the folder and
    // kind remembered last stay as they were.
    writeResultFile(path, results);
    QSettings saved(settingsName, settingsName);
    saved.setValue(folderKey, QFileInfo(path).absolutePath());
    // The kind is remembered only when the chosen name has a known extension; otherwise the
    // previous kind stays.
    if (const std::optional<ResultFile> kind = resultFileOf(path))
        saved.setValue(kindKey, QString::fromLatin1(kindOf(*kind).suffix));
    return path;
}

void OutputCommands::print(QWidget* parent, const workflow::CalculatedMotor& motor, const ChartExtras& extras,
                           const CommandRunner& runCommand)
{
    QPrinter printer;
    printer.setPageLayout(reportPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromUtf8(workflow::printTitle));
    // Captures by reference, which holds because exec blocks until the preview closes. An error
    // from printReport goes to runCommand to be reported.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        runCommand([&] { printReport(*target, motor, extras); });
    });
    preview.exec();
}

} // namespace ui
