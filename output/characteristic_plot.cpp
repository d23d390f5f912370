#include "output/characteristic_plot.h"

#include "calc/motor.h"
#include "calc/number_text.h"
#include "output/look.h"
#include "workflow/chart_texts.h"
#include "workflow/window_texts.h"

#include <QPainter>

#include <cmath>

namespace output {

QString axisLabel(double value, QChar decimalSeparator, const QString& groupSeparator)
{
    QString digits = QString::number(std::fabs(value), 'f', 3);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits == QLatin1String("0"))
        return digits;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, groupSeparator);
    QString label = value < 0 ? QStringLiteral("-") : QString();
    label += whole;
    if (point >= 0)
        label += decimalSeparator + digits.mid(point + 1);
    return label;
}

namespace {

constexpr QSize pictureSize(788, 496);
constexpr double extrasMargin = 0.03; // of the torque range
const QColor extrasColour(0, 0, 128);

QFont arial8()
{
    QFont font(layoutFontFamily);
    font.setPointSize(8);
    return font;
}

// Tick labels in the pattern "#,##0.###" in the plot's number format.
template <typename Ticker>
class PatternTicker : public Ticker {
public:
    explicit PatternTicker(const calc::NumberFormat& format) : m_format(format) {}

protected:
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        return axisLabel(tick, QLatin1Char(m_format.decimalSeparator), QString::fromStdString(m_format.groupSeparator));
    }

private:
    const calc::NumberFormat& m_format;
};

class SlipTicker : public PatternTicker<QCPAxisTickerFixed> {
public:
    explicit SlipTicker(const calc::NumberFormat& format) : PatternTicker(format)
    {
        setTickStep(0.05);
        setScaleStrategy(QCPAxisTickerFixed::ssNone);
    }

protected:
    int getSubTickCount(double) override { return 5; }
};

void styleAxis(QCPAxis* axis, const QString& title)
{
    axis->setLabel(title);
    axis->setLabelFont(arial8());
    axis->setTickLabelFont(arial8());
    axis->setLabelColor(Qt::black);
    axis->setTickLabelColor(Qt::black);
    axis->setBasePen(QPen(Qt::black, 1));
    axis->setTickPen(QPen(Qt::black, 1));
    axis->setSubTickPen(QPen(Qt::black, 1));
    axis->setTickLength(0, 5);
    axis->setSubTickLength(0, 3);
    const QPen dotted(QColor(128, 128, 128), 1, Qt::DotLine);
    axis->grid()->setPen(dotted);
    axis->grid()->setZeroLinePen(dotted);
    axis->grid()->setSubGridVisible(false);
}

// The other two sides of the frame around the plotting area.
void showAsFrame(QCPAxis* axis)
{
    axis->setVisible(true);
    axis->setBasePen(QPen(Qt::black, 1));
    axis->setTicks(false);
    axis->setTickLabels(false);
    axis->grid()->setVisible(false);
}

// A landmark's label, set off from its point by `offset` pixels towards the
// side where the curve leaves room: the corner of the label nearest the point
// is `corner`.
QCPItemText* makeLandmarkLabel(QCustomPlot* plot, const QString& text, Qt::Alignment corner, const QMargins& offset)
{
    auto* label = new QCPItemText(plot);
    label->setText(text);
    label->setFont(QFont(layoutFontFamily, 8));
    label->setColor(extrasColour);
    label->setPositionAlignment(corner);
    label->setPadding(offset);
    label->setVisible(false);
    return label;
}

} // namespace

CharacteristicPlot::CharacteristicPlot(QWidget* parent) : QCustomPlot(parent)
{
    resize(pictureSize);
    setBackground(Qt::white);
    plotLayout()->setMargins(QMargins(8, 5, 16, 5)); // 1 % left, top and bottom, 2 % right

    plotLayout()->insertRow(0);
    auto* title = new QCPTextElement(this, QString::fromUtf8(workflow::chartTitle), arial8());
    title->setObjectName(QStringLiteral("Title"));
    title->setTextColor(Qt::blue);
    plotLayout()->addElement(0, 0, title);

    styleAxis(xAxis, QString::fromUtf8(workflow::torqueAxisTitle));
    xAxis->setTicker(QSharedPointer<PatternTicker<QCPAxisTicker>>::create(m_format));
    styleAxis(yAxis, QString::fromUtf8(workflow::slipAxisTitle));
    yAxis->setTicker(QSharedPointer<SlipTicker>::create(m_format));
    yAxis->setRange(0, 1);
    yAxis->setRangeReversed(true);
    showAsFrame(xAxis2);
    showAsFrame(yAxis2);
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), xAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), yAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    yAxis2->setRangeReversed(true);

    // The curve under the markers.
    m_curve = new QCPCurve(xAxis, yAxis);
    m_curve->setObjectName(QStringLiteral("Curve"));
    m_curve->setPen(QPen(extrasColour, 1));
    m_curve->setVisible(false);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);

    m_markers = addGraph();
    m_markers->setObjectName(QStringLiteral("Series1"));
    m_markers->setLayer(QStringLiteral("markers"));
    m_markers->setPen(QPen(silver));
    m_markers->setLineStyle(QCPGraph::lsNone);
    m_markers->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(QColor(255, 128, 128)), 5));

    m_landmarks = new QCPGraph(xAxis, yAxis);
    m_landmarks->setObjectName(QStringLiteral("Landmarks"));
    m_landmarks->setLayer(QStringLiteral("markers"));
    m_landmarks->setLineStyle(QCPGraph::lsNone);
    m_landmarks->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(extrasColour, 1.5), QBrush(QColor(255, 255, 0)), 11));
    m_landmarks->setVisible(false);
    m_ratedLabel = makeLandmarkLabel(this, QString::fromUtf8(workflow::landmarkCaptions[0]), Qt::AlignLeft | Qt::AlignTop, {10, 6, 0, 0});
    m_criticalLabel =
        makeLandmarkLabel(this, QString::fromUtf8(workflow::landmarkCaptions[1]), Qt::AlignRight | Qt::AlignBottom, {0, 0, 28, 2});
}

bool CharacteristicPlot::useNumberFormat(const calc::NumberFormat& format)
{
    if (format == m_format)
        return false;
    m_format = format;
    return true;
}

bool CharacteristicPlot::showMarkers(const std::vector<workflow::SeriesPoint>& points)
{
    const auto shown = m_markers->data();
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
    const std::string from = motor ? motor->ratings[3] + '\n' + motor->parameters[2] + '\n' + motor->parameters[3]
            + '\n' + motor->parameters[4]
                                   : std::string();
    if (from == m_extrasFrom)
        return false;
    m_extrasFrom = from;

    m_curve->data()->clear();
    m_landmarks->data()->clear();
    if (motor)
        computeExtras(*motor);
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
    m_curve->setVisible(m_chosen.curve && m_curve->dataCount() > 0);
    const bool marked = m_chosen.landmarks && m_landmarks->dataCount() > 0;
    m_landmarks->setVisible(marked);
    m_ratedLabel->setVisible(marked);
    m_criticalLabel->setVisible(marked);
}

// With no extras drawn the torque axis is the markers' alone.
void CharacteristicPlot::fitTorqueAxis()
{
    const bool markersShown = m_markers->dataCount() > 0;
    if (markersShown)
        m_markers->rescaleKeyAxis();
    bool extended = false;
    for (QCPAbstractPlottable* extra :
         {static_cast<QCPAbstractPlottable*>(m_curve), static_cast<QCPAbstractPlottable*>(m_landmarks)}) {
        if (!extra->visible())
            continue;
        extra->rescaleKeyAxis(markersShown || extended);
        extended = true;
    }
    if (extended) {
        const QCPRange range = xAxis->range();
        const double margin = range.size() * extrasMargin;
        xAxis->setRange(range.lower - margin, range.upper + margin);
    }
}

void CharacteristicPlot::showWhole()
{
    fitTorqueAxis();
    yAxis->setRange(0, 1);
}

void CharacteristicPlot::showWholeMotor(const workflow::CalculatedMotor& motor, const ChartExtras& extras)
{
    useNumberFormat(motor.numberFormat);
    showMarkers(motor.chartPoints);
    showExtrasOf(motor);
    chooseExtras(extras);
    showWhole();
}

QImage CharacteristicPlot::picture()
{
    replot();
    return grab().toImage();
}

// The chart framed as a panel: a lowered bevel at the edge and a silver
// border inside it, in the picture as on screen.
void CharacteristicPlot::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(edge.topLeft(), edge.topRight());
    painter.drawLine(edge.topLeft(), edge.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    painter.drawLine(edge.topRight(), edge.bottomRight());
    painter.setPen(silver);
    painter.drawRect(edge.adjusted(1, 1, -1, -1));
}

QImage characteristicPicture(const workflow::CalculatedMotor& motor, const ChartView& view)
{
    CharacteristicPlot plot;
    plot.showWholeMotor(motor, view.extras);
    if (view.torque)
        plot.xAxis->setRange(*view.torque);
    if (view.slip)
        plot.yAxis->setRange(*view.slip);
    return plot.picture();
}

} // namespace output
