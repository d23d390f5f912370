/*
 * Explains the characteristic plot to the user: values under the pointer and a right-click menu of
 * extras. The constructor hangs a hidden read-out label and a menu of two check entries on the
 * plot, filters the plot's events and follows its mouse moves. showState keeps a copy of the table
 * state, which the marker tooltips read, and refits the torque axis only when the markers or the
 * shown extras change. pointerMoved picks either a tooltip for a marker within reach or the corner
 * read-out of the coordinates under the pointer, never both.
 */
#include "ui/chart_explainer.h"

#include "calc/motor.h"
#include "ui/controls.h"
#include "ui/output/characteristic_plot.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <qcustomplot.h>

#include <cmath>

namespace ui {
namespace {

constexpr double markerReach = 6; // pixels from a marker's centre that count as over it

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// Slip comes first although it is the chart's vertical value, so callers pass the y coordinate
// before the x one.
QString readout(double slip, double torque, const calc::NumberFormat& format)
{
    return QStringLiteral("S = %1   M = %2")
        .arg(fromStd(calc::formatGeneral(slip, 4, format)), fromStd(calc::formatGeneral(torque, 4, format)));
}

QAction* addCheckEntry(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    return entry;
}

} // namespace

QString markerToolTip(const workflow::SeriesPoint& marker, const workflow::TableWindowState& table,
                      const calc::NumberFormat& format)
{
    // The marker's slip divided by the first slip grid value, rounded, gives its table row: with a
    // first grid value g, a marker at slip 2g gives row 2. Slip 0 gives row 0, which falls to the
    // fixed zero text below, as does any row past workflow::tableRows.
    const long row = std::lround(marker.y / calc::SlipGrid()[0].toDouble());
    if (row < 1 || row > static_cast<long>(workflow::tableRows))
        return QStringLiteral("S = 0   M = 0");
    const std::string& shown = table.cells.at(static_cast<std::size_t>(row), workflow::Quantity::M).text;
    // The table's own torque text is preferred so tooltip and table read alike; only an empty cell
    // falls back to formatting the marker's x value.
    const std::string torque = shown.empty() ? calc::formatGeneral(marker.x, 5, format) : shown;
    return QStringLiteral("S = %1   M = %2 Н м")
        .arg(fromStd(workflow::slipHeader(static_cast<std::size_t>(row))), fromStd(torque));
}

// The explainer, its label and its menu are all children of the plot, so they are destroyed with
// it.
ChartExplainer::ChartExplainer(CharacteristicPlot* plot) : QObject(plot), m_plot(plot)
{
    m_readout = new QLabel(plot);
    m_readout->setObjectName(QStringLiteral("PointerReadout"));
    m_readout->setFont(QFont(layoutFontFamily, 8));
    m_readout->setStyleSheet(QStringLiteral("background: rgba(255, 255, 224, 230); border: 1px solid #808080; padding: 1px 3px;"));
    m_readout->hide();

    m_menu = new QMenu(plot);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    m_showCurve = addCheckEntry(m_menu, QStringLiteral("ShowCurve"), QStringLiteral("Показати криву"));
    m_markPoints = addCheckEntry(m_menu, QStringLiteral("MarkPoints"), QStringLiteral("Позначити характерні точки"));
    // Both entries share one handler that reads both check states, so either toggle hands the plot
    // the full pair of choices before refitting and redrawing.
    for (QAction* entry : {m_showCurve, m_markPoints})
        connect(entry, &QAction::toggled, this, [this] {
            m_plot->chooseExtras({m_showCurve->isChecked(), m_markPoints->isChecked()});
            m_plot->fitTorqueAxis();
            m_plot->replot();
        });

    // Without mouse tracking the plot would emit mouseMove only while a button is held.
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
    const bool extrasChanged = m_plot->showExtrasOf(motor);
    // The user's zoom stays until the markers change, or the extras shown change.
    const ChartExtras chosen = m_plot->chosenExtras();
    // When neither extra is chosen, a change in the extras draws nothing, so there is nothing to
    // refit and the user's zoom is kept.
    if (markersChanged || (extrasChanged && (chosen.curve || chosen.landmarks))) {
        m_plot->fitTorqueAxis();
        m_plot->replot();
    }
}

void ChartExplainer::openMenu(const QPoint& globalPosition) { m_menu->popup(globalPosition); }

bool ChartExplainer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        m_readout->hide();
        break;
    case QEvent::ContextMenu:
        // A right click opens the menu when it is released without dragging
        // (the chart's navigation); the keyboard opens it here.
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            openMenu(m_plot->mapToGlobal(m_plot->axisRect()->center()));
        // Every context-menu event is consumed so the plot never acts on it; a mouse-caused one
        // opens nothing here.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChartExplainer::pointerMoved(QMouseEvent* event)
{
    const QPointF position = event->position();
    // Outside the axis rectangle both the read-out and any tooltip are cleared.
    if (!m_plot->axisRect()->rect().contains(position.toPoint())) {
        m_readout->hide();
        QToolTip::hideText();
        return;
    }
    // The marker nearest the pointer, if the pointer is on it.
    const workflow::SeriesPoint* nearest = nullptr;
    // Starting at markerReach admits only markers within 6 pixels; the <= comparison lets a later
    // marker at equal distance win. candidate holds a copy of the point and nearest only marks
    // that one was found.
    double nearestDistance = markerReach;
    workflow::SeriesPoint candidate;
    const QCPGraph* markers = m_plot->markers();
    for (auto it = markers->data()->constBegin(); it != markers->data()->constEnd(); ++it) {
        const QPointF centre(m_plot->xAxis->coordToPixel(it->key), m_plot->yAxis->coordToPixel(it->value));
        const double distance = std::hypot(centre.x() - position.x(), centre.y() - position.y());
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            candidate = {it->key, it->value};
            nearest = &candidate;
        }
    }
    if (nearest) {
        m_readout->hide();
        QToolTip::showText(event->globalPosition().toPoint(), markerToolTip(*nearest, m_table, m_plot->numberFormat()), m_plot);
        return;
    }
    QToolTip::hideText();
    // The y pixel becomes the slip and the x pixel the torque, matching the axes' roles.
    m_readout->setText(readout(m_plot->yAxis->pixelToCoord(position.y()), m_plot->xAxis->pixelToCoord(position.x()),
                               m_plot->numberFormat()));
    // Sizing to the new text first lets the move below use its current width, keeping it 4 pixels
    // inside the top-right corner.
    m_readout->adjustSize();
    const QRect area = m_plot->axisRect()->rect();
    m_readout->move(area.right() - m_readout->width() - 4, area.top() + 4);
    m_readout->show();
}

} // namespace ui
