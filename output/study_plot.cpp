/*
 * Draws a study figure with QCustomPlot. The constructor sets up the layers, axes and two reusable
 * scatter graphs. showFigure stores the figure and number format, rebuilds one QCPCurve per
 * characteristic and refills the scatter graphs, then calls placeLaidOut. placeLaidOut asks the
 * figure layout for the plot area, axis ranges, bands, labels and legend at the widget's present
 * pixel size, and re-creates them as items. resizeEvent runs placeLaidOut again, so the items
 * always match the current size. m_format is handed to the axis tickers at construction, and
 * showFigure replaces it.
 */
#include "output/study_plot.h"

#include "chart/chart_style.h"
#include "output/plot_style.h"
#include "study/figure_layout.h"
#include "study/slip_range.h"

namespace output {
namespace {

Qt::PenStyle penStyle(study::LineStyle style)
{
    switch (style) {
    case study::LineStyle::solid:
        return Qt::SolidLine;
    case study::LineStyle::dashed:
        return Qt::DashLine;
    case study::LineStyle::dotted:
        return Qt::DotLine;
    case study::LineStyle::dashDot:
        return Qt::DashDotLine;
    case study::LineStyle::dashDotDot:
        return Qt::DashDotDotLine;
    }
    // Reached only for a value outside the listed styles, which is then drawn solid.
    return Qt::SolidLine;
}

QPen linePen(study::LineStyle style)
{
    return QPen(chartColour(chart::ink), chart::studyLineWidth, penStyle(style), Qt::FlatCap, Qt::RoundJoin);
}

QColor bandColour(study::Region region)
{
    switch (region) {
    case study::Region::generator:
        return chartColour(chart::generatorBand);
    case study::Region::motor:
        return chartColour(chart::motorBand);
    case study::Region::braking:
        return chartColour(chart::brakingBand);
    }
    // Reached only for a value outside the three regions.
    return Qt::white;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A text whose top left corner (or top right, `rightAligned`) stands at a pixel.
void addText(QCustomPlot* plot, const QString& text, const QColor& colour, double x, double top, bool rightAligned,
             const QString& layer)
{
    // The item is built with the plot as its parent, so the plot's clearItems in placeLaidOut
    // deletes it.
    auto* item = new QCPItemText(plot);
    item->setLayer(layer);
    item->setClipToAxisRect(false);
    item->setText(text);
    item->setFont(chartFont());
    item->setColor(colour);
    item->setTextAlignment(Qt::AlignLeft);
    // The alignment picks which corner of the text's box stands at the given point: top left, or
    // top right when right aligned.
    item->setPositionAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    item->setPadding(QMargins());
    // Absolute coordinates are widget pixels rather than axis values, so the layout's pixel
    // positions apply directly.
    item->position->setType(QCPItemPosition::ptAbsolute);
    item->position->setCoords(x, top);
}

// A rectangle without an edge between two pixels, clipped to the plot area where `clipped`.
void addRect(QCustomPlot* plot, const QColor& fill, QPointF topLeft, QPointF bottomRight, bool clipped,
             const QString& layer)
{
    auto* rect = new QCPItemRect(plot);
    rect->setLayer(layer);
    rect->setClipToAxisRect(clipped);
    // Both corners are given in pixels, like the texts.
    for (QCPItemPosition* corner : {rect->topLeft, rect->bottomRight})
        corner->setType(QCPItemPosition::ptAbsolute);
    rect->topLeft->setCoords(topLeft);
    rect->bottomRight->setCoords(bottomRight);
    // No pen, so the band or label backing has no edge line.
    rect->setPen(Qt::NoPen);
    rect->setBrush(fill);
}

void addLine(QCustomPlot* plot, const QPen& pen, QPointF from, QPointF to)
{
    auto* line = new QCPItemLine(plot);
    // Every line goes on the legend layer, including the two strokes of each legend cross.
    line->setLayer(QStringLiteral("legend"));
    line->setClipToAxisRect(false);
    line->setPen(pen);
    line->start->setType(QCPItemPosition::ptAbsolute);
    line->end->setType(QCPItemPosition::ptAbsolute);
    line->start->setCoords(from);
    line->end->setCoords(to);
}

// The bench's mark: a cross of `crossSize` centred on the point.
void addCross(QCustomPlot* plot, QPointF at)
{
    // With a crossSize of 8, half is 4, and the strokes run from (-4,-4) to (4,4) and from (-4,4)
    // to (4,-4) around the point.
    const double half = chart::crossSize / 2.0;
    const QPen pen(chartColour(chart::ink), chart::crossPenWidth);
    addLine(plot, pen, at + QPointF(-half, -half), at + QPointF(half, half));
    addLine(plot, pen, at + QPointF(-half, half), at + QPointF(half, -half));
}

} // namespace

StudyPlot::StudyPlot(QWidget* parent) : QCustomPlot(parent)
{
    resize(chart::chartWidth, chart::chartHeight); // a picture's size, until a window lays it out
    setBackground(chartColour(chart::background));
    // Bands sit below the grid, so grid lines and curves are drawn over them. Markers sit above
    // the main layer, so points are drawn over the curves.
    addLayer(QStringLiteral("bands"), layer(QStringLiteral("grid")), QCustomPlot::limBelow);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);
    // With zero layout margins and automatic margins off, QCustomPlot never sizes the plot area
    // from its tick labels. Only placeLaidOut sets it, from the layout.
    plotLayout()->setMargins(QMargins());
    axisRect()->setAutoMargins(QCP::msNone);

    styleAxis(xAxis, QString(), chart::torqueLabelGap, chart::torqueTitleGap);
    styleAxis(yAxis, QString(), chart::slipLabelGap, chart::slipTitleGap);
    // Both axes get a LayoutTicker that is given m_format.
    for (QCPAxis* axis : {xAxis, yAxis})
        axis->setTicker(QSharedPointer<LayoutTicker>::create(&chart::torqueTicks, m_format));
    closeFrame(*this);
    legend->setVisible(false); // laid out below both editions, drawn as items

    // The two scatter graphs are made once and kept; showFigure only clears and refills their
    // data.
    m_landmarks = new QCPGraph(xAxis, yAxis);
    m_landmarks->setObjectName(QStringLiteral("Landmarks"));
    m_landmarks->setLayer(QStringLiteral("markers"));
    m_landmarks->setLineStyle(QCPGraph::lsNone);
    m_landmarks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond,
                                                 QPen(chartColour(chart::extrasColour), chart::landmarkPenWidth),
                                                 QBrush(chartColour(chart::landmarkFill)), chart::landmarkSize));

    m_measured = new QCPGraph(xAxis, yAxis);
    m_measured->setObjectName(QStringLiteral("Measured"));
    m_measured->setLayer(QStringLiteral("markers"));
    m_measured->setLineStyle(QCPGraph::lsNone);
    m_measured->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross,
                                                QPen(chartColour(chart::ink), chart::crossPenWidth), Qt::NoBrush,
                                                chart::crossSize));
    // Starts with an empty figure, so placeLaidOut runs and the frame is shown before any figure
    // is given.
    clearFigure();
}

// The empty figure keeps the number format that was last given.
void StudyPlot::clearFigure() { showFigure({}, m_format); }

void StudyPlot::showFigure(const study::StudyFigure& figure, const calc::NumberFormat& format)
{
    m_figure = figure;
    m_format = format;
    // removePlottable also deletes the curve. m_curves is cleared next so it holds no deleted
    // pointers.
    for (QCPCurve* curve : m_curves)
        removePlottable(curve);
    m_curves.clear();
    m_landmarks->data()->clear();
    m_measured->data()->clear();
    xAxis->setLabel(fromStd(figure.torqueTitle));
    yAxis->setLabel(fromStd(figure.upTitle));
    // Slip grows downward when the upward quantity is slip. The right-hand axis is reversed too,
    // so the frame stays in step.
    yAxis->setRangeReversed(figure.upIsSlip);
    yAxis2->setRangeReversed(figure.upIsSlip);

    for (const study::FigureCurve& shown : figure.curves) {
        auto* curve = new QCPCurve(xAxis, yAxis);
        // Curves are named Curve1, Curve2 and so on by position. The size is read before this
        // curve is pushed.
        curve->setObjectName(QStringLiteral("Curve%1").arg(m_curves.size() + 1));
        curve->setName(fromStd(shown.caption));
        curve->setPen(linePen(shown.style));
        QVector<QCPCurveData> data;
        for (const study::FigurePoint& point : shown.points)
            data.append(QCPCurveData(data.size(), point.torque, point.up));
        curve->data()->set(data, true); // in slip order, which a curve follows
        m_curves.push_back(curve);
    }
    for (const study::FigurePoint& point : figure.measured)
        m_measured->addData(point.torque, point.up);
    for (const study::FigureLandmark& landmark : figure.landmarks)
        m_landmarks->addData(landmark.at.torque, landmark.at.up);
    // Margins and ranges depend on the new figure, so they are placed before the replot.
    placeLaidOut();
    replot();
}

void StudyPlot::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so width() and height() already give the new size.
    QCustomPlot::resizeEvent(event);
    placeLaidOut();
}

void StudyPlot::placeLaidOut()
{
    const study::FigureLayout laid = study::figureLayout(m_figure, m_format, width(), height());
    axisRect()->setMargins(plotAreaMargins(laid.axes, {0, 0, width(), height()}));
    xAxis->setRange(laid.axes.torque.lower, laid.axes.torque.upper);
    yAxis->setRange(laid.axes.slip.lower, laid.axes.slip.upper);
    for (QCPAxis* axis : {xAxis, yAxis}) {
        // A figure with no curves shows only the frame, without ticks or numbers.
        axis->setTicks(!m_figure.curves.empty());
        axis->setTickLabels(!m_figure.curves.empty());
    }

    // All items from the previous placement are removed. Curves and graphs are plottables and
    // stay.
    clearItems();
    const QString bands = QStringLiteral("bands"), markers = QStringLiteral("markers");
    for (const study::PlacedBand& placed : laid.bands) {
        addRect(this, bandColour(placed.region), QPointF(laid.axes.left, placed.top),
                QPointF(laid.axes.right, placed.bottom), true, bands);
        addText(this, QString::fromUtf8(study::regionName(placed.region)), chartColour(chart::regionNameColour),
                placed.nameX, placed.nameTop, placed.nameRightAligned, bands);
    }
    for (const study::PlacedLabel& placed : laid.labels) {
        QColor backing = chartColour(chart::labelBacking);
        // The backing is partly transparent, so the curves stay visible behind a label.
        backing.setAlpha(chart::labelBackingAlpha);
        addRect(this, backing, QPointF(placed.left, placed.top),
                QPointF(placed.left + placed.width, placed.top + placed.height), false, markers);
        for (std::size_t i = 0; i < placed.lines.size(); ++i)
            addText(this, fromStd(placed.lines[i]), chartColour(chart::extrasColour), placed.left,
                    placed.top + double(i) * chart::textHeight, false, markers);
    }
    for (const study::LegendEntry& entry : laid.legend) {
        // An entry with a line style shows a dash sample; any other entry shows the bench's cross
        // at the icon's centre.
        if (entry.line)
            addLine(this, linePen(*entry.line), QPointF(entry.iconLeft, entry.middle),
                    QPointF(entry.iconRight, entry.middle));
        else
            addCross(this, QPointF((entry.iconLeft + entry.iconRight) / 2.0, entry.middle));
        // The caption's top is raised by half a text height, which centres it on the entry's
        // middle.
        addText(this, fromStd(entry.caption), chartColour(chart::ink), entry.captionLeft,
                entry.middle - chart::textHeight / 2.0, false, QStringLiteral("legend"));
    }
}

QImage StudyPlot::picture()
{
    // Replotting first makes the grab include any change not yet drawn.
    replot();
    return grab().toImage();
}

} // namespace output
