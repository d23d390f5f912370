/*
 * Builds the Kloss parameters from a calculated motor's texts and evaluates torque and slip from
 * them.
 */
#include "study/kloss_parameters.h"

#include "calc/characteristic.h"
#include "calc/float_ops.h"

namespace study {

KlossParameters naturalParameters(const workflow::CalculatedMotor& motor)
{
    // Each text is parsed in the motor's own format and rounded to a double to match
    // KlossParameters' fields.
    const auto read = [&](const std::string& text) {
        return calc::storeDouble(calc::parseNumber(text, motor.numberFormat));
    };
    KlossParameters parameters;
    parameters.syncSpeedRpm = read(motor.ratings[2]);
    parameters.maxTorqueNm = read(motor.ratings[3]);
    parameters.omegaSync = read(motor.parameters[1]);
    parameters.slipCritical = read(motor.parameters[4]);
    return parameters;
}

calc::Extended torqueAt(const KlossParameters& parameters, const calc::Extended& slip)
{
    // Slip 0 returns at once because the formula divides by the slip; every other torque is
    // multiplied by the voltage's torqueScale.
    if (slip.isZero())
        return 0;
    return parameters.torqueScale * calc::torqueAt(slip, parameters.maxTorqueNm, parameters.slipCritical);
}

calc::Extended slipAtSpeed(const KlossParameters& parameters, const calc::Extended& speedRpm)
{
    const calc::Extended sync(parameters.syncSpeedRpm);
    return calc::divide(sync - speedRpm, sync);
}

} // namespace study
