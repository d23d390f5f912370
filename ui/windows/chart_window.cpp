/*
 * Builds the chart window: a fixed-size window with a plot sized to the chart layout. A
 * ChartExplainer handles read-outs, the menu and keyboard stepping, and a ChartNavigator handles
 * zooming and dragging with the mouse. The navigator decides on each mouse press whether a left
 * drag draws a selection rectangle; right drags pan the plot, and a right click without a drag
 * opens the explainer's menu through a callback. Zooms animate from the current ranges on a timer.
 * showState passes the number format, the markers and the table state on in that order. picture
 * hides the read-out while it takes the image.
 */
#include "ui/windows/chart_window.h"

#include "chart/chart_style.h"
#include "output/clipboard.h"
#include "ui/accessibility/accessibility.h"
#include "ui/window_icons.h"
#include "ui/windows/chart_explainer.h"
#include "ui/windows/controls.h"
#include "ui_chart_window.h"
#include "workflow/window_texts.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <qcustomplot.h>

#include <functional>

namespace {

// Mouse zoom and scroll: a rectangle dragged down and to the right with the
// left button zooms into it in eight animated steps; dragged the other way,
// or a double click, goes back to the whole view; the right button drags
// the plot.
class ChartNavigator : public QObject {
public:
    ChartNavigator(QCustomPlot* plot, QCPGraph* series, std::function<void(const QPoint&)> rightClicked)
        : QObject(plot), m_plot(plot), m_series(series), m_rightClicked(std::move(rightClicked))
    {
        // A step every 25 ms over eight steps: a zoom takes about 200 ms.
        m_animation.setInterval(25);
        connect(&m_animation, &QTimer::timeout, this, &ChartNavigator::step);
        connect(plot, &QCustomPlot::mousePress, this, &ChartNavigator::press);
        connect(plot, &QCustomPlot::mouseMove, this, &ChartNavigator::move);
        connect(plot, &QCustomPlot::mouseRelease, this, &ChartNavigator::release);
        // The whole view is the series' torque span, with slips from 0 to 1.
        connect(plot, &QCustomPlot::mouseDoubleClick, this, [this] { zoomTo(wholeKeyRange(), {0, 1}); });
        connect(plot->selectionRect(), &QCPSelectionRect::accepted, this, &ChartNavigator::rectangleDrawn);
    }

    QCPRange wholeKeyRange() const
    {
        bool found = false;
        const QCPRange range = m_series->getKeyRange(found);
        // An empty series finds no key range, so the current torque range is kept.
        return found ? range : m_plot->xAxis->range();
    }

private:
    void press(QMouseEvent* event)
    {
        // The plot hands a press to the selection rectangle only in a
        // selection mode, which it checks after this signal.
        const bool left = event->button() == Qt::LeftButton;
        // Set on every press: a right press turns selection off, so a right drag pans instead of
        // drawing a rectangle.
        m_plot->setSelectionRectMode(left ? QCP::srmCustom : QCP::srmNone);
        m_pressPosition = event->pos();
        m_lastDragPosition = event->pos();
    }

    void move(QMouseEvent* event)
    {
        if (!(event->buttons() & Qt::RightButton))
            return;
        for (QCPAxis* axis : {m_plot->xAxis, m_plot->yAxis}) {
            const double from = axis->pixelToCoord(axis->orientation() == Qt::Horizontal ? m_lastDragPosition.x()
                                                                                          : m_lastDragPosition.y());
            const double to = axis->pixelToCoord(axis->orientation() == Qt::Horizontal ? event->pos().x()
                                                                                        : event->pos().y());
            // Moving the range by from − to keeps the point under the pointer: a drag from
            // coordinate 2 to coordinate 3 shifts the range by −1.
            axis->moveRange(from - to);
        }
        // Each move pans by the distance since the previous move, not since the press.
        m_lastDragPosition = event->pos();
        m_plot->replot();
    }

    // A right click that did not drag asks for the chart's menu.
    void release(QMouseEvent* event)
    {
        // A release closer than the drag distance to the press counts as a click.
        if (event->button() == Qt::RightButton
            && (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance())
            m_rightClicked(event->globalPosition().toPoint());
    }

    void rectangleDrawn(const QRect& rect, QMouseEvent* event)
    {
        const QPoint drag = event->pos() - m_pressPosition;
        // Pixel y grows downward, so only a drag down and to the right zooms in; any other
        // direction goes back to the whole view.
        if (drag.x() > 0 && drag.y() > 0)
            zoomTo(m_plot->selectionRect()->range(m_plot->xAxis), m_plot->selectionRect()->range(m_plot->yAxis));
        else
            zoomTo(wholeKeyRange(), {0, 1});
        Q_UNUSED(rect);
    }

    void zoomTo(const QCPRange& keys, const QCPRange& slips)
    {
        // Starts from the current ranges, so a zoom asked for during an animation continues from
        // where the plot is; start restarts a timer that is already running.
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
        // t runs 1/8, 2/8 … 1, so the eighth step reaches the target ranges.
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

ChartWindow::ChartWindow()
{
    Ui::ChartWindowForm form;
    form.setupUi(this);
    // The chart's size is its layout's (chart/chart_style.h), which the report's figure follows too.
    ui::makeFixedWindow(this, QString::fromUtf8(workflow::chartWindowTitle), {chart::chartWidth, chart::chartHeight});
    setWindowIcon(ui::chartIcon());

    // The plot is the form's Chart1 widget.
    plot = form.Chart1; // a keyboard stop, for the chart's menu
    plot->setGeometry(0, 0, chart::chartWidth, chart::chartHeight);
    markers = plot->markers();

    plot->setAccessibleName(QString::fromUtf8(workflow::chartTitle));
    plot->setAccessibleDescription(QString::fromUtf8(workflow::chartDescription));
    ui::hideOnEscape(this);
    explainer = new ui::ChartExplainer(plot);
    // Parented to the plot, so it lives as long as the plot does.
    new ChartNavigator(plot, markers, [this](const QPoint& at) { explainer->openMenu(at); });
}

void ChartWindow::showState(const workflow::WorkflowState& state, const std::optional<workflow::CalculatedMotor>& motor,
                       const calc::NumberFormat& format)
{
    // The plot is redrawn only when the number format actually changed.
    if (plot->useNumberFormat(format))
        plot->replot(QCustomPlot::rpQueuedReplot); // the axis labels anew
    // Whether the markers changed decides whether the explainer refits the torque axis.
    const bool markersChanged = plot->showMarkers(state.chartWindow.points);
    explainer->showState(state.tableWindow, motor, markersChanged);
}

QImage ChartWindow::picture()
{
    // The pointer's read-out belongs to the screen, not to the picture.
    QLabel* readout = explainer->pointerReadout();
    // The read-out's earlier visibility is restored after the image is taken.
    const bool readoutShown = readout->isVisible();
    readout->hide();
    const QImage image = plot->picture();
    readout->setVisible(readoutShown);
    return image;
}

output::ChartView ChartWindow::view() const
{
    // The chosen extras, and both axis ranges as currently zoomed.
    return {plot->chosenExtras(), plot->xAxis->range(), plot->yAxis->range()};
}

void ChartWindow::copyToClipboard() { output::copyPictureToClipboard(picture()); }
