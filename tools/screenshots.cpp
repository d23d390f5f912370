// Runs the typical course on the real windows and saves a picture of each:
// the ratings 15, 1460, 1500 and 220, Enter, Calculate, the chart, the sheet,
// help and about. Usage: screenshots OUTPUT_FOLDER (offscreen works).

#include "calc/number_text.h"
#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/about_window.h"
#include "ui/windows/chart_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/main_window.h"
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

    TForm1& main = program.form1();
    main.show();
    course::typeRatings(main, course::typicalRatings);
    main.Button1->click();
    save(main, "main_window.png");

    main.Button2->click();
    program.form2().Button1->click();
    save(program.form2(), "table_window.png");

    program.form2().Button2->click();
    program.revealPause(100); // the chart plots once it has become active
    save(program.form3(), "chart_window.png");

    program.showWindow(program.form6());
    save(program.form6(), "summary_sheet.png");
    program.showWindow(program.form5());
    save(program.form5(), "help_window.png");
    program.showWindow(program.form4());
    save(program.form4(), "about_window.png");
    return allSaved ? 0 : 1;
}
