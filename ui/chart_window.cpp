/*
 * Builds the chart window: a framed QCustomPlot with slip on a reversed left axis from 0 to 1,
 * torque along the bottom, and one scatter graph of round markers. The top and right axes only
 * close the frame, following the main axes' ranges. Tick labels go through axisLabel with the
 * separators read at each redraw. A ChartNavigator gives mouse zoom and drag and hands a still
 * right click to the ChartExplainer's menu. showState reloads the markers only when they differ
 * and tells the explainer whether they did; picture and copyToClipboard render the plot without
 * the pointer's read-out.
 */
#include "ui/chart_window.h"

#include "ui/accessibility.h"
#include "ui/chart_explainer.h"
#include "ui/controls.h"
#include "ui/regional_settings.h"
#include "ui/window_icons.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace ui {

QString axisLabel(double value, QChar decimalSeparator, const QString& groupSeparator)
{
    // The sign is handled apart from the digits, so grouping never sees a minus. A value that
    // rounds to zero at three decimals, such as -0.0004, comes back as "0" without a sign.
    QString digits = QString::number(std::fabs(value), 'f', 3);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    if (digits == QLatin1String("0"))
        return digits;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    // Inserting from the right leaves the earlier positions valid: "1234567" gets a separator at
    // 4, then at 1, giving "1 234 567"; "123" gets none.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, groupSeparator);
    QString label = value < 0 ? QStringLiteral("-") : QString();
    label += whole;
    if (point >= 0)
        label += decimalSeparator + digits.mid(point + 1);
    return label;
}

} // namespace ui

namespace {

QFont arial8()
{
    QFont font(ui::layoutFontFamily);
    font.setPointSize(8);
    return font;
}

// Tick labels in the pattern "#,##0.###" with the current separators.
template <typename Ticker>
class PatternTicker : public Ticker {
protected:
    // The locale and precision QCustomPlot offers are ignored; the separators are read anew for
    // each label, so a change of them shows at the next redraw.
    QString getTickLabel(double tick, const QLocale&, QChar, int) override
    {
        const ui::NumberSeparators separators = ui::numberSeparators();
        return ui::axisLabel(tick, QLatin1Char(separators.decimal), separators.group);
    }
};

class SlipTicker : public PatternTicker<QCPAxisTickerFixed> {
public:
    SlipTicker()
    {
        // With no scale strategy the 0.05 step stays fixed however far the user zooms, and each
        // step gets five sub-ticks.
        setTickStep(0.05);
        setScaleStrategy(QCPAxisTickerFixed::ssNone);
    }

protected:
    int getSubTickCount(double) override { return 5; }
};

// The chart framed as a panel: a lowered bevel at the edge and a silver
// border inside it, in the picture as on screen.
class FramedPlot : public QCustomPlot {
public:
    using QCustomPlot::QCustomPlot;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame is painted after the plot so it lies over the plot's edge: grey top and left
        // lines and white bottom and right lines make it look lowered, with a silver rectangle one
        // pixel inside.
        QCustomPlot::paintEvent(event);
        QPainter painter(this);
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
        painter.setPen(ui::silver);
        painter.drawRect(edge.adjusted(1, 1, -1, -1));
    }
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
    // Inward length 0 makes ticks point outward only; the zero line uses the same dotted pen so it
    // does not stand out from the grid.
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
    // Only the base line shows, with no ticks, labels or grid.
    axis->setVisible(true);
    axis->setBasePen(QPen(Qt::black, 1));
    axis->setTicks(false);
    axis->setTickLabels(false);
    axis->grid()->setVisible(false);
}

// Mouse zoom and scroll: a rectangle dragged down and to the right with the
// left button zooms into it in eight animated steps; dragged the other way,
// or a double click, goes back to the whole view; the right button drags
// the plot.
class ChartNavigator : public QObject {
public:
    ChartNavigator(QCustomPlot* plot, QCPGraph* series, std::function<void(const QPoint&)> rightClicked)
        : QObject(plot), m_plot(plot), m_series(series), m_rightClicked(std::move(rightClicked))
    {
        // Eight steps at 25 ms make a zoom last about 200 ms.
        m_animation.setInterval(25);
        connect(&m_animation, &QTimer::timeout, this, &ChartNavigator::step);
        connect(plot, &QCustomPlot::mousePress, this, &ChartNavigator::press);
        connect(plot, &QCustomPlot::mouseMove, this, &ChartNavigator::move);
        connect(plot, &QCustomPlot::mouseRelease, this, &ChartNavigator::release);
        // A double click restores the series' whole torque range and the full slip range 0 to 1.
        connect(plot, &QCustomPlot::mouseDoubleClick, this, [this] { zoomTo(wholeKeyRange(), {0, 1}); });
        connect(plot->selectionRect(), &QCPSelectionRect::accepted, this, &ChartNavigator::rectangleDrawn);
    }

    QCPRange wholeKeyRange() const
    {
        bool found = false;
        const QCPRange range = m_series->getKeyRange(found);
        // An empty series has no key range, so the current torque range is kept.
        return found ? range : m_plot->xAxis->range();
    }

private:
    void press(QMouseEvent* event)
    {
        // The plot hands a press to the selection rectangle only in a
        // selection mode, which it checks after this signal.
        const bool left = event->button() == Qt::LeftButton;
        m_plot->setSelectionRectMode(left ? QCP::srmCustom : QCP::srmNone);
        // The press position serves the click test on release and the zoom direction; the last
        // drag position is where right-button drags start.
        m_pressPosition = event->pos();
        m_lastDragPosition = event->pos();
    }

    void move(QMouseEvent* event)
    {
        if (!(event->buttons() & Qt::RightButton))
            return;
        // Each axis moves by the coordinate difference between the previous and current pointer,
        // so the point under the pointer stays under it; pixelToCoord already accounts for the
        // reversed slip axis.
        for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
            const double from = axis->pixelToCoord(axis->orientation() == Qt::Horizontal ? m_lastDragPosition.x()
                                                                                          : m_lastDragPosition.y());
            const double to = axis->pixelToCoord(axis->orientation() == Qt::Horizontal ? event->pos().x()
                                                                                        : event->pos().y());
            axis->moveRange(from - to);
        }
        m_lastDragPosition = event->pos();
        m_plot->replot();
    }

    // A right click that did not drag asks for the chart's menu.
    void release(QMouseEvent* event)
    {
        // Movement shorter than the platform's drag distance counts as a click, so a real drag
        // never opens the menu.
        if (event->button() == Qt::RightButton
            && (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
            m_rightClicked(event->globalPosition().toPoint());
    }

    void rectangleDrawn(const QRect& rect, QMouseEvent* event)
    {
        const QPoint drag = event->pos() - m_pressPosition;
        // Only a drag with both pixel offsets positive, down and to the right, zooms; any other,
        // including a purely horizontal or vertical one, goes back to the whole view.
        if (drag.x() > 0 && drag.y() > 0)
            zoomTo(m_plot->selectionRect()->range(m_plot->xAxis), m_plot->selectionRect()->range(m_plot->yAxis));
        else
            zoomTo(wholeKeyRange(), {0, 1});
        Q_UNUSED(rect);
    }

    void zoomTo(const QCPRange& keys, const QCPRange& slips)
    {
        // Starting from the current ranges lets a zoom requested mid-animation continue smoothly
        // from wherever the last step left the axes.
        m_fromKeys = m_plot->xAxis->range();
        m_fromSlips = m_plot->yAxis->range();
        m_toKeys = keys;
        m_toSlips = slips;
        m_step = 0;
        m_animation.start();
    }

    void step()
    {
        ++m_step;
        // The ranges blend linearly: at step 4 of 8 from [0, 1] toward [0.2, 0.6], t = 0.5 gives
        // [0.1, 0.8]; step 8 gives t = 1, exactly the target, and stops the timer.
        const double t = m_step / double(animationSteps);
        const auto blend = [t](const QCPRange& a, const QCPRange& b) {
            return QCPRange(a.lower + (b.lower - a.lower) * t, a.upper + (b.upper - a.upper) * t);
        };
        m_plot->xAxis->setRange(blend(m_fromKeys, m_toKeys));
        m_plot->yAxis->setRange(blend(m_fromSlips, m_toSlips));
        m_plot->replot();
        if (m_step == animationSteps)
            m_animation.stop();
    }

    static constexpr int animationSteps = 8;
    QCustomPlot* m_plot;
    QCPGraph* m_series;
    std::function<void(const QPoint&)> m_rightClicked;
    QTimer m_animation;
    int m_step = 0;
    QCPRange m_fromKeys, m_fromSlips, m_toKeys, m_toSlips;
    QPoint m_pressPosition, m_lastDragPosition;
};

} // namespace

TForm3::TForm3()
{
    setObjectName(QStringLiteral("Form3"));
    ui::makeFixedWindow(this, QStringLiteral("Графік механічної характеристики асинхронного двигуна"), {788, 496});
    setWindowIcon(ui::chartIcon());

    Chart1 = new FramedPlot(this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setGeometry(0, 0, 788, 496);
    Chart1->setBackground(Qt::white);
    Chart1->plotLayout()->setMargins(QMargins(8, 5, 16, 5)); // 1 % left, top and bottom, 2 % right

    // A new first row of the layout holds the title above the axis rectangle.
    Chart1->plotLayout()->insertRow(0);
    auto* title = new QCPTextElement(Chart1, QStringLiteral("МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА"), arial8());
    title->setObjectName(QStringLiteral("Title"));
    title->setTextColor(Qt::blue);
    Chart1->plotLayout()->addElement(0, 0, title);

    styleAxis(Chart1->xAxis, QStringLiteral("М - момент  (Нм)"));
    Chart1->xAxis->setTicker(QSharedPointer<PatternTicker<QCPAxisTicker>>::create());
    styleAxis(Chart1->yAxis, QStringLiteral("S - ковзання"));
    Chart1->yAxis->setTicker(QSharedPointer<SlipTicker>::create());
    Chart1->yAxis->setRange(0, 1);
    // Reversed, the slip axis puts 0 at the top and 1 at the bottom; the right axis below is
    // reversed too so the frame's range matches.
    Chart1->yAxis->setRangeReversed(true);
    showAsFrame(Chart1->xAxis2);
    showAsFrame(Chart1->yAxis2);
    // The frame axes copy every range change, so zoom and drag keep all four sides in step.
    connect(Chart1->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), Chart1->xAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    connect(Chart1->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), Chart1->yAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    Chart1->yAxis2->setRangeReversed(true);

    Series1 = Chart1->addGraph();
    Series1->setObjectName(QStringLiteral("Series1"));
    Series1->setPen(QPen(ui::silver));
    // No connecting line is drawn: the points appear only as markers, in a pink fill with a black
    // rim.
    Series1->setLineStyle(QCPGraph::lsNone);
    Series1->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(Qt::black, 1), QBrush(QColor(255, 128, 128)), 5));

    // The keyboard reaches the chart's menu.
    Chart1->setFocusPolicy(Qt::StrongFocus);
    Chart1->setAccessibleName(QStringLiteral("МЕХАНІЧНА ХАРАКТЕРИСТИКА АСИНХРОННОГО ДВИГУНА"));
    Chart1->setAccessibleDescription(QStringLiteral("S - ковзання від 0 до 1 за М - момент  (Нм)"));
    ui::hideOnEscape(this);
    Explainer = new ui::ChartExplainer(Chart1, Series1);
    // The navigator is parented to the plot and needs no other owner; its right-click callback
    // opens the explainer's menu at the click.
    new ChartNavigator(Chart1, Series1, [this](const QPoint& at) { Explainer->openMenu(at); });
}

void TForm3::showState(const workflow::WorkflowState& state)
{
    const std::vector<workflow::SeriesPoint>& series = state.chartWindow.Series1;
    const auto shown = Series1->data();
    // Points compare by exact x and y in order; an equal series is left untouched and reported as
    // unchanged, so the explainer keeps the user's zoom.
    const bool unchanged = shown->size() == static_cast<int>(series.size())
        && std::equal(series.begin(), series.end(), shown->constBegin(),
                      [](const workflow::SeriesPoint& p, const QCPGraphData& d) { return p.x == d.key && p.y == d.value; });
    if (!unchanged) {
        QVector<QCPGraphData> points;
        points.reserve(static_cast<qsizetype>(series.size()));
        for (const workflow::SeriesPoint& p : series)
            points.append(QCPGraphData(p.x, p.y));
        Series1->data()->set(points, true); // already in the series' own order
    }
    Explainer->showState(state, !unchanged);
}

QImage TForm3::picture()
{
    // Redrawing first makes the image match the latest state.
    Chart1->replot();
    // The pointer's read-out belongs to the screen, not to the picture.
    QLabel* readout = Explainer->pointerReadout();
    const bool readoutShown = readout->isVisible();
    readout->hide();
    // grab renders the child widgets too, hence the read-out is hidden around it and then restored
    // to whatever visibility it had.
    const QImage image = Chart1->grab().toImage();
    readout->setVisible(readoutShown);
    return image;
}

void TForm3::copyToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(picture());
    // The clipboard is read back after the image is set; when it holds no image, ClipboardError, a
    // user error, is raised.
    const QMimeData* placed = clipboard->mimeData();
    if (!placed || !placed->hasImage())
        throw ui::ClipboardError();
}
