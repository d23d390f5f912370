/*
 * Sends the results out of the program in three ways: a file chosen in a save dialog, a printed
 * report through a print preview, or the table on the clipboard. ResultsOutput reads the summary
 * sheet from the application's workflow state and the chart from form3. It keeps the folder of the
 * last successful save, so the next dialog opens there. The file chooser is a replaceable function
 * and is askForFile by default. Both the preview and printing draw pages through printReport.
 */
#include "ui/results_output.h"

#include "calc/number_text.h"
#include "ui/application.h"
#include "ui/chart_window.h"
#include "ui/report_page.h"
#include "ui/result_files.h"
#include "ui/user_error.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <qcustomplot.h>

#include <array>

namespace ui {
namespace {

// One save kind: the text the dialog shows as a filter, and the suffix added when the typed name
// has none.
struct FileFilter {
    const char* filter;
    const char* suffix;
};
constexpr std::array<FileFilter, 3> fileFilters = {{
    {"Звіт PDF (*.pdf)", "pdf"},
    {"Таблиця CSV (*.csv)", "csv"},
    {"Графік PNG (*.png)", "png"},
}};

// The standard save dialog: the kind follows the filter unless the name
// typed carries its own extension.
QString askForFile(QWidget* parent, const QString& suggestedPath)
{
    QFileDialog dialog(parent, QStringLiteral("Зберігти як"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileFilter& f : fileFilters)
        filters << QString::fromUtf8(f.filter);
    dialog.setNameFilters(filters);
    // The dialog starts on the first filter, so PDF is the first default suffix.
    dialog.setDefaultSuffix(QString::fromLatin1(fileFilters[0].suffix));
    // Finds the chosen filter by its text, so the filter list and fileFilters must stay in the
    // same order; a filter not found (-1) leaves the suffix as it was.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        if (const qsizetype chosen = filters.indexOf(filter); chosen >= 0)
            dialog.setDefaultSuffix(QString::fromLatin1(fileFilters[static_cast<std::size_t>(chosen)].suffix));
    });
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // A cancel, or an accept with nothing selected, returns an empty string, which saveAs reads as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void copyTableToClipboard(const workflow::TableTexts& table)
{
    // The clipboard takes ownership of this QMimeData once it is set.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(workflow::tableTabSeparated(table)));
    data->setHtml(QString::fromStdString(workflow::tableHtml(table)));
    QGuiApplication::clipboard()->setMimeData(data);
    // Reads the clipboard back, and throws if the text did not arrive.
    const QMimeData* placed = QGuiApplication::clipboard()->mimeData();
    if (!placed || !placed->hasText())
        throw ClipboardError();
}

ResultsOutput::ResultsOutput(MotorApplication& application)
    : m_application(application),
      m_chooseFile(askForFile),
      m_folder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
}

void ResultsOutput::saveAs(QWidget* parent)
{
    const workflow::SummarySheetState& sheet = m_application.workflow().state().summarySheet;
    // Suggests the sheet's file stem inside the last folder used; the dialog adds the suffix of
    // the chosen filter.
    const QString suggested = QDir(m_folder).filePath(QString::fromStdString(workflow::motorFileStem(sheet)));
    const QString path = m_chooseFile(parent, suggested);
    if (path.isEmpty())
        return;
    TForm3& chart = m_application.form3();
    // Passes a function that takes the chart's picture, not a picture.
    writeResultFile(path, {sheet, *chart.Chart1, [&chart] { return chart.picture(); }, calc::decimalSeparator()});
    // Runs only after the write returns, so a write that throws leaves the remembered folder
    // unchanged.
    m_folder = QFileInfo(path).absolutePath();
}

void ResultsOutput::print(QWidget* parent)
{
    QPrinter printer;
    printer.setPageLayout(reportPageLayout());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Друкувати"));
    // Each paint request from the preview draws the whole report again through the application's
    // runCommand.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [this](QPrinter* target) { m_application.runCommand([&] { printReport(*target); }); });
    preview.exec();
}

void ResultsOutput::printReport(QPrinter& printer)
{
    // Set before the painter begins, because QPrinter ignores a resolution change once painting
    // has started.
    printer.setResolution(reportResolution);
    QCPPainter painter;
    // If begin fails, a UserError is thrown and nothing is drawn.
    if (!painter.begin(&printer))
        throw UserError("Cannot print: the printer is not available");
    paintReportPage(painter, printer.pageLayout(), m_application.workflow().state().summarySheet,
                    *m_application.form3().Chart1);
}

} // namespace ui
