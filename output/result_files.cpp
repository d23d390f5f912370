#include "output/result_files.h"

#include "output/png_picture.h"
#include "output/report_page.h"
#include "output/study_plot.h"
#include "output/zip_package.h"
#include "report/odf_text.h"
#include "report/report_document.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>
#include <qcustomplot.h>

#include <functional>

namespace output {
namespace {

QString quoted(const QString& path) { return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"'); }

// The reason the system gave, without the file name that QSaveFile may put
// in front of it.
QString reason(const QSaveFile& file)
{
    const QString text = file.errorString();
    const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? text : text.mid(colon + 2);
}

// `write` fills the file and names what failed, or returns an empty text.
void writeFile(const QString& path, const std::function<QString(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(QStringLiteral("Cannot create file %1: %2").arg(quoted(path), reason(file)).toStdString());
    const QString failure = write(file);
    if (!failure.isEmpty())
        throw FileError(QStringLiteral("Cannot write file %1: %2").arg(quoted(path), failure).toStdString());
    if (!file.commit())
        throw FileError(QStringLiteral("Cannot write file %1: %2").arg(quoted(path), reason(file)).toStdString());
}

// A device error, where there is one, says more than what was being written.
QString failed(const QIODevice& device, const QString& what)
{
    return device.errorString() == QLatin1String("Unknown error") || device.errorString().isEmpty()
        ? what
        : device.errorString();
}

report::ReportDocument reportOf(const Results& results)
{
    return reportDocument(results.motor, results.subtitle.toStdString(), results.title, results.study);
}

// What a report's pages hold: the report itself, or an answer key's page.
report::ReportDocument documentOf(const Results& results)
{
    return results.withChart ? reportOf(results)
                             : report::answerKeyDocument(results.motor, results.subtitle.toStdString());
}

// Draws the reports as one PDF, each on its pages.
QString paintReportPages(QIODevice& device, const std::vector<Results>& pages)
{
    QPdfWriter writer(&device);
    writer.setResolution(reportResolution);
    writer.setPageLayout(reportPageLayout());
    writer.setTitle(reportTitle);
    writer.setCreator(QStringLiteral("motorchar"));
    QCPPainter painter;
    bool drawn = painter.begin(&writer);
    for (std::size_t i = 0; drawn && i < pages.size(); ++i) {
        const Results& report = pages[i];
        drawn = (i == 0 || writer.newPage())
            && paintReport(painter, writer, report.motor, documentOf(report), report.study);
    }
    drawn = painter.isActive() && painter.end() && drawn;
    return drawn ? QString() : failed(device, QStringLiteral("the report page could not be drawn"));
}

// Qt stamps a PDF with the moment it is written; the first page's date,
// where it gives one, replaces the stamp (the same length, so the file's
// offsets stay right). The pages are drawn in memory and written in one
// go: the PDF writer's own small writes can lose a full disk's error.
QString writeReportPages(QIODevice& device, const std::vector<Results>& pages)
{
    const QDateTime created = pages.empty() ? QDateTime() : pages.front().created;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString failure = paintReportPages(buffer, pages);
    if (!failure.isEmpty())
        return failure;
    QByteArray pdf = buffer.data();
    const QByteArray stamp = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(stamp);
    if (at >= 0 && created.isValid())
        pdf.replace(at + stamp.size(), 14, created.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
    return device.write(pdf) == pdf.size() ? QString() : failed(device, QStringLiteral("the report could not be written"));
}

// The study's figure as a picture, at the chart's size times `scale`.
QImage studyPicture(const report::StudyInReport& study, const workflow::CalculatedMotor& motor, double scale)
{
    StudyPlot plot;
    plot.showFigure(study::studyFigure(study.study, motor, study.axes), motor.numberFormat);
    return plot.toPixmap(plot.width(), plot.height(), scale).toImage();
}

// The report as a document to edit: the same texts, the chart as a picture
// of the whole characteristic with its curve and its rated and critical
// points, as a report's figure shows it.
QString writeReportDocument(QIODevice& device, const Results& results)
{
    // Drawn three times over: at the text area's width of 17 cm that is
    // 350 dpi, sharp in print.
    constexpr double printScale = 3.0;
    CharacteristicPlot plot;
    plot.showWholeMotor(results.motor, {true, true});
    const QImage chart = plot.toPixmap(plot.width(), plot.height(), printScale).toImage();
    const QByteArray png = quickPng(chart);
    if (png.isEmpty())
        return QStringLiteral("the chart could not be encoded as PNG");
    report::DocumentPicture studyChart;
    if (results.study) {
        const QImage figure = studyPicture(*results.study, results.motor, printScale);
        studyChart = {quickPng(figure).toStdString(), figure.width(), figure.height()};
        if (studyChart.png.empty())
            return QStringLiteral("the study's figure could not be encoded as PNG");
    }
    const QByteArray package = zipPackage(
        report::odfTextPackage(reportOf(results), {png.toStdString(), chart.width(), chart.height()}, studyChart),
        results.created.isValid() ? results.created : QDateTime::currentDateTime());
    if (package.isEmpty())
        return QStringLiteral("the document could not be packed");
    return device.write(package) == package.size() ? QString()
                                                   : failed(device, QStringLiteral("the document could not be written"));
}

} // namespace

ResultFile resultFileKindOf(const QString& path)
{
    const std::optional<ResultFile> kind = workflow::resultFileOf(path.toStdString());
    if (!kind)
        throw FileError(workflow::unknownFileTypeMessage(quoted(path).toStdString()));
    return *kind;
}

void writeResultFile(const QString& path, const Results& results)
{
    if (QFileInfo(path).isDir())
        throw FileError(QStringLiteral("Cannot create file %1: Is a directory").arg(quoted(path)).toStdString());
    switch (resultFileKindOf(path)) {
    case ResultFile::Report:
        writeFile(path, [&](QIODevice& device) { return writeReportPages(device, {results}); });
        break;
    case ResultFile::Document:
        writeFile(path, [&](QIODevice& device) { return writeReportDocument(device, results); });
        break;
    case ResultFile::Table:
        writeBytes(path, results.study
                             ? study::tableLinesCsv(results.study->study)
                             : workflow::tableCsv(results.motor.cells, results.motor.numberFormat.decimalSeparator));
        break;
    case ResultFile::Chart:
        writeFile(path, [&](QIODevice& device) {
            const QImage picture = results.study ? studyPicture(*results.study, results.motor, 1)
                                                 : characteristicPicture(results.motor, results.chartView);
            return picture.save(&device, "PNG")
                ? QString()
                : failed(device, QStringLiteral("the chart could not be encoded as PNG"));
        });
        break;
    }
}

void writeBytes(const QString& path, const std::string& bytes)
{
    writeFile(path, [&](QIODevice& device) {
        return device.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size())
            ? QString()
            : failed(device, QStringLiteral("the text could not be written"));
    });
}

void writeReports(const QString& path, const std::vector<Results>& pages)
{
    writeFile(path, [&](QIODevice& device) { return writeReportPages(device, pages); });
}

} // namespace output
