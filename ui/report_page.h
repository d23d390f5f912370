#pragma once

// The report: one A4 portrait page with what the summary sheet shows (the
// ratings, the five parameters, the characteristic table) and the chart as
// it stands. One routine draws it on any painter, so the PDF file, the print
// preview and the printed page are the same drawing.

#include "workflow/state.h"

#include <QPageLayout>
#include <QString>

class QCPPainter;
class QCustomPlot;

namespace ui {

// The page is laid out at the chart's own scale, 96 units to the inch, so
// the chart's point-sized texts keep their proportions on every device.
inline constexpr int reportResolution = 96;

// The page's title, also the PDF file's.
inline const QString reportTitle = QStringLiteral("Механічна характеристика асинхронного двигуна");

// A4 portrait with 15 mm margins.
QPageLayout reportPageLayout();

// Draws the page on a painter of a PDF writer or printer set to `layout`
// and reportResolution, whose origin is the top left of the printable area.
// The chart is drawn as vectors: its texts stay texts.
void paintReportPage(QCPPainter& painter, const QPageLayout& layout, const workflow::SummarySheetState& sheet,
                     QCustomPlot& chart);

} // namespace ui
