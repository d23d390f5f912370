// One repaint of the chart for the 15 kW motor with the Kloss curve shown,
// against one with it hidden: the median of the runs for each, and their
// ratio. The curve is computed when the shown texts change, never in a
// repaint. Usage: bench_chart_repaint [RUNS] (offscreen works).

#include "calc/number_text.h"
#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/chart_explainer.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/table_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double repaintMilliseconds(QCustomPlot& plot)
{
    QElapsedTimer clock;
    clock.start();
    plot.replot(QCustomPlot::rpImmediateRefresh);
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    course::useUkrainianRegionalSettings();
    ui::MotorApplication program;
    course::calculateAndPlot(program);
    ChartWindow& chart = program.chartWindow();
    chart.show();

    // Alternated, after a warm-up, so that neither side gets the quieter moments.
    QCPCurve* curve = chart.explainer->curve();
    chart.explainer->showCurve()->setChecked(true);
    std::vector<double> onTimes, offTimes;
    for (int i = 0; i < runs + 10; ++i) {
        curve->setVisible(true);
        const double on = repaintMilliseconds(*chart.plot);
        curve->setVisible(false);
        const double off = repaintMilliseconds(*chart.plot);
        if (i >= 10) {
            onTimes.push_back(on);
            offTimes.push_back(off);
        }
    }
    const double on = median(onTimes), off = median(offTimes);
    std::printf("chart repaint, medians of %d: curve on %.2f ms, off %.2f ms, ratio %.2f\n", runs, on, off, on / off);
    return 0;
}
