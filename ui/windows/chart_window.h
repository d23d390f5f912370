#pragma once

#include "output/characteristic_plot.h"
#include "workflow/state.h"

#include <QImage>
#include <QWidget>

#include <optional>

class QCPGraph;

namespace ui {
class ChartExplainer;
}

// The mechanical characteristic: slip down the left axis from 0 to 1
// against torque along the bottom, as separate round markers.
class ChartWindow : public QWidget {
public:
    ChartWindow();

    // The chart's points, the extras of the calculated motor, and the axis
    // labels in the number format in force.
    void showState(const workflow::WorkflowState& state, const std::optional<workflow::CalculatedMotor>& motor,
                   const calc::NumberFormat& format);

    // The whole chart as on screen, bevel and border included.
    QImage picture();
    // The extras chosen and the stretch of each axis in view.
    output::ChartView view() const;
    // Places the picture on the clipboard; raises output::ClipboardError.
    void copyToClipboard();

    output::CharacteristicPlot* plot;
    QCPGraph* markers;
    ui::ChartExplainer* explainer; // read-outs and the menu of extras
};
