// Time to write each kind of result file for the 15 kW motor, against
// QCustomPlot's own savePdf and savePng of the chart alone, and the
// document to edit against the PDF report: the medians of paired runs, and
// the median of their ratios. Usage: bench_save_files [RUNS]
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

double milliseconds(const std::function<void()>& write)
{
    QElapsedTimer clock;
    clock.start();
    write();
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Pair {
    double first;  // median milliseconds
    double second; // median milliseconds
    double ratio;  // median of the runs' ratios
};

// Each run writes both, one right after the other, so that whatever else
// the machine is doing weighs on the two alike; every other run in the
// other order, as what one leaves in the caches may help or hinder the next.
Pair paired(int runs, const std::function<void()>& first, const std::function<void()>& second)
{
    std::vector<double> firsts, seconds, ratios;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            firsts.push_back(milliseconds(first));
            seconds.push_back(milliseconds(second));
        } else {
            seconds.push_back(milliseconds(second));
            firsts.push_back(milliseconds(first));
        }
        ratios.push_back(firsts.back() / seconds.back());
    }
    return {median(firsts), median(seconds), median(ratios)};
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

    const auto savePdf = [&] { chart.plot->savePdf(folder.filePath("plain.pdf")); };
    const auto savePng = [&] { chart.plot->savePng(folder.filePath("plain.png")); };
    const Pair pdf = paired(runs, write("report.pdf"), savePdf);
    const Pair odt = paired(runs, write("report.odt"), write("report.pdf"));
    const Pair png = paired(runs, write("chart.png"), savePng);
    const Pair csv = paired(runs, write("table.csv"), savePng);

    std::printf("medians of %d paired writes\n", runs);
    std::printf("report PDF %7.2f ms   QCustomPlot savePdf %7.2f ms   ratio %.2f\n", pdf.first, pdf.second, pdf.ratio);
    std::printf("report ODT %7.2f ms   report PDF          %7.2f ms   ratio %.2f\n", odt.first, odt.second, odt.ratio);
    std::printf("chart PNG  %7.2f ms   QCustomPlot savePng %7.2f ms   ratio %.2f\n", png.first, png.second, png.ratio);
    std::printf("table CSV  %7.2f ms   QCustomPlot savePng %7.2f ms   ratio %.2f\n", csv.first, csv.second, csv.ratio);
    return 0;
}
