#pragma once

// What the charts drawn with QCustomPlot share (the natural characteristic's
// and the study's): the chart's font and colours (chart/chart_style.h), the
// look of an axis, and ticks laid out below both editions (chart/axis_ticks.h)
// with labels in a number format.

#include "calc/number_text.h"
#include "chart/axis_ticks.h"
#include "chart/chart_layout.h"
#include "chart/chart_style.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <qcustomplot.h>

namespace output {

QColor chartColour(const chart::Colour& colour);
QFont chartFont();

// An axis's ticks, sub-ticks and labels as the rule lays them out for the
// range in view. The labels are written in `format`, read at each replot:
// the plot that owns the format keeps it alive and may change it.
class LayoutTicker : public QCPAxisTicker {
public:
    using Rule = chart::AxisTicks (*)(const chart::Range&);
    LayoutTicker(Rule rule, const calc::NumberFormat& format) : m_rule(rule), m_format(format) {}

    void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks, QVector<double>* subTicks,
                  QVector<QString>* tickLabels) override;

private:
    Rule m_rule;
    const calc::NumberFormat& m_format;
};

// The chart's axis: its title, ticks outside the frame, labels and title at
// these gaps, a dotted grid.
void styleAxis(QCPAxis* axis, const QString& title, int labelGap, int titleGap);

// The top and right sides of the frame around the plotting area: lines only,
// following the bottom and left axes' ranges.
void closeFrame(QCustomPlot& plot);

// The axis rectangle's margins that put the plot area where the layout
// does, the rectangle standing on `box`.
QMargins plotAreaMargins(const chart::ChartLayout& layout, const chart::PlotBox& box);

} // namespace output
