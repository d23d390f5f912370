#pragma once

// What the chart window says beyond its markers: the values under the
// pointer (a tooltip over a marker, a read-out in the plot's corner
// elsewhere), and from its right-click menu, on request, the Kloss curve and
// the rated and critical points of the calculated motor (the plot's extras).
// None of this changes the chart while both entries are off, and the
// pointer's read-outs never go into a picture of it. From the keyboard, the
// arrow keys (and Home, End) move from point to point in order of slip,
// the landmark points among them while they are shown: each point's tooltip
// comes up at it and is announced to screen readers.

#include "calc/number_text.h"
#include "workflow/state.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QCPCurve;
class QCPGraph;
class QLabel;
class QMenu;
class QMouseEvent;

namespace output {
class CharacteristicPlot;
}

namespace ui {

class Announcer;

class ChartExplainer : public QObject {
public:
    explicit ChartExplainer(output::CharacteristicPlot* plot);

    // The table for the markers' tooltips, the extras of the calculated
    // motor, and the torque axis when the markers or the extras changed.
    void showState(const workflow::TableWindowState& table, const std::optional<workflow::CalculatedMotor>& motor,
                   bool markersChanged);

    // Shows the chart's menu at a point on the screen.
    void openMenu(const QPoint& globalPosition);

    // The pointer's read-out stays out of pictures of the chart.
    QLabel* pointerReadout() const { return m_readout; }

    QMenu* menu() const { return m_menu; }
    QAction* showCurve() const { return m_showCurve; }
    QAction* markPoints() const { return m_markPoints; }
    QCPCurve* curve() const;
    QCPGraph* landmarks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Stop {
        double torque;
        double slip;
        QString text;
    };

    void pointerMoved(QMouseEvent* event);
    // The points the keyboard visits, in order of slip.
    std::vector<Stop> stops() const;
    bool keyPressed(int key);

    output::CharacteristicPlot* m_plot;
    QLabel* m_readout;
    QMenu* m_menu;
    QAction* m_showCurve;
    QAction* m_markPoints;
    workflow::TableWindowState m_table; // for the markers' tooltips
    std::array<QString, 2> m_landmarkTexts; // the rated point's and the critical point's
    Announcer* m_announcer;
    std::optional<double> m_cursorSlip; // the point the keyboard is on
};

} // namespace ui
