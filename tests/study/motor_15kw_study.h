/*
 * Builds the 15 kW example motor as a workflow::CalculatedMotor in the given number format. It
 * copies the reference rating and parameter texts, turning each comma into the format's decimal
 * separator.
 */
#pragma once

// The 15 kW motor of the examples as a calculated motor, for the study's suites.

#include "tests/support/motor_15kw.h"
#include "study/kloss_parameters.h"

inline workflow::CalculatedMotor calculated15kW(const calc::NumberFormat& format)
{
    const auto written = [&](const char* text) {
        std::string copy = text;
        for (char& c : copy)
            if (c == ',')
                c = format.decimalSeparator;
        return copy;
    };
    workflow::CalculatedMotor motor;
    for (std::size_t i = 0; i < motor.ratings.size(); ++i)
        motor.ratings[i] = written(motor15kW::ratings[i]);
    for (std::size_t i = 0; i < motor.parameters.size(); ++i)
        motor.parameters[i] = written(motor15kW::parameters[i]);
    motor.numberFormat = format;
    return motor;
}
