#pragma once

// What the chart says beyond its markers: the values under the pointer (a
// tooltip over a marker, a read-out in the plot's corner elsewhere), and on
// request from its right-click menu the Kloss curve and the rated and
// critical points. The extras are computed from the main window's shown
// texts once per change of them; where a text is empty or not a number they
// are simply not drawn. None of this changes the chart while both entries
// are off, and the pointer's read-outs never go into a picture of it.

#include "workflow/state.h"

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QCPCurve;
class QCPGraph;
class QCPItemText;
class QCustomPlot;
class QLabel;
class QMenu;
class QMouseEvent;

namespace ui {

// The tooltip of a marker: the slip and torque texts the table shows for its
// slip, or for a marker whose column is empty its torque in the table's form.
// (0, 0) -> "S = 0   M = 0"; the marker of s = 0.10 -> "S = 0,10   M = 218,3 Н м"
QString markerToolTip(const workflow::SeriesPoint& marker, const workflow::TableWindowState& table);

class ChartExplainer : public QObject {
public:
    ChartExplainer(QCustomPlot* plot, QCPGraph* markers);

    // Follows the shown texts: the extras' data, and the torque axis when
    // the markers or the extras changed.
    void showState(const workflow::WorkflowState& state, bool markersChanged);

    // Shows the chart's menu at a point on the screen.
    void openMenu(const QPoint& globalPosition);

    // The pointer's read-out stays out of pictures of the chart.
    QLabel* pointerReadout() const { return m_readout; }

    QMenu* menu() const { return m_menu; }
    QAction* showCurve() const { return m_showCurve; }
    QAction* markPoints() const { return m_markPoints; }
    QCPCurve* curve() const { return m_curve; }
    QCPGraph* landmarks() const { return m_landmarks; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerMoved(QMouseEvent* event);
    void updateExtras(const workflow::MainWindowState& main);
    void showChosenExtras();
    void fitTorqueAxis();

    QCustomPlot* m_plot;
    QCPGraph* m_markers;
    QCPCurve* m_curve;
    QCPGraph* m_landmarks;
    QCPItemText* m_ratedLabel;
    QCPItemText* m_criticalLabel;
    QLabel* m_readout;
    QMenu* m_menu;
    QAction* m_showCurve;
    QAction* m_markPoints;
    workflow::TableWindowState m_table;       // for the markers' tooltips
    std::string m_extrasFrom;                  // the texts the extras were computed from
};

} // namespace ui
