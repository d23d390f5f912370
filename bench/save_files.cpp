// Time to write each kind of result file for the 15 kW motor, against
// QCustomPlot's own savePdf and savePng of the chart alone, and the
// document to edit against the PDF report: the median of the runs for each,
// and the ratios. Usage: bench_save_files [RUNS]
// (offscreen works).

#include "calc/number_text.h"
#include "output/result_files.h"
#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/table_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMilliseconds(int runs, const std::function<void()>& write)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        write();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    course::useUkrainianRegionalSettings();
    ui::MotorApplication program;
    course::calculateAndPlot(program);

    QTemporaryDir folder;
    ChartWindow& chart = program.chartWindow();
    const output::Results results{*program.workflow().calculatedMotor(), program.chartPictureView()};
    const auto write = [&](const char* name) {
        return [&, name] { output::writeResultFile(folder.filePath(QString::fromLatin1(name)), results); };
    };

    const double pdf = medianMilliseconds(runs, write("report.pdf"));
    const double odt = medianMilliseconds(runs, write("report.odt"));
    const double csv = medianMilliseconds(runs, write("table.csv"));
    const double png = medianMilliseconds(runs, write("chart.png"));
    const double chartPdf = medianMilliseconds(runs, [&] { chart.plot->savePdf(folder.filePath("plain.pdf")); });
    const double chartPng = medianMilliseconds(runs, [&] { chart.plot->savePng(folder.filePath("plain.png")); });

    std::printf("medians of %d writes\n", runs);
    std::printf("report PDF %7.2f ms   QCustomPlot savePdf %7.2f ms   ratio %.2f\n", pdf, chartPdf, pdf / chartPdf);
    std::printf("report ODT %7.2f ms   report PDF             %7.2f ms   ratio %.2f\n", odt, pdf, odt / pdf);
    std::printf("chart PNG  %7.2f ms   QCustomPlot savePng %7.2f ms   ratio %.2f\n", png, chartPng, png / chartPng);
    std::printf("table CSV  %7.2f ms   against savePng                ratio %.2f\n", csv, csv / chartPng);
    return 0;
}
