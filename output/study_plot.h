#pragma once

// The study's figure (study/study_chart.h) drawn with QCustomPlot, for the
// study window and for any picture of it, where its layout
// (study/figure_layout.h) puts everything at the plot's size. Each
// characteristic is a black line in its own dash pattern, which a page
// printed in black and white keeps apart, named in the legend by its
// caption; the regions of the whole curve are light bands with their names;
// the rated and critical points are marked as on the natural chart, and the
// bench's points are crosses. The axes look as the natural chart's, their
// labels in the study's number format.

#include "calc/number_text.h"
#include "study/study_chart.h"

#include <QImage>
#include <qcustomplot.h>

#include <vector>

namespace output {

class StudyPlot : public QCustomPlot {
public:
    explicit StudyPlot(QWidget* parent = nullptr);

    // Draws the figure, its numbers in `format`, in place of any drawn before.
    void showFigure(const study::StudyFigure& figure, const calc::NumberFormat& format);
    // Only the frame and the axes, as before any figure.
    void clearFigure();

    // What is drawn: a line per characteristic, in the figure's order; the
    // landmarks and the bench's points.
    const std::vector<QCPCurve*>& curves() const { return m_curves; }
    QCPGraph* landmarks() const { return m_landmarks; }
    QCPGraph* measured() const { return m_measured; }

    QImage picture();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The plot area, the axes' ranges and the placed items where the layout
    // puts them at the plot's present size.
    void placeLaidOut();

    study::StudyFigure m_figure;
    calc::NumberFormat m_format; // read by the axes' tickers
    std::vector<QCPCurve*> m_curves;
    QCPGraph* m_landmarks;
    QCPGraph* m_measured;
};

} // namespace output
