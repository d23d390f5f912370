/*
 * Adds reading aids to the characteristic plot: pointer tooltips and a read-out, a menu of plot
 * extras, and stepping through points by keyboard. The constructor makes the read-out label, the
 * menu with its two checkable entries, and the announcer, all as children of the plot. It then
 * installs itself as the plot's event filter and as the receiver of its mouse moves. Tooltips use
 * the table and landmark texts that showState last stored. Each key press builds the list of stops
 * again and finds the current stop from m_cursorSlip.
 */
#include "ui/windows/chart_explainer.h"

#include "calc/motor.h"
#include "output/characteristic_plot.h"
#include "ui/accessibility/announcer.h"
#include "ui/windows/controls.h"
#include "workflow/chart_texts.h"
#include "workflow/window_texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Inclusive: a pointer exactly 6 pixels from a marker's centre still counts as over it.
constexpr double markerReach = 6; // pixels from a marker's centre that count as over it

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

QAction* addCheckEntry(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    return entry;
}

} // namespace

// Parented to the plot, so it is destroyed with the plot.
ChartExplainer::ChartExplainer(output::CharacteristicPlot* plot) : QObject(plot), m_plot(plot)
{
    m_readout = new QLabel(plot);
    m_readout->setObjectName(QStringLiteral("PointerReadout"));
    m_readout->setFont(QFont(layoutFontFamily, 8));
    m_readout->setStyleSheet(QStringLiteral("background: rgba(255, 255, 224, 230); border: 1px solid #808080; padding: 1px 3px;"));
    m_readout->hide();

    m_menu = new QMenu(plot);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    m_showCurve = addCheckEntry(m_menu, QStringLiteral("ShowCurve"), QString::fromUtf8(workflow::showCurveEntry));
    m_markPoints = addCheckEntry(m_menu, QStringLiteral("MarkPoints"), QString::fromUtf8(workflow::markPointsEntry));
    // Both entries share one handler that sends both states, so toggling either one refits the
    // torque axis and redraws.
    for (QAction* entry : {m_showCurve, m_markPoints})
        connect(entry, &QAction::toggled, this, [this] {
            m_plot->chooseExtras({m_showCurve->isChecked(), m_markPoints->isChecked()});
            m_plot->fitTorqueAxis();
            m_plot->replot();
        });

    m_announcer = new Announcer(plot);

    plot->setMouseTracking(true);
    plot->installEventFilter(this);
    connect(plot, &QCustomPlot::mouseMove, this, &ChartExplainer::pointerMoved);
}

QCPCurve* ChartExplainer::curve() const { return m_plot->curve(); }
QCPGraph* ChartExplainer::landmarks() const { return m_plot->landmarks(); }

void ChartExplainer::showState(const workflow::TableWindowState& table,
                               const std::optional<workflow::CalculatedMotor>& motor, bool markersChanged)
{
    m_table = table;
    // Cleared first, so with no motor the landmark texts stay empty.
    m_landmarkTexts = {};
    if (motor) {
        const std::array<std::string, 2> texts = workflow::motorChartExtras(*motor).landmarkTexts;
        m_landmarkTexts = {fromStd(texts[0]), fromStd(texts[1])};
    }
    const bool extrasChanged = m_plot->showExtrasOf(motor);
    // The user's zoom stays until the markers change, or the extras shown change.
    const output::ChartExtras chosen = m_plot->chosenExtras();
    // When the extras change but both entries are off, the zoom is kept; a marker change always
    // refits.
    if (markersChanged || (extrasChanged && (chosen.curve || chosen.landmarks))) {
        m_plot->fitTorqueAxis();
        m_plot->replot();
    }
}

void ChartExplainer::openMenu(const QPoint& globalPosition) { m_menu->popup(globalPosition); }

std::vector<ChartExplainer::Stop> ChartExplainer::stops() const
{
    std::vector<Stop> found;
    const QCPGraph* markers = m_plot->markers();
    // Marker keys are torques and values are slips, taken in the graph's data order.
    for (auto it = markers->data()->constBegin(); it != markers->data()->constEnd(); ++it)
        found.push_back({it->key, it->value,
                         fromStd(workflow::markerToolTip({it->key, it->value}, m_table, m_plot->numberFormat()))});
    const QCPGraph* landmarks = m_plot->landmarks();
    if (landmarks->visible()) {
        std::size_t i = 0;
        // At most two landmarks, matched in order with the rated and critical texts.
        for (auto it = landmarks->data()->constBegin(); it != landmarks->data()->constEnd() && i < 2; ++it, ++i)
            found.push_back({it->key, it->value, m_landmarkTexts[i]});
    }
    // Stable, so at equal slip the markers stay ahead of the landmarks.
    std::stable_sort(found.begin(), found.end(), [](const Stop& a, const Stop& b) { return a.slip < b.slip; });
    return found;
}

// Right and Down go to larger slips, down the chart; Left and Up back.
bool ChartExplainer::keyPressed(int key)
{
    const std::vector<Stop> points = stops();
    if (points.empty())
        return false;
    // With no cursor, the search starts at the first stop.
    std::size_t at = 0;
    const bool placed = m_cursorSlip.has_value();
    if (placed) {
        // Stops at the first stop whose slip is not below the cursor; for slips 0.1, 0.3 and 0.5
        // with the cursor at 0.3, at becomes 1, and a cursor beyond all stops stays on the last.
        while (at + 1 < points.size() && points[at].slip < *m_cursorSlip)
            ++at;
    }
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // With no cursor, Right or Down lands on the first stop instead of moving past it, and
        // Left or Up does the same.
        if (placed && at + 1 < points.size())
            ++at;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (placed && at > 0)
            --at;
        break;
    case Qt::Key_Home:
        at = 0;
        break;
    case Qt::Key_End:
        at = points.size() - 1;
        break;
    default:
        return false;
    }
    const Stop& point = points[at];
    m_cursorSlip = point.slip;
    // Torque runs along the x axis and slip along the y axis.
    const QPoint centre(static_cast<int>(m_plot->xAxis->coordToPixel(point.torque)),
                        static_cast<int>(m_plot->yAxis->coordToPixel(point.slip)));
    // The read-out is hidden while a point's tooltip shows.
    m_readout->hide();
    QToolTip::showText(m_plot->mapToGlobal(centre), point.text, m_plot);
    m_announcer->announce(point.text);
    return true;
}

bool ChartExplainer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Handled keys are consumed; all other keys go on to the plot.
        if (keyPressed(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    case QEvent::FocusOut:
        // Losing focus forgets the cursor, so the next arrow starts again from the first stop.
        m_cursorSlip.reset();
        break;
    case QEvent::Leave:
        m_readout->hide();
        break;
    case QEvent::ContextMenu:
        // A right click opens the menu when it is released without dragging
        // (the chart's navigation); the keyboard opens it here.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            openMenu(m_plot->mapToGlobal(m_plot->axisRect()->center()));
        // Every context-menu event is consumed; a mouse one opens nothing here, because the
        // navigator opens the menu on release.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChartExplainer::pointerMoved(QMouseEvent* event)
{
    const QPointF position = event->position();
    // Outside the axis rectangle, both the read-out and the tooltip are hidden.
    if (!m_plot->axisRect()->rect().contains(position.toPoint())) {
        m_readout->hide();
        QToolTip::hideText();
        return;
    }
    // The marker nearest the pointer, if the pointer is on it.
    const workflow::SeriesPoint* nearest = nullptr;
    // Starts at the reach, so only markers within it can win; with <=, the later of two markers at
    // equal distance wins.
    double nearestDistance = markerReach;
    workflow::SeriesPoint candidate;
    const QCPGraph* markers = m_plot->markers();
    for (auto it = markers->data()->constBegin(); it != markers->data()->constEnd(); ++it) {
        const QPointF centre(m_plot->xAxis->coordToPixel(it->key), m_plot->yAxis->coordToPixel(it->value));
        const double distance = std::hypot(centre.x() - position.x(), centre.y() - position.y());
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            candidate = {it->key, it->value};
            // Points at the local copy, which holds the best marker found so far.
            nearest = &candidate;
        }
    }
    if (nearest) {
        m_readout->hide();
        const QString toolTip = fromStd(workflow::markerToolTip(*nearest, m_table, m_plot->numberFormat()));
        QToolTip::showText(event->globalPosition().toPoint(), toolTip, m_plot);
        return;
    }
    QToolTip::hideText();
    // The read-out is given the slip under the pointer (y) first, then the torque (x).
    m_readout->setText(fromStd(workflow::pointerReadout(m_plot->yAxis->pixelToCoord(position.y()),
                                                        m_plot->xAxis->pixelToCoord(position.x()), m_plot->numberFormat())));
    m_readout->adjustSize();
    const QRect area = m_plot->axisRect()->rect();
    // Placed in the top-right corner of the axis rectangle, with a 4-pixel margin.
    m_readout->move(area.right() - m_readout->width() - 4, area.top() + 4);
    m_readout->show();
}

} // namespace ui
