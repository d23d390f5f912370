/*
 * Turns the chart layout's colours and font into Qt objects and styles QCustomPlot axes.
 * LayoutTicker hands tick placement to a layout rule and labels each tick in a number format.
 * closeFrame draws the top and right frame lines and makes them follow the bottom and left ranges.
 * plotAreaMargins converts layout coordinates into axis-rectangle margins.
 */
#include "output/plot_style.h"

namespace output {

QColor chartColour(const chart::Colour& colour) { return QColor(colour.red, colour.green, colour.blue); }

QFont chartFont()
{
    QFont font(QString::fromLatin1(chart::fontFamily));
    font.setPointSize(chart::fontPointSize);
    return font;
}

void LayoutTicker::generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                            QVector<double>* subTicks, QVector<QString>* tickLabels)
{
    // Qt's locale, separator and precision are ignored; only the range reaches the rule.
    const chart::AxisTicks laidOut = m_rule({range.lower, range.upper});
    ticks = QVector<double>(laidOut.ticks.begin(), laidOut.ticks.end());
    if (subTicks)
        *subTicks = QVector<double>(laidOut.subTicks.begin(), laidOut.subTicks.end());
    if (tickLabels) {
        tickLabels->clear();
        // One label per tick, written in m_format as it stands at this replot.
        for (double tick : laidOut.ticks)
            tickLabels->append(QString::fromStdString(chart::axisLabel(tick, m_format)));
    }
}

void styleAxis(QCPAxis* axis, const QString& title, int labelGap, int titleGap)
{
    const QColor ink = chartColour(chart::ink);
    axis->setLabel(title);
    axis->setLabelFont(chartFont());
    axis->setTickLabelFont(chartFont());
    axis->setLabelColor(ink);
    axis->setTickLabelColor(ink);
    axis->setBasePen(QPen(ink, 1));
    axis->setTickPen(QPen(ink, 1));
    axis->setSubTickPen(QPen(ink, 1));
    axis->setTickLength(0, chart::tickLength);
    axis->setSubTickLength(0, chart::subTickLength);
    axis->setTickLabelPadding(labelGap);
    axis->setLabelPadding(titleGap);
    axis->setPadding(chart::axisPadding);
    const QPen dotted(chartColour(chart::gridColour), 1, Qt::DotLine);
    axis->grid()->setPen(dotted);
    axis->grid()->setZeroLinePen(dotted);
    axis->grid()->setSubGridVisible(false);
}

void closeFrame(QCustomPlot& plot)
{
    for (QCPAxis* side : {plot.xAxis2, plot.yAxis2}) {
        side->setVisible(true);
        side->setBasePen(QPen(chartColour(chart::ink), 1));
        side->setTicks(false);
        side->setTickLabels(false);
        side->grid()->setVisible(false);
    }
    // Every range change on a main axis is copied to its opposite side, so the frame lines span
    // the same range.
    QObject::connect(plot.xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), plot.xAxis2,
                     qOverload<const QCPRange&>(&QCPAxis::setRange));
    QObject::connect(plot.yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), plot.yAxis2,
                     qOverload<const QCPRange&>(&QCPAxis::setRange));
}

QMargins plotAreaMargins(const chart::ChartLayout& layout, const chart::PlotBox& box)
{
    // Example: a layout left of 60 on a box whose left is 10 gives a left margin of 50; a layout
    // top of 20 on a box top of 0 gives 21, because of the extra row above the area's first pixel
    // row.
    return QMargins(layout.left - box.left, layout.top + 1 - box.top, box.right - layout.right,
                    box.bottom - layout.bottom - 1);
}

} // namespace output
