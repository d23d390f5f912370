#pragma once

// The report: an A4 portrait page with a calculated motor's ratings, its
// five parameters, its characteristic table and its whole chart as a
// report's figure (with its curve and its rated and critical points), and a
// second page with its worked solution. The pages are
// laid out once, below (workflow/report_layout.h), for this painter and for
// the browser edition's; here they are only drawn, on any painter, so the
// PDF file, the print preview and the printed pages are the same drawing;
// it needs no window.

#include "output/characteristic_plot.h"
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

// A4 portrait with 15 mm margins.
QPageLayout reportPageLayout();

// The whole report on `device` (a PDF writer or a printer, set to
// reportPageLayout and reportResolution), which `painter` is already drawing
// on, its origin the top left of the printable area: the first page, then,
// where it has its chart, the worked solution on pages of its own. An answer
// key's page (without the chart) stays a page alone. A subtitle (a
// variant, a student's name) goes under the title. The chart is drawn as
// vectors: its texts stay texts. Returns false when the device cannot start
// a new page.
bool paintReport(QCPPainter& painter, QPagedPaintDevice& device, const workflow::CalculatedMotor& motor,
                 bool withChart, const QString& subtitle = QString());

} // namespace output
