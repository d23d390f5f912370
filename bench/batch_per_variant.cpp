// What a report costs from the command line: `motorchar batch` over a group
// of variants, per variant (its report, its row of the key and its page of
// key.pdf), against one save of the report PDF from the windows, which are
// already running. Two figures: the whole batch over the count, the start of
// the program included; and what one more variant adds, the batch of one
// taken from the batch of the group. Runs alternate; the report gives the
// medians and the medians of the paired ratios.
// Usage: bench_batch_per_variant MOTORCHAR [RUNS] [VARIANTS] (offscreen works).

#include "calc/number_text.h"
#include "tests/support/typical_course.h"
#include "ui/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool runMotorchar(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_batch_per_variant MOTORCHAR [RUNS] [VARIANTS]\n");
        return 2;
    }
    const QString motorchar = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    const int count = argc > 3 ? std::max(2, std::atoi(argv[3])) : 30;

    QTemporaryDir folder;
    const QString variants = folder.filePath(QStringLiteral("group.csv"));
    const QString one = folder.filePath(QStringLiteral("one.csv"));
    if (!runMotorchar(motorchar, {"variants", "--count", QString::number(count), "--separator", ",", "-o", variants})
        || !runMotorchar(motorchar, {"variants", "--count", "1", "--separator", ",", "-o", one}))
        return 1;

    course::useUkrainianRegionalSettings();
    ui::MotorApplication program;
    course::calculate(program);
    program.output().setFileChooser(
        [&](QWidget*, const QString&, output::ResultFile) { return folder.filePath(QStringLiteral("window.pdf")); });

    const auto batchMilliseconds = [&](const QString& file) {
        QElapsedTimer clock;
        clock.start();
        if (!runMotorchar(motorchar, {"batch", file, "-o", folder.filePath(QStringLiteral("out")), "--separator", ","}))
            std::exit(1);
        return clock.nsecsElapsed() / 1e6;
    };
    std::vector<double> perVariant, added, windowSave, ratios, addedRatios;
    for (int i = 0; i < runs + 1; ++i) {
        const double group = batchMilliseconds(variants);
        const double single = batchMilliseconds(one);
        QElapsedTimer clock;
        clock.start();
        program.saveResultsAs(nullptr, nullptr);
        const double save = clock.nsecsElapsed() / 1e6;
        if (i == 0)
            continue; // warm-up
        perVariant.push_back(group / count);
        added.push_back((group - single) / (count - 1));
        windowSave.push_back(save);
        ratios.push_back(perVariant.back() / save);
        addedRatios.push_back(added.back() / save);
    }
    std::printf("batch of %d, medians of %d: window's report PDF %.2f ms; per variant %.2f ms (ratio %.2f), "
                "one variant more %.2f ms (ratio %.2f)\n",
                count, runs, median(windowSave), median(perVariant), median(ratios), median(added), median(addedRatios));
    return 0;
}
