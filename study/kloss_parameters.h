#pragma once

// The four values a characteristic by the Kloss formula is computed from, as
// the natural one's table uses them, and the torque at a slip.

#include "calc/extended.h"
#include "calc/number_text.h"
#include "workflow/state.h"

#include <string>

namespace study {

struct KlossParameters {
    double syncSpeedRpm = 0; // n синхр., as typed
    double omegaSync = 0;    // W синхр., 1/s, as shown
    double maxTorqueNm = 0;  // М max., as typed
    double slipCritical = 0; // S кр., as shown
    // (U/Uн)²: a characteristic at a lowered voltage has the natural one's
    // torque times this at every slip; 1 for every other.
    calc::Extended torqueScale = 1;
};

// The natural characteristic of a calculated motor, read from its texts in
// its own number format as the table's calculation reads them.
KlossParameters naturalParameters(const workflow::CalculatedMotor& motor);

// The Kloss formula's torque, N·m, with M(0) = 0: the formula's limit there,
// where it would divide by zero. Raises EZeroDivide for a zero critical slip.
calc::Extended torqueAt(const KlossParameters& parameters, const calc::Extended& slip);

// The slip at a speed, (n синхр. - n) / n синхр.
calc::Extended slipAtSpeed(const KlossParameters& parameters, const calc::Extended& speedRpm);

} // namespace study
