/*
 * Builds and updates a QCustomPlot chart of slip against torque. The constructor adds a title row,
 * styles both axes with layout tickers that read m_format, closes the frame, and creates the
 * curve, the markers on a layer above it, the landmarks and two hidden labels. Updates go through
 * showMarkers, showExtrasOf and useNumberFormat; each compares with what is shown and returns
 * whether anything changed, and none of them replots. Any change to an axis range moves the plot
 * area again through placePlotArea. showWholeMotor runs these steps in the order they need, and
 * characteristicPicture runs it on a temporary plot to make an image.
 */
#include "output/characteristic_plot.h"

#include "calc/motor.h"
#include "calc/number_text.h"
#include "chart/axis_ticks.h"
#include "chart/chart_layout.h"
#include "chart/chart_style.h"
#include "output/plot_style.h"
#include "workflow/chart_texts.h"
#include "workflow/window_texts.h"

#include <QPainter>

#include <cmath>

namespace output {

namespace {

// The widget's size, so the image grabbed in picture() has the layout's width and height in
// pixels.
constexpr QSize pictureSize(chart::chartWidth, chart::chartHeight);

// One colour for the curve, the landmarks' pens and both landmark labels.
const QColor extrasColour = chartColour(chart::extrasColour);

// A landmark's label, set off from its point as the layout's caption is:
// the label's padding on the side of the point makes the offset.
QCPItemText* makeLandmarkLabel(QCustomPlot* plot, const char* text, const chart::LandmarkCaption& caption)
{
    // The label is created on the plot, which owns it like the other items and plottables made
    // here.
    auto* label = new QCPItemText(plot);
    label->setText(QString::fromUtf8(text));
    label->setFont(chartFont());
    label->setColor(extrasColour);
    label->setPositionAlignment((caption.rightAligned ? Qt::AlignRight : Qt::AlignLeft)
                                | (caption.bottomAligned ? Qt::AlignBottom : Qt::AlignTop));
    // Example: with a left-aligned caption and dx of 6, the left padding is 6, so the text starts
    // 6 pixels right of the point. With a right-aligned caption, the right padding is -dx, so a dx
    // of -6 leaves 6 pixels between the text's end and the point.
    label->setPadding(QMargins(caption.rightAligned ? 0 : caption.dx, caption.bottomAligned ? 0 : caption.dy,
                               caption.rightAligned ? -caption.dx : 0, caption.bottomAligned ? -caption.dy : 0));
    // Hidden until showChosenExtras shows it along with the landmarks.
    label->setVisible(false);
    return label;
}

} // namespace

CharacteristicPlot::CharacteristicPlot(QWidget* parent) : QCustomPlot(parent)
{
    resize(pictureSize);
    setBackground(chartColour(chart::background));
    plotLayout()->setMargins(QMargins(chart::edgeLeft, chart::edgeTop, chart::edgeRight, chart::edgeBottom));
    plotLayout()->setRowSpacing(chart::titleSpacing);

    // The new empty row 0 pushes the default axis rectangle down to row 1, so the title sits above
    // the plot.
    plotLayout()->insertRow(0);
    auto* title = new QCPTextElement(this, QString::fromUtf8(workflow::chartTitle), chartFont());
    title->setObjectName(QStringLiteral("Title"));
    title->setTextColor(chartColour(chart::titleColour));
    const int padding = chart::titlePadding;
    title->setMargins(QMargins(padding, padding, padding, padding));
    // The minimum and maximum heights together fix the title row at textHeight.
    title->setMinimumSize(0, chart::textHeight);
    title->setMaximumSize(QWIDGETSIZE_MAX, chart::textHeight);
    plotLayout()->addElement(0, 0, title);

    // The plot area where the layout puts it for the view shown, placed anew
    // as the view or the number format changes (a picture drawn on another
    // painter is not replotted first).
    axisRect()->setAutoMargins(QCP::msNone);
    // The layout is computed from both ranges, so every range change, including setRange calls
    // made later in this constructor, moves the plot area again.
    for (QCPAxis* axis : {xAxis, yAxis})
        connect(axis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] { placePlotArea(); });

    styleAxis(xAxis, QString::fromUtf8(workflow::torqueAxisTitle), chart::torqueLabelGap, chart::torqueTitleGap);
    // The ticker keeps a reference to m_format, so a format change shows at the next replot
    // without installing a new ticker.
    xAxis->setTicker(QSharedPointer<LayoutTicker>::create(&chart::torqueTicks, m_format));
    styleAxis(yAxis, QString::fromUtf8(workflow::slipAxisTitle), chart::slipLabelGap, chart::slipTitleGap);
    yAxis->setTicker(QSharedPointer<LayoutTicker>::create(&chart::slipTicks, m_format));
    yAxis->setRange(0, 1);
    // Reversed, so slip 0 is at the top of the axis and 1 at the bottom.
    yAxis->setRangeReversed(true);
    closeFrame(*this);
    // closeFrame forwards only the range, not its reversal, so the right side is reversed here to
    // match the left.
    yAxis2->setRangeReversed(true);
    // The x range has not changed since the connection was made, so the area is placed once
    // explicitly after all the set-up.
    placePlotArea();

    // The curve under the markers.
    m_curve = new QCPCurve(xAxis, yAxis);
    m_curve->setObjectName(QStringLiteral("Curve"));
    m_curve->setPen(QPen(extrasColour, 1));
    m_curve->setVisible(false);
    // The markers and landmarks go on this layer, so they are drawn over the curve, which stays on
    // the main layer.
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);

    m_markers = addGraph();
    m_markers->setObjectName(QStringLiteral("Series1"));
    m_markers->setLayer(QStringLiteral("markers"));
    m_markers->setPen(QPen(chartColour(chart::panelBorder)));
    // Points only; no line joins them.
    m_markers->setLineStyle(QCPGraph::lsNone);
    m_markers->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(chartColour(chart::ink), 1),
                                               QBrush(chartColour(chart::markerFill)), chart::markerDiameter));

    m_landmarks = new QCPGraph(xAxis, yAxis);
    m_landmarks->setObjectName(QStringLiteral("Landmarks"));
    m_landmarks->setLayer(QStringLiteral("markers"));
    m_landmarks->setLineStyle(QCPGraph::lsNone);
    m_landmarks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(extrasColour, chart::landmarkPenWidth),
                                                 QBrush(chartColour(chart::landmarkFill)), chart::landmarkSize));
    m_landmarks->setVisible(false);
    // Index 0 is the rated point and index 1 the critical point, the same order computeExtras uses
    // for the landmarks.
    m_ratedLabel = makeLandmarkLabel(this, workflow::landmarkCaptions[0], chart::landmarkCaptions[0]);
    m_criticalLabel = makeLandmarkLabel(this, workflow::landmarkCaptions[1], chart::landmarkCaptions[1]);
}

bool CharacteristicPlot::useNumberFormat(const calc::NumberFormat& format)
{
    // An equal format returns early, so the plot area is not placed again.
    if (format == m_format)
        return false;
    m_format = format;
    // Tick label widths depend on the format, so the plot area must be placed again.
    placePlotArea();
    return true;
}

bool CharacteristicPlot::showMarkers(const std::vector<workflow::SeriesPoint>& points)
{
    const auto shown = m_markers->data();
    // The size check comes first, so std::equal never reads past the end of the shown data. Points
    // match only when x and y are exactly equal to the key and value shown.
    const bool unchanged = shown->size() == static_cast<int>(points.size())
        && std::equal(points.begin(), points.end(), shown->constBegin(),
                      [](const workflow::SeriesPoint& p, const QCPGraphData& d) { return p.x == d.key && p.y == d.value; });
    if (unchanged)
        return false;
    QVector<QCPGraphData> data;
    data.reserve(static_cast<qsizetype>(points.size()));
    for (const workflow::SeriesPoint& p : points)
        data.append(QCPGraphData(p.x, p.y));
    m_markers->data()->set(data, true); // already in the series' own order
    return true;
}

bool CharacteristicPlot::showExtrasOf(const std::optional<workflow::CalculatedMotor>& motor)
{
    // The extras depend only on these four texts. A change elsewhere in the motor does not
    // recompute them. A motor whose four texts are all empty gives "\n\n\n", which differs from
    // the empty key used when there is no motor.
    const std::string from = motor ? motor->ratings[3] + '\n' + motor->parameters[2] + '\n' + motor->parameters[3]
            + '\n' + motor->parameters[4]
                                   : std::string();
    if (from == m_extrasFrom)
        return false;
    m_extrasFrom = from;

    // Both are cleared first, so a motor that yields no data leaves them empty and
    // showChosenExtras then hides them.
    m_curve->data()->clear();
    m_landmarks->data()->clear();
    if (motor)
        computeExtras(*motor);
    // Visibility depends on the data counts, which may have just changed.
    showChosenExtras();
    return true;
}

// The curve where the maximum torque and the critical slip read as numbers;
// the landmarks where the rated point does too.
void CharacteristicPlot::computeExtras(const workflow::CalculatedMotor& motor)
{
    const workflow::MotorChartExtras extras = workflow::motorChartExtras(motor);
    QVector<QCPCurveData> line;
    for (const calc::ChartPoint& p : extras.curve)
        line.append(QCPCurveData(p.y, p.x, p.y));
    m_curve->data()->set(line, true);
    // With no landmarks the labels keep their old positions, but showChosenExtras keeps them
    // hidden because the landmark count is zero.
    if (extras.landmarks.empty())
        return;
    for (const workflow::SeriesPoint& point : extras.landmarks)
        m_landmarks->addData(point.x, point.y);
    m_ratedLabel->position->setCoords(extras.landmarks[0].x, extras.landmarks[0].y);
    m_criticalLabel->position->setCoords(extras.landmarks[1].x, extras.landmarks[1].y);
}

void CharacteristicPlot::chooseExtras(const ChartExtras& extras)
{
    m_chosen = extras;
    showChosenExtras();
}

// An extra shows while it is chosen and its motor gave it data.
void CharacteristicPlot::showChosenExtras()
{
    // Both conditions must hold. For example, a chosen curve whose motor gave no curve data stays
    // hidden.
    m_curve->setVisible(m_chosen.curve && m_curve->dataCount() > 0);
    const bool marked = m_chosen.landmarks && m_landmarks->dataCount() > 0;
    m_landmarks->setVisible(marked);
    // The labels appear and disappear together with the landmark points.
    m_ratedLabel->setVisible(marked);
    m_criticalLabel->setVisible(marked);
}

// The torque axis as the layout fits it over what is drawn.
void CharacteristicPlot::fitTorqueAxis()
{
    // The key (torque) span of a plottable, or nullopt when it has no data.
    const auto spanOf = [](const QCPAbstractPlottable* plottable) -> std::optional<chart::Range> {
        bool found = false;
        const QCPRange range = plottable->getKeyRange(found);
        return found ? std::optional(chart::Range{range.lower, range.upper}) : std::nullopt;
    };
    std::optional<chart::Range> extras;
    for (const QCPAbstractPlottable* extra :
         {static_cast<QCPAbstractPlottable*>(m_curve), static_cast<QCPAbstractPlottable*>(m_landmarks)}) {
        // A hidden extra adds nothing. Visible spans are joined: a curve over 0–50 and landmarks
        // over 10–60 give 0–60.
        const std::optional<chart::Range> span = extra->visible() ? spanOf(extra) : std::nullopt;
        if (span)
            extras = extras ? chart::Range{std::min(extras->lower, span->lower), std::max(extras->upper, span->upper)} : span;
    }
    const chart::Range fitted =
        chart::fittedTorqueRange(spanOf(m_markers), extras, {xAxis->range().lower, xAxis->range().upper});
    // This setRange also places the plot area again, through the connection made in the
    // constructor.
    xAxis->setRange(fitted.lower, fitted.upper);
}

// QCustomPlot counts a vertical axis's pixels from the row above its area's
// first one, where the layout's frame has its top line.
void CharacteristicPlot::placePlotArea()
{
    // The layout is computed from the current ranges and the current format. The margins then move
    // the axis rectangle so its plot area lands where the layout puts it.
    const chart::ChartLayout layout = chart::chartLayout({xAxis->range().lower, xAxis->range().upper},
                                                         {yAxis->range().lower, yAxis->range().upper}, m_format);
    axisRect()->setMargins(plotAreaMargins(layout, chart::chartPlotBox));
}

void CharacteristicPlot::showWhole()
{
    // The torque axis is fitted before the slip range is reset. Each setRange places the plot area
    // again.
    fitTorqueAxis();
    yAxis->setRange(0, 1);
}

void CharacteristicPlot::showWholeMotor(const workflow::CalculatedMotor& motor, const ChartExtras& extras)
{
    // The steps run in this order for a reason. The format comes first, so each placement uses it.
    // The data comes before the choice, so visibility sees the new data. showWhole comes last
    // because fitTorqueAxis reads that visibility.
    useNumberFormat(motor.numberFormat);
    showMarkers(motor.chartPoints);
    showExtrasOf(motor);
    chooseExtras(extras);
    showWhole();
}

QImage CharacteristicPlot::picture()
{
    // A plot that has never been shown has not drawn its current state, so it is replotted first;
    // grab then also runs paintEvent, which adds the frame.
    replot();
    return grab().toImage();
}

// The chart framed as a panel: a lowered bevel at the edge and a silver
// border inside it, in the picture as on screen.
void CharacteristicPlot::paintEvent(QPaintEvent* event)
{
    // The plot paints first, and the bevel and border are drawn over its outer pixels.
    QCustomPlot::paintEvent(event);
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    // Shadow on the top and left, light on the bottom and right.
    painter.setPen(chartColour(chart::bevelShadow));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(chartColour(chart::bevelLight));
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setPen(chartColour(chart::panelBorder));
    // The silver border lies one pixel inside the bevel.
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
}

QImage characteristicPicture(const workflow::CalculatedMotor& motor, const ChartView& view)
{
    CharacteristicPlot plot;
    plot.showWholeMotor(motor, view.extras);
    // The given ranges are applied after showWholeMotor, so they replace the whole view axis by
    // axis; an axis without one keeps the whole characteristic.
    if (view.torque)
        plot.xAxis->setRange(*view.torque);
    if (view.slip)
        plot.yAxis->setRange(*view.slip);
    return plot.picture();
}

} // namespace output
