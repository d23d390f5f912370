#include "ui/chart_explainer.h"

#include "calc/motor.h"
#include "ui/controls.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QToolTip>
#include <qcustomplot.h>

#include <cmath>
#include <optional>

namespace ui {
namespace {

constexpr std::size_t curveSegments = 2000;
constexpr double markerReach = 6; // pixels from a marker's centre that count as over it
constexpr double extrasMargin = 0.03; // of the torque range, so the extras stand clear of the frame

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

std::optional<double> shownValue(const std::string& text)
{
    try {
        return calc::storeDouble(calc::parseNumber(text));
    } catch (const calc::CalcError&) {
        return std::nullopt;
    }
}

QString readout(double slip, double torque)
{
    return QStringLiteral("S = %1   M = %2")
        .arg(fromStd(calc::formatGeneral(slip, 4)), fromStd(calc::formatGeneral(torque, 4)));
}

// A landmark's label, set off from its point by `offset` pixels towards the
// side where the curve leaves room: the corner of the label nearest the point
// is `corner`.
QCPItemText* makeLabel(QCustomPlot* plot, const QString& text, Qt::Alignment corner, const QMargins& offset)
{
    auto* label = new QCPItemText(plot);
    label->setText(text);
    label->setFont(QFont(layoutFontFamily, 8));
    label->setColor(QColor(0, 0, 128));
    label->setPositionAlignment(corner);
    label->setPadding(offset);
    label->setVisible(false);
    return label;
}

QAction* addCheckEntry(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* entry = menu->addAction(caption);
    entry->setObjectName(name);
    entry->setCheckable(true);
    return entry;
}

} // namespace

QString markerToolTip(const workflow::SeriesPoint& marker, const workflow::TableWindowState& table)
{
    const long row = std::lround(marker.y / calc::SlipGrid()[0].toDouble());
    if (row < 1 || row > static_cast<long>(workflow::tableRows))
        return QStringLiteral("S = 0   M = 0");
    const std::string& shown = table.cells.at(static_cast<std::size_t>(row), workflow::Quantity::M).text;
    const std::string torque = shown.empty() ? calc::formatGeneral(marker.x, 5) : shown;
    return QStringLiteral("S = %1   M = %2 Н м")
        .arg(fromStd(workflow::slipHeader(static_cast<std::size_t>(row))), fromStd(torque));
}

ChartExplainer::ChartExplainer(QCustomPlot* plot, QCPGraph* markers) : QObject(plot), m_plot(plot), m_markers(markers)
{
    // Drawn under the markers.
    m_curve = new QCPCurve(plot->xAxis, plot->yAxis);
    m_curve->setObjectName(QStringLiteral("Curve"));
    m_curve->setPen(QPen(QColor(0, 0, 128), 1));
    m_curve->setVisible(false);
    plot->addLayer(QStringLiteral("markers"), plot->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    markers->setLayer(QStringLiteral("markers"));

    m_landmarks = new QCPGraph(plot->xAxis, plot->yAxis);
    m_landmarks->setObjectName(QStringLiteral("Landmarks"));
    m_landmarks->setLayer(QStringLiteral("markers"));
    m_landmarks->setLineStyle(QCPGraph::lsNone);
    m_landmarks->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(QColor(0, 0, 128), 1.5), QBrush(QColor(255, 255, 0)), 11));
    m_landmarks->setVisible(false);
    m_ratedLabel = makeLabel(plot, QStringLiteral("М ном., S ном."), Qt::AlignLeft | Qt::AlignTop, {10, 6, 0, 0});
    m_criticalLabel =
        makeLabel(plot, QStringLiteral("М max, S кр."), Qt::AlignRight | Qt::AlignBottom, {0, 0, 28, 2});

    m_readout = new QLabel(plot);
    m_readout->setObjectName(QStringLiteral("PointerReadout"));
    m_readout->setFont(QFont(layoutFontFamily, 8));
    m_readout->setStyleSheet(QStringLiteral("background: rgba(255, 255, 224, 230); border: 1px solid #808080; padding: 1px 3px;"));
    m_readout->hide();

    m_menu = new QMenu(plot);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    m_showCurve = addCheckEntry(m_menu, QStringLiteral("ShowCurve"), QStringLiteral("Показати криву"));
    m_markPoints = addCheckEntry(m_menu, QStringLiteral("MarkPoints"), QStringLiteral("Позначити характерні точки"));
    for (QAction* entry : {m_showCurve, m_markPoints})
        connect(entry, &QAction::toggled, this, [this] {
            showChosenExtras();
            fitTorqueAxis();
            m_plot->replot();
        });

    plot->setMouseTracking(true);
    plot->installEventFilter(this);
    connect(plot, &QCustomPlot::mouseMove, this, &ChartExplainer::pointerMoved);
}

void ChartExplainer::showState(const workflow::WorkflowState& state, bool markersChanged)
{
    m_table = state.tableWindow;
    const workflow::MainWindowState& main = state.mainWindow;
    const std::string from = main.Edit4 + '\n' + main.StaticText3.text + '\n' + main.StaticText4.text + '\n'
        + main.StaticText5.text;
    const bool extrasChanged = from != m_extrasFrom;
    if (extrasChanged) {
        m_extrasFrom = from;
        updateExtras(main);
    }
    // The user's zoom stays until the markers change, or the extras shown change.
    const bool extrasShown = m_showCurve->isChecked() || m_markPoints->isChecked();
    if (markersChanged || (extrasChanged && extrasShown)) {
        fitTorqueAxis();
        m_plot->replot();
    }
}

void ChartExplainer::updateExtras(const workflow::MainWindowState& main)
{
    const auto maxTorque = shownValue(main.Edit4);
    const auto slipCritical = shownValue(main.StaticText5.text);
    const auto ratedTorque = shownValue(main.StaticText3.text);
    const auto slipRated = shownValue(main.StaticText4.text);

    m_curve->data()->clear();
    if (maxTorque && slipCritical) {
        try {
            QVector<QCPCurveData> line;
            for (const calc::ChartPoint& p : calc::klossCurve(*maxTorque, *slipCritical, curveSegments))
                line.append(QCPCurveData(p.y, p.x, p.y));
            m_curve->data()->set(line, true);
        } catch (const calc::CalcError&) {
            // No curve for a zero critical slip: the user asked for no calculation.
        }
    }

    m_landmarks->data()->clear();
    if (maxTorque && slipCritical && ratedTorque && slipRated) {
        m_landmarks->addData(*ratedTorque, *slipRated);
        m_landmarks->addData(*maxTorque, *slipCritical);
        m_ratedLabel->position->setCoords(*ratedTorque, *slipRated);
        m_criticalLabel->position->setCoords(*maxTorque, *slipCritical);
    }
    showChosenExtras();
}

// An extra shows while its entry is checked and its shown texts gave it data.
void ChartExplainer::showChosenExtras()
{
    m_curve->setVisible(m_showCurve->isChecked() && m_curve->dataCount() > 0);
    const bool marked = m_markPoints->isChecked() && m_landmarks->dataCount() > 0;
    m_landmarks->setVisible(marked);
    m_ratedLabel->setVisible(marked);
    m_criticalLabel->setVisible(marked);
}

// With both entries off the torque axis is the markers' alone.
void ChartExplainer::fitTorqueAxis()
{
    if (m_markers->dataCount() > 0)
        m_markers->rescaleKeyAxis();
    const bool markersShown = m_markers->dataCount() > 0;
    bool extended = false;
    for (QCPAbstractPlottable* extra : {static_cast<QCPAbstractPlottable*>(m_curve),
                                         static_cast<QCPAbstractPlottable*>(m_landmarks)}) {
        if (!extra->visible())
            continue;
        extra->rescaleKeyAxis(markersShown || extended);
        extended = true;
    }
    if (extended) {
        const QCPRange range = m_plot->xAxis->range();
        const double margin = range.size() * extrasMargin;
        m_plot->xAxis->setRange(range.lower - margin, range.upper + margin);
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
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChartExplainer::pointerMoved(QMouseEvent* event)
{
    const QPointF position = event->position();
    if (!m_plot->axisRect()->rect().contains(position.toPoint())) {
        m_readout->hide();
        QToolTip::hideText();
        return;
    }
    // The marker nearest the pointer, if the pointer is on it.
    const workflow::SeriesPoint* nearest = nullptr;
    double nearestDistance = markerReach;
    workflow::SeriesPoint candidate;
    for (auto it = m_markers->data()->constBegin(); it != m_markers->data()->constEnd(); ++it) {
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
        QToolTip::showText(event->globalPosition().toPoint(), markerToolTip(*nearest, m_table), m_plot);
        return;
    }
    QToolTip::hideText();
    m_readout->setText(readout(m_plot->yAxis->pixelToCoord(position.y()), m_plot->xAxis->pixelToCoord(position.x())));
    m_readout->adjustSize();
    const QRect area = m_plot->axisRect()->rect();
    m_readout->move(area.right() - m_readout->width() - 4, area.top() + 4);
    m_readout->show();
}

} // namespace ui
