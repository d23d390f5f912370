#pragma once

// The chart of the mechanical characteristic, set up once for every place
// that draws it: the chart window, the report page and the PNG file. Slip
// runs down the left axis from 0 to 1 against torque along the bottom; the
// points are separate round markers. On request it adds the Kloss curve and
// the rated and critical points of the calculated motor (the extras).

#include "workflow/state.h"

#include <QImage>
#include <QString>
#include <qcustomplot.h>

#include <optional>
#include <string>
#include <vector>

namespace output {

// Which extras the user chose to see.
struct ChartExtras {
    bool curve = false;
    bool landmarks = false;
    bool operator==(const ChartExtras&) const = default;
};

// What a picture of the chart shows beyond its points: the extras, and the
// stretch of each axis in view (the whole characteristic where not given).
struct ChartView {
    ChartExtras extras;
    std::optional<QCPRange> torque;
    std::optional<QCPRange> slip;
};

class CharacteristicPlot : public QCustomPlot {
public:
    explicit CharacteristicPlot(QWidget* parent = nullptr);

    QCPGraph* markers() const { return m_markers; }
    QCPCurve* curve() const { return m_curve; }
    QCPGraph* landmarks() const { return m_landmarks; }

    // The number format of the axis labels; returns whether it changed.
    bool useNumberFormat(const calc::NumberFormat& format);
    const calc::NumberFormat& numberFormat() const { return m_format; }
    // Shows these points; returns whether they differ from those shown.
    bool showMarkers(const std::vector<workflow::SeriesPoint>& points);
    // The extras of this motor (none without one, or where its texts give no
    // data); returns whether their data changed.
    bool showExtrasOf(const std::optional<workflow::CalculatedMotor>& motor);
    // Which extras are drawn.
    void chooseExtras(const ChartExtras& extras);
    ChartExtras chosenExtras() const { return m_chosen; }
    // The torque axis over the markers, and over the extras drawn (with a
    // margin, so that they stand clear of the frame: chart::fittedTorqueRange).
    void fitTorqueAxis();
    // The torque axis over the whole characteristic, the slip axis from 0 to 1.
    void showWhole();
    // A calculated motor alone, whole, in its own number format, with these extras.
    void showWholeMotor(const workflow::CalculatedMotor& motor, const ChartExtras& extras);

    // The whole chart, frame included, as on screen.
    QImage picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void computeExtras(const workflow::CalculatedMotor& motor);
    void placePlotArea();
    void showChosenExtras();

    calc::NumberFormat m_format; // read by the axes' tickers
    QCPGraph* m_markers;
    QCPCurve* m_curve;
    QCPGraph* m_landmarks;
    QCPItemText* m_ratedLabel;
    QCPItemText* m_criticalLabel;
    ChartExtras m_chosen;
    std::string m_extrasFrom; // the texts the extras were computed from
};

// A picture of a calculated motor's chart, as large as the window's: its
// points, with the view given.
QImage characteristicPicture(const workflow::CalculatedMotor& motor, const ChartView& view);

} // namespace output
