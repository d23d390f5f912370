/*
 * Carries out saving and printing, and keeps the report's title-page fields between runs in
 * QSettings under the title/ group. saveAs suggests a path in the remembered folder, named after
 * the motor. It asks the chooser for a file, writes it, and then remembers its folder and kind.
 * print opens a print preview. On each paint request it reads the stored title and hands it, with
 * the motor and the study, to printReport through the caller's runCommand. printReport builds the
 * report document and paints it; a failed painter start and a failed paint both become
 * output::UserError.
 */
#include "ui/output_commands.h"

#include "output/report_page.h"
#include "workflow/export.h"
#include "workflow/window_texts.h"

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

// Where the save dialog opens and which kind it offers first: the last
// folder and kind saved, kept between runs; at first the documents folder,
// or the home folder where there is none.
const QString folderKey = QStringLiteral("save/folder");
const QString kindKey = QStringLiteral("save/kind");

const QString settingsName = QStringLiteral("motorchar"); // ~/.config/motorchar/motorchar.conf
// Each title field is stored under this prefix followed by that field's key.
const QString titleGroup = QStringLiteral("title/");

QString startFolder()
{
    const QString saved = QSettings(settingsName, settingsName).value(folderKey).toString();
    if (!saved.isEmpty() && QDir(saved).exists())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

output::ResultFile startKind()
{
    const QString saved = QSettings(settingsName, settingsName).value(kindKey).toString();
    // Each kind carries its own ResultFile value, so the lookup does not depend on the list's
    // order. An unknown or absent suffix gives Report.
    for (const workflow::ResultFileKind& k : workflow::resultFileKinds)
        if (saved == QLatin1String(k.suffix))
            return k.kind;
    return output::ResultFile::Report;
}

// The standard save dialog: the kind follows the filter unless the name
// typed carries its own extension.
QString askForFile(QWidget* parent, const QString& suggestedPath, output::ResultFile kind)
{
    QFileDialog dialog(parent, QString::fromUtf8(workflow::saveAsTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const workflow::ResultFileKind& k : workflow::resultFileKinds)
        filters << QString::fromUtf8(k.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(QString::fromUtf8(workflow::resultFileKind(kind).filter));
    dialog.setDefaultSuffix(QString::fromLatin1(workflow::resultFileKind(kind).suffix));
    // Choosing a filter moves the default suffix to that filter's kind. The filter's position
    // picks the kind because the filter list was built in resultFileKinds order.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        if (const qsizetype chosen = filters.indexOf(filter); chosen >= 0)
            dialog.setDefaultSuffix(
                QString::fromLatin1(workflow::resultFileKinds.at(static_cast<std::size_t>(chosen)).suffix));
    });
    // Opens in the suggested folder with the suggested file name filled in.
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void printReport(QPrinter& printer, const workflow::CalculatedMotor& motor, const report::ReportTitle& title,
                 const report::StudyInReport* study)
{
    // The resolution is set before begin, so the page is laid out in reportResolution units.
    printer.setResolution(output::reportResolution);
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw output::UserError("Cannot print: the printer is not available");
    // A false return from paintReport is reported with the same unavailable-printer message as a
    // failed begin.
    if (!output::paintReport(painter, printer, motor, output::reportDocument(motor, "", title, study), study))
        throw output::UserError("Cannot print: the printer is not available");
}

// askForFile is the chooser until setFileChooser replaces it.
OutputCommands::OutputCommands() : m_chooseFile(askForFile) {}

report::ReportTitle OutputCommands::reportTitle() const
{
    const QSettings saved(settingsName, settingsName);
    report::ReportTitle title;
    // Starts from a default ReportTitle and overwrites only the fields whose key is stored,
    // through each field's member pointer. A field that was never saved keeps its default.
    for (const report::ReportTitleField& field : report::reportTitleFields) {
        const QString key = titleGroup + QString::fromLatin1(field.key);
        if (saved.contains(key))
            title.*field.field = saved.value(key).toString().toStdString();
    }
    return title;
}

void OutputCommands::setReportTitle(const report::ReportTitle& title)
{
    QSettings saved(settingsName, settingsName);
    // Writes every field, including empty ones, so a later reportTitle reads back exactly this
    // title.
    for (const report::ReportTitleField& field : report::reportTitleFields)
        saved.setValue(titleGroup + QString::fromLatin1(field.key), QString::fromStdString(title.*field.field));
}

QString OutputCommands::saveAs(QWidget* parent, const output::Results& results)
{
    const QString suggested =
        QDir(startFolder()).filePath(QString::fromStdString(workflow::motorFileStem(results.motor.ratings)));
    const QString path = m_chooseFile(parent, suggested, startKind());
    if (path.isEmpty())
        return {};
    // The file is written before any setting changes, so a write that throws leaves the remembered
    // folder and kind as they were.
    output::writeResultFile(path, results);
    QSettings saved(settingsName, settingsName);
    saved.setValue(folderKey, QFileInfo(path).absolutePath());
    // The kind is taken from the written path's name, so the next dialog offers the kind just
    // saved.
    saved.setValue(kindKey, QString::fromLatin1(workflow::resultFileKind(output::resultFileKindOf(path)).suffix));
    return path;
}

void OutputCommands::print(QWidget* parent, const workflow::CalculatedMotor& motor, const report::StudyInReport* study,
                           const CommandRunner& runCommand)
{
    QPrinter printer;
    printer.setPageLayout(output::reportPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromUtf8(workflow::printTitle));
    // Captures by reference, which holds because exec blocks until the preview closes.
    // reportTitle() is read on every paint request, so each rendering uses the title stored at
    // that moment.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        runCommand([&] { printReport(*target, motor, reportTitle(), study); });
    });
    preview.exec();
}

} // namespace ui
