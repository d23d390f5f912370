#pragma once

// What each Qt Test of the windows starts from.

#include "tests/support/typical_course.h"
#include "ui/application.h"
#include "ui/windows/main_window.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <memory>

namespace course {

// A program for one test function, its main window shown: the decimal
// comma the windows are written for (a Ukrainian desktop's regional settings), no saved settings, error boxes
// collected in `errors` rather than shown, and an internal error a failure
// of the test.
inline std::unique_ptr<ui::MotorApplication> startProgram(QStringList& errors, bool freshSettings = true)
{
    // The user's own settings stay out of tests; a test starts from none
    // unless it follows what an earlier run kept.
    QStandardPaths::setTestModeEnabled(true);
    if (freshSettings)
        QSettings(QStringLiteral("motorchar"), QStringLiteral("motorchar")).clear();
    useUkrainianRegionalSettings();
    auto program = std::make_unique<ui::MotorApplication>();
    errors.clear();
    program->setErrorReporter([&errors](const QString&, const QString& text) { errors << text; });
    program->setInternalErrorHandler([](const QString& message) { QFAIL(qPrintable(message)); });
    program->mainWindow().show();
    return program;
}

// The desktop's regional settings change to `locale` while the program runs.
inline void changeRegionalSettings(ui::MotorApplication& program, const QLocale& locale)
{
    QLocale::setDefault(locale);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&program.mainWindow(), &change);
}

} // namespace course
