// Prints where the desktop chart draws its tick labels, for the browser
// edition's test to compare with the page's: the typical motor's chart as
// the window first shows it, zoomed into a rectangle, and whole with its
// curve and points. Usage: chart_ticks (offscreen works). One JSON object:
// {"typical": {"torque": [[pixel, label], ...], "slip": [...]}, "zoomed": ..., "whole": ...}

#include "output/characteristic_plot.h"
#include "tests/support/motor_15kw.h"
#include "tests/support/number_formats.h"
#include "workflow/course.h"

#include <QApplication>
#include <QTextStream>

namespace {

QString ticksJson(QCPAxis* axis)
{
    QStringList ticks;
    const QVector<double> values = axis->tickVector();
    const QVector<QString> labels = axis->tickVectorLabels();
    for (qsizetype i = 0; i < values.size(); ++i)
        ticks << QStringLiteral("[%1, \"%2\"]").arg(axis->coordToPixel(values[i]), 0, 'g', 17).arg(labels[i]);
    return QLatin1Char('[') + ticks.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const workflow::CalculatedMotor motor = workflow::calculateMotor(
        {motor15kW::ratings[0], motor15kW::ratings[1], motor15kW::ratings[2], motor15kW::ratings[3]}, decimalComma);
    struct View {
        const char* name;
        output::ChartView view;
    };
    const View views[] = {
        {"typical", {}},
        {"zoomed", {{}, QCPRange(152.3, 167.9), QCPRange(-0.02, 0.13)}},
        {"whole", {{true, true}, {}, {}}},
    };
    QStringList parts;
    for (const View& view : views) {
        output::CharacteristicPlot plot;
        plot.showWholeMotor(motor, view.view.extras);
        if (view.view.torque)
            plot.xAxis->setRange(*view.view.torque);
        if (view.view.slip)
            plot.yAxis->setRange(*view.view.slip);
        plot.picture();
        parts << QStringLiteral("\"%1\": {\"torque\": %2, \"slip\": %3}")
                     .arg(QLatin1String(view.name), ticksJson(plot.xAxis), ticksJson(plot.yAxis));
    }
    QTextStream(stdout) << '{' << parts.join(QStringLiteral(", ")) << "}\n";
    return 0;
}
