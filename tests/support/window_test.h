#pragma once

// What each Qt Test of the windows starts from.

#include "calc/number_text.h"
#include "ui/application.h"
#include "ui/main_window.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace course {

// A program for one test function, its main window shown: the decimal
// comma the windows are written for, error boxes collected in `errors`
// rather than shown, and an internal error a failure of the test.
inline std::unique_ptr<ui::MotorApplication> startProgram(QStringList& errors)
{
    auto program = std::make_unique<ui::MotorApplication>();
    calc::setDecimalSeparator(',');
    errors.clear();
    program->setErrorReporter([&errors](const QString&, const QString& text) { errors << text; });
    program->setInternalErrorHandler([](const QString& message) { QFAIL(qPrintable(message)); });
    program->form1().show();
    return program;
}

} // namespace course
