#pragma once

// The report on paper: its title page, the motor's data, the calculation
// worked out, the table, the figure (the whole characteristic with its
// curve and its rated and critical points) and room for the conclusions;
// or an answer key's page. The pages are laid out once, below
// (report/report_layout.h), for this painter and for the browser
// edition's; here they are only drawn, on any painter, so the PDF file,
// the print preview and the printed pages are the same drawing; it needs
// no window.

#include "output/characteristic_plot.h"
#include "report/report_document.h"
#include "report/study_section.h"
#include "workflow/state.h"
#include "workflow/window_texts.h"

#include <QPageLayout>
#include <QString>

#include <optional>

class QCPPainter;
class QPagedPaintDevice;

namespace output {

// The page is laid out at the chart's own scale, 96 units to the inch, so
// the chart's point-sized texts keep their proportions on every device.
inline constexpr int reportResolution = 96;

// The page's title, also the PDF file's.
inline const QString reportTitle = QString::fromUtf8(workflow::reportTitle);

// A4 portrait with the report's margins (report/report_page_size.h).
QPageLayout reportPageLayout();

// The report of `motor`, with the study where the student made one.
report::ReportDocument reportDocument(const workflow::CalculatedMotor& motor, const std::string& subtitle,
                                      const report::ReportTitle& title, const report::StudyInReport* study);

// The report `document` of `motor` on `device` (a PDF writer or a
// printer, set to reportPageLayout and reportResolution), which `painter`
// is already drawing on, its origin the top left of the printable area.
// The chart is drawn as vectors: its texts stay texts; so is the study's
// figure, where the document has a study (`study`, the same one). Returns
// false when the device cannot start a new page.
bool paintReport(QCPPainter& painter, QPagedPaintDevice& device, const workflow::CalculatedMotor& motor,
                 const report::ReportDocument& document, const report::StudyInReport* study = nullptr);

} // namespace output
