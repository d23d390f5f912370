#pragma once

// The course that tests, benchmarks and tools take through the real windows:
// ratings typed into the main window, Enter, the table's Calculate, and the
// chart's points, with the pauses running for real.

#include "ui/application.h"
#include "ui/windows/main_window.h"
#include "ui/windows/table_window.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStringList>

namespace course {

// The regional settings of a Ukrainian desktop, with the decimal comma the
// windows are written for; the program takes them when it starts.
inline void useUkrainianRegionalSettings() { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }

// The 15 kW motor of the examples.
inline const QStringList typicalRatings = {QStringLiteral("15"), QStringLiteral("1460"), QStringLiteral("1500"),
                                           QStringLiteral("220")};

inline void typeRatings(MainWindow& main, const QStringList& ratings)
{
    QLineEdit* edits[] = {main.ratedPowerField, main.ratedSpeedField, main.synchronousSpeedField, main.maximumTorqueField};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(ratings[i]);
}

// Ratings, Enter and Calculate: the parameters, the table and the sheet filled.
inline void calculate(ui::MotorApplication& program, const QStringList& ratings = typicalRatings)
{
    typeRatings(program.mainWindow(), ratings);
    program.mainWindow().enterButton->click();
    program.tableWindow().calculateButton->click();
}

// As calculate, then the chart's points as its activation adds them.
inline void calculateAndPlot(ui::MotorApplication& program, const QStringList& ratings = typicalRatings)
{
    calculate(program, ratings);
    program.raise(&workflow::Workflow::plotChart);
}

} // namespace course
