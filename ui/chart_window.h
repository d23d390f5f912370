#pragma once

#include "ui/user_error.h"
#include "workflow/state.h"

#include <QString>
#include <QWidget>

class QCPGraph;
class QCustomPlot;

namespace ui {

class ChartExplainer;

// The chart could not be placed on the clipboard.
class ClipboardError : public UserError {
public:
    ClipboardError() : UserError("Cannot open clipboard") {}
};

// An axis label in the pattern "#,##0.###": up to three decimals, trailing
// zeros dropped, thousands grouped.
// (0.05, ',', " ") -> "0,05"   (0.1, ...) -> "0,1"   (1, ...) -> "1"   (1234.5, ',', " ") -> "1 234,5"
QString axisLabel(double value, QChar decimalSeparator, const QString& groupSeparator);

} // namespace ui

// The mechanical characteristic: slip down the left axis from 0 to 1
// against torque along the bottom, as separate round markers.
class TForm3 : public QWidget {
public:
    TForm3();

    void showState(const workflow::WorkflowState& state);

    // The whole chart as on screen, bevel and border included.
    QImage picture();
    // Places the picture on the clipboard; raises ui::ClipboardError.
    void copyToClipboard();

    QCustomPlot* Chart1;
    QCPGraph* Series1;
    ui::ChartExplainer* Explainer; // read-outs, the curve and the landmark points
};
