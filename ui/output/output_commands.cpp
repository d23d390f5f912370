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

#include <array>

namespace ui {
namespace {

struct FileFilter {
    ResultFile kind;
    const char* filter;
    const char* suffix;
};
constexpr std::array<FileFilter, 3> fileFilters = {{
    {ResultFile::Report, workflow::resultFileKinds[0].filter, workflow::resultFileKinds[0].suffix},
    {ResultFile::Table, workflow::resultFileKinds[1].filter, workflow::resultFileKinds[1].suffix},
    {ResultFile::Chart, workflow::resultFileKinds[2].filter, workflow::resultFileKinds[2].suffix},
}};

const FileFilter& filterOf(ResultFile kind)
{
    for (const FileFilter& f : fileFilters)
        if (f.kind == kind)
            return f;
    return fileFilters[0];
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
    if (!saved.isEmpty() && QDir(saved).exists())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

ResultFile startKind()
{
    const QString saved = QSettings(settingsName, settingsName).value(kindKey).toString();
    for (const FileFilter& f : fileFilters)
        if (saved == QLatin1String(f.suffix))
            return f.kind;
    return ResultFile::Report;
}

// The standard save dialog: the kind follows the filter unless the name
// typed carries its own extension.
QString askForFile(QWidget* parent, const QString& suggestedPath, ResultFile kind)
{
    QFileDialog dialog(parent, QString::fromUtf8(workflow::saveAsTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileFilter& f : fileFilters)
        filters << QString::fromUtf8(f.filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(QString::fromUtf8(filterOf(kind).filter));
    dialog.setDefaultSuffix(QString::fromLatin1(filterOf(kind).suffix));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        if (const qsizetype chosen = filters.indexOf(filter); chosen >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(fileFilters[static_cast<std::size_t>(chosen)].suffix));
    });
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void printReport(QPrinter& printer, const workflow::CalculatedMotor& motor, const ChartExtras& extras)
{
    printer.setResolution(reportResolution);
    QCPPainter painter;
    if (!painter.begin(&printer))
        throw UserError("Cannot print: the printer is not available");
    paintReportPage(painter, printer.pageLayout(), motor, extras);
}

OutputCommands::OutputCommands() : m_chooseFile(askForFile) {}

QString OutputCommands::saveAs(QWidget* parent, const Results& results)
{
    const QString suggested =
        QDir(startFolder()).filePath(QString::fromStdString(workflow::motorFileStem(results.motor.ratings)));
    const QString path = m_chooseFile(parent, suggested, startKind());
    if (path.isEmpty())
        return {};
    writeResultFile(path, results);
    QSettings saved(settingsName, settingsName);
    saved.setValue(folderKey, QFileInfo(path).absolutePath());
    if (const std::optional<ResultFile> kind = resultFileOf(path))
        saved.setValue(kindKey, QString::fromLatin1(filterOf(*kind).suffix));
    return path;
}

void OutputCommands::print(QWidget* parent, const workflow::CalculatedMotor& motor, const ChartExtras& extras,
                           const CommandRunner& runCommand)
{
    QPrinter printer;
    printer.setPageLayout(reportPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QString::fromUtf8(workflow::printTitle));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        runCommand([&] { printReport(*target, motor, extras); });
    });
    preview.exec();
}

} // namespace ui
