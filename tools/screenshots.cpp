// Runs the typical course on the real windows and saves a picture of each:
// the ratings 15, 1460, 1500 and 220, Enter, Calculate, the chart, the sheet,
// the worked solution, the study (U/Uн 0,8, (R2 + Rд)/R2 2 and f/fн 0,5 over
// the whole curve), help, about and the report's title page data. Usage:
// screenshots OUTPUT_FOLDER (offscreen works).

#include "calc/number_text.h"
#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_title_window.h"
#include "ui/windows/solution_window.h"
#include "ui/windows/study_window.h"
#include "ui/windows/summary_sheet.h"
#include "ui/windows/table_window.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    course::useUkrainianRegionalSettings();
    ui::MotorApplication program;

    bool allSaved = true;
    const auto save = [&](QWidget& window, const char* name) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!window.grab().save(path)) {
            QTextStream(stderr) << "cannot save " << path << "\n";
            allSaved = false;
        }
    };

    MainWindow& main = program.mainWindow();
    main.show();
    course::typeRatings(main, course::typicalRatings);
    main.enterButton->click();
    save(main, "main_window.png");

    main.showTableButton->click();
    program.tableWindow().calculateButton->click();
    save(program.tableWindow(), "table_window.png");

    program.tableWindow().showChartButton->click();
    program.revealPause(100); // the chart plots once it has become active
    save(program.chartWindow(), "chart_window.png");

    program.showWindow(program.summarySheet());
    save(program.summarySheet(), "summary_sheet.png");
    main.solutionAction->trigger();
    program.revealPause(100); // the text is laid out once the window is shown
    save(program.solutionWindow(), "solution_window.png");
    main.studyAction->trigger();
    StudyWindow& study = program.studyWindow();
    study.voltageField->setText(QStringLiteral("0,8"));
    study.rotorField->setText(QStringLiteral("2"));
    study.frequencyField->setText(QStringLiteral("0,5"));
    study.rangeField->setText(QStringLiteral("-1;2"));
    study.buildButton->click();
    program.revealPause(100);
    save(study, "study_window.png");
    program.showWindow(program.helpWindow());
    save(program.helpWindow(), "help_window.png");
    program.showWindow(program.aboutWindow());
    save(program.aboutWindow(), "about_window.png");

    ReportTitleWindow reportTitle(&main);
    reportTitle.showTitle({});
    reportTitle.show();
    program.revealPause(100);
    save(reportTitle, "report_title_window.png");
    return allSaved ? 0 : 1;
}
