#include "output/study_plot.h"

#include "chart/chart_layout.h"
#include "chart/chart_style.h"
#include "output/plot_style.h"
#include "workflow/window_texts.h"

#include <algorithm>
#include <cmath>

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
    return Qt::SolidLine;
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
    return Qt::white;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

StudyPlot::StudyPlot(QWidget* parent) : QCustomPlot(parent)
{
    setBackground(chartColour(chart::background));
    addLayer(QStringLiteral("bands"), layer(QStringLiteral("grid")), QCustomPlot::limBelow);
    addLayer(QStringLiteral("markers"), layer(QStringLiteral("main")), QCustomPlot::limAbove);

    styleAxis(xAxis, QString(), chart::torqueLabelGap, chart::torqueTitleGap);
    styleAxis(yAxis, QString(), chart::slipLabelGap, chart::slipTitleGap);
    for (QCPAxis* axis : {xAxis, yAxis})
        axis->setTicker(QSharedPointer<LayoutTicker>::create(&chart::torqueTicks, m_format));
    closeFrame(*this);

    m_landmarks = new QCPGraph(xAxis, yAxis);
    m_landmarks->setObjectName(QStringLiteral("Landmarks"));
    m_landmarks->setLayer(QStringLiteral("markers"));
    m_landmarks->setLineStyle(QCPGraph::lsNone);
    m_landmarks->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond,
                                                 QPen(chartColour(chart::extrasColour), chart::landmarkPenWidth),
                                                 QBrush(chartColour(chart::landmarkFill)), chart::landmarkSize));
    m_landmarks->removeFromLegend();

    m_measured = new QCPGraph(xAxis, yAxis);
    m_measured->setObjectName(QStringLiteral("Measured"));
    m_measured->setName(QString::fromUtf8(workflow::measuredPointsLegend));
    m_measured->setLayer(QStringLiteral("markers"));
    m_measured->setLineStyle(QCPGraph::lsNone);
    m_measured->setPen(QPen(chartColour(chart::ink), chart::crossPenWidth));
    m_measured->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCross,
                                                QPen(chartColour(chart::ink), chart::crossPenWidth), Qt::NoBrush,
                                                chart::crossSize));

    connect(this, &QCustomPlot::afterLayout, this, [this] { placeLandmarkLabels(); });
    // The legend in a row of its own under the plot, where it hides no line:
    // four entries a line.
    axisRect()->insetLayout()->take(legend);
    plotLayout()->addElement(1, 0, legend);
    plotLayout()->setRowStretchFactor(1, 0.001);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setWrap(4);
    legend->setFont(chartFont());
    legend->setIconSize(44, 12);
    legend->setBorderPen(Qt::NoPen);
    legend->setMargins(QMargins(12, 0, 12, 4));
    clearFigure();
}

void StudyPlot::clearFigure()
{
    for (QCPCurve* curve : m_curves)
        removePlottable(curve);
    m_curves.clear();
    m_landmarkLabels.clear();
    clearItems();
    m_landmarks->data()->clear();
    m_measured->data()->clear();
    m_measured->removeFromLegend();
    legend->setVisible(false);
    xAxis->setLabel(QString());
    yAxis->setLabel(QString());
    xAxis->setRange(0, 1);
    yAxis->setRange(0, 1);
}

void StudyPlot::showFigure(const study::StudyFigure& figure, const calc::NumberFormat& format)
{
    clearFigure();
    m_format = format;
    xAxis->setLabel(fromStd(figure.torqueTitle));
    yAxis->setLabel(fromStd(figure.upTitle));
    for (const study::FigureRegion& region : figure.regions)
        addRegion(region, figure.upIsSlip);

    for (const study::FigureCurve& shown : figure.curves) {
        auto* curve = new QCPCurve(xAxis, yAxis);
        curve->setObjectName(QStringLiteral("Curve%1").arg(m_curves.size() + 1));
        curve->setName(fromStd(shown.caption));
        curve->setPen(QPen(chartColour(chart::ink), chart::studyLineWidth, penStyle(shown.style), Qt::FlatCap,
                           Qt::RoundJoin));
        QVector<QCPCurveData> data;
        for (const study::FigurePoint& point : shown.points)
            data.append(QCPCurveData(data.size(), point.torque, point.up));
        curve->data()->set(data, true); // in slip order, which a curve follows
        m_curves.push_back(curve);
    }

    for (const study::FigurePoint& point : figure.measured)
        m_measured->addData(point.torque, point.up);
    if (!figure.measured.empty())
        m_measured->addToLegend();
    legend->setVisible(true);
    fitAxes(figure);

    // Characteristics that share a point (in M = f(S), (R2 + Rд)/R2 = k and
    // f/fн = 1/k share their critical one) share a label, a line each.
    for (const study::FigureLandmark& landmark : figure.landmarks) {
        m_landmarks->addData(landmark.at.torque, landmark.at.up);
        const auto shared = std::find_if(m_landmarkLabels.begin(), m_landmarkLabels.end(),
                                         [&](const LandmarkLabel& label) { return label.at == landmark.at; });
        if (shared != m_landmarkLabels.end()) {
            shared->text->setText(shared->text->text() + QLatin1Char('\n') + fromStd(landmark.label));
            continue;
        }
        auto* label = new QCPItemText(this);
        label->setLayer(QStringLiteral("markers"));
        label->setText(fromStd(landmark.label));
        label->setFont(chartFont());
        label->setColor(chartColour(chart::extrasColour));
        label->setBrush(QColor(255, 255, 255, 210)); // the lines show through, the text stays legible
        label->setTextAlignment(Qt::AlignLeft);
        label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setPadding(QMargins());
        label->position->setType(QCPItemPosition::ptAbsolute); // placed in pixels once the axes are laid out
        m_landmarkLabels.push_back({label, landmark.at});
    }
    replot();
}

// Torque as the figure spans it; the left axis from end to end of the
// range, the slip running down from the top.
void StudyPlot::fitAxes(const study::StudyFigure& figure)
{
    const study::TorqueSpan torque = study::torqueSpan(figure);
    xAxis->setRange(torque.lower, torque.upper);
    yAxis->setRange(figure.upFrom, figure.upTo);
    yAxis->setRangeReversed(figure.upIsSlip);
    yAxis2->setRangeReversed(figure.upIsSlip);
}

// A band across the plot over the region's stretch of the left axis, named
// at its upper edge on the side its curves leave free: generating, the
// torque is negative and the curves keep to the left.
void StudyPlot::addRegion(const study::FigureRegion& region, bool upIsSlip)
{
    auto* band = new QCPItemRect(this);
    band->setLayer(QStringLiteral("bands"));
    band->setClipToAxisRect(true);
    for (QCPItemPosition* corner : {band->topLeft, band->bottomRight})
        corner->setTypeX(QCPItemPosition::ptAxisRectRatio);
    band->topLeft->setCoords(0, region.from);
    band->bottomRight->setCoords(1, region.to);
    band->setPen(Qt::NoPen);
    band->setBrush(bandColour(region.region));

    auto* name = new QCPItemText(this);
    name->setLayer(QStringLiteral("bands"));
    name->setText(QString::fromUtf8(study::regionName(region.region)));
    name->setFont(chartFont());
    name->setColor(chartColour(chart::regionNameColour));
    const bool onTheRight = region.region == study::Region::generator;
    name->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
    name->position->setCoords(onTheRight ? 1 : 0, upIsSlip ? region.from : region.to);
    name->setPositionAlignment((onTheRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    name->setPadding(QMargins(6, 3, 6, 3));
}

// Each label beside its point, clear of the labels placed before it: above
// the point, else below, else farther up or down a line at a time; to the
// point's right, or to its left where the plot ends first. Points close
// together (the rated and critical ones over the whole curve) keep their
// labels apart so. Laid out anew whenever the plot is, at its size.
void StudyPlot::placeLandmarkLabels()
{
    constexpr int gap = 6; // between a point and its label
    constexpr int farthestLines = 4;
    const QFontMetrics metrics(chartFont());
    const QRect area = axisRect()->rect();
    std::vector<QRect> taken;
    for (const LandmarkLabel& label : m_landmarkLabels) {
        const QPoint at(int(std::lround(xAxis->coordToPixel(label.at.torque))),
                        int(std::lround(yAxis->coordToPixel(label.at.up))));
        const QSize size = metrics.size(0, label.text->text()); // a line each
        const int left = at.x() + gap + size.width() <= area.right() ? at.x() + gap : at.x() - gap - size.width();
        std::vector<int> tops;
        for (int line = 0; line <= farthestLines; ++line) {
            tops.push_back(at.y() - gap / 2 - size.height() - line * size.height());
            tops.push_back(at.y() + gap / 2 + line * size.height());
        }
        const auto clear = [&](int top) {
            const QRect box(QPoint(left, top), size);
            return area.contains(box) && std::none_of(taken.begin(), taken.end(), [&](const QRect& other) {
                       return other.intersects(box);
                   });
        };
        const auto found = std::find_if(tops.begin(), tops.end(), clear);
        const QRect box(QPoint(left, found != tops.end() ? *found : tops.front()), size);
        label.text->position->setCoords(box.left(), box.top());
        taken.push_back(box);
    }
}

QImage StudyPlot::picture()
{
    replot();
    return grab().toImage();
}

} // namespace output
