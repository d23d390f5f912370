#pragma once

// The report: one A4 portrait page with a calculated motor's ratings, its
// five parameters, its characteristic table and its whole chart (with the
// extras chosen). One routine draws it on any painter, so the PDF file, the
// print preview and the printed page are the same drawing; it needs no
// window.

#include "output/characteristic_plot.h"
#include "workflow/state.h"
#include "workflow/window_texts.h"

#include <QPageLayout>
#include <QString>

#include <optional>

class QCPPainter;

namespace output {

// The page is laid out at the chart's own scale, 96 units to the inch, so
// the chart's point-sized texts keep their proportions on every device.
inline constexpr int reportResolution = 96;

// The page's title, also the PDF file's.
inline const QString reportTitle = QString::fromUtf8(workflow::reportTitle);

// A4 portrait with 15 mm margins.
QPageLayout reportPageLayout();

// Draws the page on a painter of a PDF writer or printer set to `layout`
// and reportResolution, whose origin is the top left of the printable area.
// The chart is drawn as vectors: its texts stay texts.
// A subtitle (a variant, a student's name) goes under the title; without
// `extras` the page has no chart (an answer key's page).
void paintReportPage(QCPPainter& painter, const QPageLayout& layout, const workflow::CalculatedMotor& motor,
                     const std::optional<ChartExtras>& extras, const QString& subtitle = QString());

} // namespace output
